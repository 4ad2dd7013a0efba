#pragma once

#include "widgets/basics.h"
#include "widgets/motions.h"

namespace tavern::widgets {

// A new, hidden child that hops on the top right corner of `owner`: a gift is ready behind it.
inline Node& GiftDot(Node& owner) {
    Node& dot = owner.AddChild("GiftDot").Hidden().Pin(anchor::topRight, {24, -2}, {40, 40});
    Picture(dot, "ui/gift");
    dot.Add<AnimJump>();
    return dot;
}

}  // namespace tavern::widgets
