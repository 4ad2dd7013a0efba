#pragma once

#include "cards/card_side.h"

namespace tavern {

enum class DrawKind { gift, normal, big };

// One of the six draws on offer.
struct CardDraw {
    CardSide side;
    DrawKind kind = DrawKind::gift;

    int Count() const;
    // In jade.
    int Cost() const;
    // Between one card's turning up and the next.
    double StepSeconds() const;
    // The analytics event of asking for it.
    std::string EventName() const;
};

}  // namespace tavern
