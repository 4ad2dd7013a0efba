#pragma once

#include "amount/big_amount.h"
#include "engine/pool.h"
#include "engine/text/label.h"

namespace tavern {

// The amount that rises from a tap on the stand, and then returns to its pool.
class ProductNum : public Component {
public:
    ProductNum(Pool<ProductNum>& pool, Label& text) : _pool(pool), _text(text) {}

    // Automatic taps come in crowds, so theirs are smaller and keep within the stand.
    void Rise(Vec2 pixel, const BigAmount& amount, bool isBoosted, bool isAutomatic);

private:
    Pool<ProductNum>& _pool;
    Label& _text;
};

}  // namespace tavern
