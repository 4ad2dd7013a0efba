#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/tween.h"
#include "widgets/basics.h"

// Widgets that show a number.
namespace tavern::widgets {

// "Lv. 12", in reading order.
std::string LevelText(std::string_view level);
std::string LevelText(int level);
// The same with its word in a paler colour, for a dark ground.
std::string TwoToneLevelText(int level);

struct IconAmount {
    Image* icon;
    Label* amount;
};

// An icon with its amount beside it, kept together as the text changes and placed by `look.align`.
IconAmount IconAndAmount(Node& node, Sprite icon, const TextLook& look = {});
// A balance on a rounded plate, its icon at the left end; 132 x 40 in the top bar.
IconAmount Pill(Node& node, Sprite icon, Color plate = theme::kWell);

// A bar that fills from the left, with room for a text on top.
class Gauge : public Component {
public:
    // From 0 to 1; anything beyond is held there.
    void SetValue(float value);
    float value() const { return _value; }
    Tween Slide(float from, float to, double seconds);
    // Moves on with a flash, as after a purchase. Past a milestone it fills up and starts over on the way.
    void Advance(float to, bool isMilestonePassed);

    Shape* track = nullptr;
    Shape* fill = nullptr;
    // Only on a bar that is tall enough to read one.
    Label* text = nullptr;

private:
    float _value = 0;
    Tween _advance;
};

Gauge& Bar(Node& node, Color color = theme::kIncome);

struct NameValue {
    Label* name;
    Label* value;
};

// A line of a table: the name where reading starts and the value where it ends.
NameValue NameValueRow(Node& node, std::string_view name = {}, bool onPaper = true);

// "Previous" and "Next" arrows around a text.
Label& Stepper(Node& node, const std::function<void(bool isNext)>& onStep, Color color = theme::kInk);

}  // namespace tavern::widgets
