#pragma once

#include <functional>

#include "engine/tween.h"
#include "engine/ui/button.h"
#include "widgets/basics.h"

namespace tavern {

// Makes the Button on its node give way under a finger.
class BtnAnim : public Component {
public:
    void OnEnable() override;
    void OnDisable() override;

private:
    Tween _press;
};

// The same for a touch area that moves its parent: the stand, and the buy buttons of the rows.
class BtnAnimParent : public Component {
public:
    enum class Kind { plain, upgrade, product };

    // `moved` gives way in the parent's place.
    explicit BtnAnimParent(Kind kind = Kind::plain, Node* moved = nullptr) : _kind(kind), _moved(moved) {}

    void OnEnable() override;
    void OnDisable() override;
    // A press without a finger, for the auto-tap.
    void AutoAnim();

private:
    Node& Moved() const { return _moved ? *_moved : *node().parent(); }
    Tween Release(double seconds) const;

    Kind _kind;
    Node* _moved;
    Tween _press;
    Tween _autoAnim;
};

}  // namespace tavern

// None of these plays a sound: what a tap sounds like depends on what came of it.
namespace tavern::widgets {

using OnClick = std::function<void()>;

enum class Tone { buy, plain, selected, jade, unavailable };

// The parts of a raised button. Which are there depends on the function that built it.
class PushButton : public Component {
public:
    void SetTone(Tone tone);
    void SetAvailable(bool available) { SetTone(available ? availableTone : Tone::unavailable); }

    Tone availableTone = Tone::buy;
    Button* button = nullptr;
    // The raised top, for contents of one's own.
    Node* face = nullptr;
    Label* caption = nullptr;
    Image* icon = nullptr;
    Label* amount = nullptr;
};

// Makes any node tappable, with press feedback and a touch area that is large enough for a finger.
Button& Tappable(Node& node, OnClick onClick);

// With nothing on its face.
PushButton& BlankButton(Node& node, Tone tone, OnClick onClick);
PushButton& TextButton(Node& node, std::string_view text, Tone tone, OnClick onClick);
// A caption over an icon and an amount; 176 x 86 in a row. Without a caption the price has the whole face.
PushButton& PriceButton(Node& node, std::string_view caption, Sprite currency, Tone tone, OnClick onClick);
// A round button that holds a picture.
PushButton& IconButton(Node& node, Sprite icon, OnClick onClick);

}  // namespace tavern::widgets
