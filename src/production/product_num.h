#pragma once

#include "amount/big_amount.h"
#include "engine/pool.h"
#include "engine/text/label.h"
#include "engine/tween.h"

namespace tavern {

// The amount that rises from a tap on the stand, and then returns to its pool.
class ProductNum : public Component {
public:
    ProductNum(Pool<ProductNum>& pool, Label& text) : _pool(pool), _text(text) {}

    // Automatic taps come in crowds, so theirs are smaller and keep within the stand.
    void Rise(Vec2 pixel, const BigAmount& amount, bool isBoosted, bool isAutomatic);
    // A further gain while it is still young: the number takes the sum and pops where it is.
    void Grow(const BigAmount& amount);
    // Makes room for a newer number by shrinking away now.
    void FadeEarly();

    bool IsLive() const { return node().activeSelf() && !_isFading; }
    bool IsYoung() const { return IsLive() && _age < 1; }
    bool isAutomatic() const { return _isAutomatic; }
    // Where it rose from, on the screen.
    Vec2 startPixel() const { return _startPixel; }
    // The whole of its rise, on the screen.
    Rect Footprint() const;
    // Where it is now, on the screen.
    Rect Shown() const { return _text.node().ScreenRect(); }

private:
    void ShowTotal();

    Pool<ProductNum>& _pool;
    Label& _text;
    BigAmount _total;
    Vec2 _start;
    Vec2 _startPixel;
    float _rise = 0;
    float _scale = 1;
    float _age = 0;
    bool _isAutomatic = false;
    bool _isFading = false;
    Tween _grow;
    Tween _fade;
};

}  // namespace tavern
