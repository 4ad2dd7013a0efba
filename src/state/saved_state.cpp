/*
 * Searches the seen story scenes and picks skill timers by index, returning references to the
 * fields themselves; an index outside 0 to 3 throws std::out_of_range.
 */
#include "state/saved_state.h"

#include <algorithm>

namespace tavern {

bool LastingProgress::HasSeenDialog(std::string_view sceneId) const {
    return std::ranges::find(dialogList, sceneId) != dialogList.end();
}

int& PlayTimers::SkillOnTimer(int index) {
    return *std::array{&skillonTimer1, &skillonTimer2, &skillonTimer3, &skillonTimer4}.at(index);
}

int& PlayTimers::SkillOffTimer(int index) {
    return *std::array{&skilloffTimer1, &skilloffTimer2, &skilloffTimer3, &skilloffTimer4}.at(index);
}

}  // namespace tavern
