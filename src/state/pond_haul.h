#pragma once

#include <optional>

#include "amount/big_amount.h"
#include "engine/component.h"

namespace tavern {

// The prizes of one throw at the pond, summed by kind.
struct PondHaul {
    BigAmount hotteok;
    int jade = 0;
    int tickets = 0;
    int silverPoints = 0;
    int goldPoints = 0;
};

// Holds what a spent axe brings until the pond has shown it. A save counts it as held already.
class PondEscrow : public Singleton<PondEscrow> {
public:
    std::optional<PondHaul> haul;
};

}  // namespace tavern
