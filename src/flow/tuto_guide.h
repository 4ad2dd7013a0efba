#pragma once

#include "engine/node.h"

namespace tavern {

// PENDING
class TutoGuide : public Component {
public:
    void NextGrade() {}
};

}  // namespace tavern
