#pragma once

#include "engine/node.h"

namespace tavern {

// PENDING
class BuildState : public Component {
public:
    void SkillCooltimeResetTouch() {}
};

}  // namespace tavern
