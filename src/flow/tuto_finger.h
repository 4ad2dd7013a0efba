#pragma once

#include "engine/tween.h"

namespace tavern {

class ParticleSystem;

// The one pointing finger of the main scene. It follows its target, and keeps out of sight while the target
// is hidden or a page lies over it.
class TutoFinger : public Component {
public:
    void StartFinger(Node& pos, bool isRotate, float delay);
    void EndFinger();
    bool IsOn() const { return node().activeSelf(); }

    void LateUpdate() override;

    // The hand and its shadow, each with its tip at its origin.
    Node* finger = nullptr;
    Node* shadow = nullptr;
    ParticleSystem* particle = nullptr;

private:
    void StartTapping();

    Handle<Node> _target;
    Tween _anim;
};

}  // namespace tavern
