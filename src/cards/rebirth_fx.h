#pragma once

#include "engine/component.h"

namespace tavern {

// The rebirth itself: a lotus opens until its light fills the screen, and the next life is loaded.
class RebirthFX : public Component {
public:
    void OnEnable() override;
    void StartRebirthFX(double rebirthPoint);
    void SkipRebirth();

    Node* white = nullptr;
    Node* black = nullptr;
    Node* skipBtn = nullptr;

private:
    double _rebirthPoint = 0;
};

// A hidden child of `layer`.
RebirthFX& BuildRebirthFX(Node& layer);

}  // namespace tavern
