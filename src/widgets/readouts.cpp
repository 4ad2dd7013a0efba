/*
 * Builds number displays and keeps them in shape as their values change. The level texts are plain
 * strings; the other functions dress a node, in several cases reading its height, so it must be
 * sized first, and return the parts to write to. A Gauge holds its value between 0 and 1 and sends
 * every change, animated or not, through SetValue.
 */
#include "widgets/readouts.h"

#include "widgets/buttons.h"

namespace tavern::widgets {
namespace {

constexpr float kIconPerText = 1.3f;
constexpr float kIconGap = 4;
constexpr float kTallBar = 22;
constexpr Color kBarFlash = Color::Bytes(200, 240, 255);

// Keeps the icon against the start of its text. It does so when drawn, since only then is the text measured.
class LeadingIcon : public Image {
public:
    LeadingIcon(Sprite icon, const Label& text) : Image(std::move(icon)), _text(text) {}

    void Draw(DrawList& list, const DrawState& state) const override {
        const float side = _text.size * kIconPerText;
        const float room = _text.node().Size().x;
        // The free width beside the text: 40 for a text of 60 in a room of 100. A text wider than
        // the room counts as filling it, so the icon never shifts backwards.
        const float spare = room - std::min(room, _text.PreferredSize(0).x);
        const float shift = _text.align == TextAlign::left    ? 0
                            : _text.align == TextAlign::right ? spare
                                                              : spare / 2;
        // Left to right, the icon stands in the margin kept before the text. In Arabic that margin
        // is on the other side, so the icon goes past the text: with the 60 above, 64 after the
        // shift.
        const float start = IsRightToLeft() ? room - spare + kIconGap : 0;
        DrawState placed = state;
        // The icon's node covers the whole widget, so the square is cut out of a copy of the state
        // for this drawing only.
        placed.rect = {state.rect.x + shift + start, state.rect.Center().y - side / 2, side, side};
        Image::Draw(list, placed);
    }

private:
    // A reference, so the label must live as long as the icon; IconAndAmount puts both under one
    // node.
    const Label& _text;
};

}  // namespace

std::string LevelText(std::string_view level) {
    return InReadingOrder({Tr("Ingame_Lv"), " ", level});
}

std::string LevelText(int level) {
    return LevelText(std::to_string(level));
}

std::string TwoToneLevelText(int level) {
    return InReadingOrder({"<color=#FDEEBEFF>" + Tr("Ingame_Lv") + "</color>", " ", std::to_string(level)});
}

IconAmount IconAndAmount(Node& node, Sprite icon, const TextLook& look) {
    // Keeps room for the icon and its gap: a text size of 20 leaves 20 * 1.3 + 4 = 30.
    Label& amount =
        Text(node.AddChild("Amount").Fill({.left = look.size * kIconPerText + kIconGap}), {}, look);
    MirrorForArabic(node);
    // Added after the mirroring, because LeadingIcon works out the side for itself.
    return {&node.AddChild("Icon").Fill().Add<LeadingIcon>(std::move(icon), amount), &amount};
}

// Not mirrored: the icon stays on the left in Arabic too. A height of 40 gives an icon of 42, a
// little taller than the plate.
IconAmount Pill(Node& node, Sprite icon, Color plate) {
    const float height = node.Size().y;
    Panel(node, plate, Shape::kRound);
    return {
        &Picture(node.AddChild("Icon").Pin(anchor::left, {-2, 0}, {height + 2, height + 2}), std::move(icon)),
        &Text(node.AddChild("Amount").Fill({height, 0, 14, 0}), {}, {.size = 22, .align = Align::right})};
}

void Gauge::SetValue(float value) {
    // NaN, as from dividing zero by zero, shows an empty bar.
    _value = std::isnan(value) ? 0 : Clamp01(value);
    Node& bar = fill->node();
    bar.visible = _value > 0;
    // The anchor gives the share of the track and the size adds what is left of one height: at 0.1
    // a track of 200 x 20 has a fill of 20 + 0.9 * 20 = 38, and at 1 exactly 200.
    bar.anchorMax.x = _value;
    // Never narrower than it is tall, or its round ends would fold over.
    bar.size.x = (1 - _value) * bar.Size().y;
}

Tween Gauge::Slide(float from, float to, double seconds) {
    return tween::Value(*this, from, to, seconds, [this](float value) { SetValue(value); });
}

// Completing the last move first also brings _value to its target, from which the new slide
// starts. Past a milestone, going from 0.8 to 0.3 fills up to 1, drops to 0 and rises to 0.3, in
// 0.65 seconds. What outBack overshoots beyond 1 is held there by SetValue.
void Gauge::Advance(float to, bool isMilestonePassed) {
    // Finishing the last move also gives the fill its own colour back.
    _advance.Complete();
    _advance = tween::Sequence(*this);
    if (isMilestonePassed) {
        _advance.Append(Slide(_value, 1, 0.3).SetEase(Ease::outBack))
            .Append(Slide(1, 0, 0.05))
            .Append(Slide(0, to, 0.3));
    } else {
        const Color own = fill->color;
        _advance.Append(Slide(_value, to, 0.2).SetEase(Ease::outBack))
            .Join(tween::Tint(*fill, own, 0.2).From(kBarFlash).SetEase(Ease::inSine));
    }
}

Gauge& Bar(Node& node, Color color) {
    // Below a height of 22 there is no gloss and `text` stays null, so check it before writing.
    const bool tall = node.Size().y >= kTallBar;
    auto& gauge = node.Add<Gauge>();
    gauge.track = tall ? &Card(node, theme::kBar, Shape::kRound) : &Panel(node, theme::kBar, Shape::kRound);
    // The pivot on the left makes the extra width from SetValue grow to the right only.
    Node& fill = node.AddChild("Inside").Fill(tall ? 4 : 0).AddChild("Fill").Fill().Pivot(anchor::left);
    gauge.fill = &Panel(fill, color, Shape::kRound);
    if (tall) {
        Panel(fill.AddChild("Gloss").Top(2, 4, 7, 7), theme::kWhite.WithAlpha(0.35f), Shape::kRound);
        gauge.text = &Text(node.AddChild("Text").Fill({8, -4, 8, -4}), {},
                           {.size = theme::kSmallSize, .outline = true});
    }
    gauge.SetValue(0);
    return gauge;
}

NameValue NameValueRow(Node& node, std::string_view name, bool onPaper) {
    constexpr float kNameShare = 0.58f;
    Panel(node, onPaper ? theme::kPaper : theme::kWell, 12);
    Node& left = node.AddChild("Name").Fill({16, 2, 4, 2});
    Node& right = node.AddChild("Value").Fill({4, 2, 16, 2});
    // In a row 300 wide the name gets 174 and the value 126, before margins.
    left.anchorMax.x = right.anchorMin.x = kNameShare;
    MirrorForArabic(node);
    return {&Text(left, name,
                  {.color = onPaper ? theme::kInk : theme::kWhite, .align = Align::start, .wrap = true}),
            &Text(right, {}, {.color = onPaper ? theme::kRose : theme::kIncome, .align = Align::end})};
}

Label& Stepper(Node& node, const std::function<void(bool)>& onStep, Color color) {
    const float side = node.Size().y;
    for (const bool isNext : {false, true}) {
        Node& arrow = node.AddChild(isNext ? "Next" : "Previous");
        arrow.Pin(isNext ? anchor::right : anchor::left, {}, {side, side});
        // The lambda copies `onStep`, so the caller's function may be a temporary. The arrow
        // picture points right and is flipped for "Previous", which stays on the left in Arabic
        // too.
        IconButton(arrow, "ui/arrow", [=] { onStep(isNext); }).icon->flipX = !isNext;
    }
    return Text(node.AddChild("Text").Fill({side + 6, 0, side + 6, 0}), {}, {.size = 26, .color = color});
}

}  // namespace tavern::widgets
