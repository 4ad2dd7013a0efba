#pragma once

#include "engine/tween.h"

// Small movements that any node can carry: `node.Add<PopIn>()`.
namespace tavern {

// Plays one tween each time its node is shown, and takes it back when the node is hidden.
class ShownMotion : public Component {
public:
    void OnEnable() override { _motion = Make(); }
    void OnDisable() override { _motion.Rewind().Kill(); }

private:
    virtual Tween Make() = 0;

    Tween _motion;
};

// How popups open.
class PopIn : public ShownMotion {
public:
    explicit PopIn(float from = 0.7f, float seconds = 0.3f) : _from(from), _seconds(seconds) {}

private:
    Tween Make() override;

    float _from;
    float _seconds;
};

class FadeIn : public ShownMotion {
    Tween Make() override;
};

// Breathes between its own scale and `scale`.
class Pulse : public ShownMotion {
public:
    Pulse(float scale, float seconds) : _scale(scale), _seconds(seconds) {}

private:
    Tween Make() override;

    float _scale;
    float _seconds;
};

// Floats up and down around where it stands.
class Bob : public ShownMotion {
public:
    explicit Bob(float height = 6, float seconds = 1.1f) : _height(height), _seconds(seconds) {}

private:
    Tween Make() override;

    float _height;
    float _seconds;
};

// A glow that turns for ever.
class SpinEffect : public ShownMotion {
public:
    explicit SpinEffect(float secondsATurn = 3) : _seconds(secondsATurn) {}

private:
    Tween Make() override;

    float _seconds;
};

// An icon that crouches and hops for ever.
class AnimJump : public ShownMotion {
    Tween Make() override;
};

// A button that keeps the player waiting before it pops in.
class BtnAppear : public ShownMotion {
public:
    explicit BtnAppear(float delay) : delayTime(delay) {}

    float delayTime;

private:
    Tween Make() override;
};

}  // namespace tavern
