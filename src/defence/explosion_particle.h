#pragma once

#include "engine/render/image.h"

namespace tavern {

enum class Goods { gold, cash, rebirth };

// One reward icon that bursts out, flies to its counter in the top bar, and pays its share there.
class ExplosionParticle : public Component {
public:
    void Awake() override;
    void Explotion(Goods goods, Vec2 fromPixel, float range);

    Event<> landed;

private:
    void SetIcon();
    void Land();

    Image* _icon = nullptr;
    Goods _goods = Goods::gold;
};

}  // namespace tavern
