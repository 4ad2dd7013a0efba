#pragma once

#include "engine/render/image.h"
#include "engine/tween.h"

namespace tavern {

// The hand that presses a hotteok, flips it off the griddle and drops the next one in. It is never cut short:
// a player who taps faster than it plays makes it hurry instead.
class StandAnimation : public Component {
public:
    void Tap();
    // Answers whether a new press began.
    bool AutoTap();
    void SetHotteok(const Sprite& picture);

    // Each is placed relative to the middle of the griddle.
    Node* hand = nullptr;
    Image* hotteok1 = nullptr;
    Image* hotteok2 = nullptr;

    static constexpr Vec2 kHandRest{10, -180};

private:
    void Play();
    Tween HandAnim() const;
    Tween Hotteok1Anim() const;
    Tween Hotteok2Anim() const;

    Tween _animation;
    int _touchCount = 0;  // taps since the animation last began
    float _timeMulty = 1;
};

}  // namespace tavern
