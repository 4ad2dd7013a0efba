#pragma once

#include "engine/node.h"

namespace tavern {

// PENDING
class HurdleIngameUI : public Component {
public:
    void SetEnemyLife(bool /*isFirst*/) {}
};

}  // namespace tavern
