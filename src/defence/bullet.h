#pragma once

#include <string>

#include "amount/big_amount.h"
#include "engine/pool.h"
#include "engine/render/image.h"

namespace tavern {

class Enemy;

// A pooled piece of food in flight. It follows an arc and feeds the first guest it touches.
class Bullet : public Component {
public:
    struct Throw {
        std::string chaName;
        BigAmount atkCount;
        Sprite picture;
        Vec2 from;
        Vec2 to;
        float height = 0;
        float seconds = 0;
    };

    // Builds a hidden one, which returns to `pool` after every flight.
    static Bullet& Build(Node& layer, Pool<Bullet>& pool);

    void Launch(Throw thrown);
    void Update() override;

private:
    Vec2 PlaceAt(float progress) const;
    Enemy* FirstTouched(float fromProgress, float toProgress) const;

    Pool<Bullet>* _pool = nullptr;
    Image* _image = nullptr;
    Throw _throw;
    float _age = 0;
};

}  // namespace tavern
