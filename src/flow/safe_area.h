#pragma once

#include "engine/node.h"

// What keeps controls out of a notch and a system bar.
namespace tavern {

// The top and bottom margins, in interface units, as a scene's camera fit announces them.
using ChangeSafe = Event<float, float>;

// Follows one scene's margins from its start on.
class SafeAreaListener : public Component {
public:
    explicit SafeAreaListener(ChangeSafe& changedSafe) : _changedSafe(changedSafe) {}

    void Start() override;

private:
    void Follow(float top, float bottom);
    virtual void Apply(float top, float bottom) = 0;

    ChangeSafe& _changedSafe;
};

// Moves its node in from the top edge, or with `isDown` from the bottom one.
class PositonAutoSwitcher : public SafeAreaListener {
public:
    PositonAutoSwitcher(ChangeSafe& changedSafe, bool isDown)
        : SafeAreaListener(changedSafe), _isDown(isDown) {}

private:
    void Apply(float top, float bottom) override;

    bool _isDown;
    float _beforeY = 0;
};

// Raises the lower edge of its node and leaves the upper one.
class ScrollAutoSwitcher : public SafeAreaListener {
public:
    using SafeAreaListener::SafeAreaListener;

private:
    void Apply(float top, float bottom) override;

    float _raised = 0;
};

}  // namespace tavern
