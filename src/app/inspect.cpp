#include "app/inspect.h"

namespace tavern {

std::string InspectPageState() {
    return {};  // PENDING
}

SaveDocument InspectSave() {
    return {};  // PENDING
}

}  // namespace tavern
