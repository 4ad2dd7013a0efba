#pragma once

#include "amount/big_amount.h"
#include "engine/render/image.h"
#include "engine/render/particle_system.h"
#include "engine/text/label.h"
#include "engine/tween.h"

namespace tavern {

// The top bar's hotteok on hand and income per second.
class GoldViewer : public Component {
public:
    void Awake() override;

    void Set(const BigAmount& nowGold);
    // A flying hotteok has landed.
    void GoldAnim() { _goldmove.Restart(); }

    Label* gold = nullptr;
    Label* goldAdd = nullptr;
    Image* icon = nullptr;
    ParticleSystem* changeParticle = nullptr;

private:
    void GoldRenewal();
    void SetIcon();

    Tween _goldmove;
    Tween _addAnim;
};

// A kept, paused hop of `height` from where the node stands, for a counter that something lands on.
Tween CounterBump(Node& counter, float height);

}  // namespace tavern
