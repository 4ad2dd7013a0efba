/*
 * Builds tappable buttons and animates them under a finger. Tappable supplies the Button, the
 * touch margin and a BtnAnim; BlankButton adds a raised face, which TextButton and PriceButton
 * then fill, while IconButton is flat. BtnAnimParent scales another node instead of its own and
 * can also play a press by itself. Both animations return the scale to 1 when they are disabled.
 */
#include "widgets/buttons.h"

#include "widgets/readouts.h"

namespace tavern {

void BtnAnim::OnEnable() {
    // Ends the tween in progress first, so that a quick release does not compete with the press
    // over the scale. The handlers below hold copies of this lambda, since they outlive the call.
    const auto scaleTo = [this](float scale, double seconds) {
        _press.Kill();
        return _press = tween::Scale(node(), scale, seconds);
    };
    Button& button = *node().Get<Button>();
    button.onDown.Subscribe(WhileEnabled(), [=] { scaleTo(0.9f, 0.1).SetEase(Ease::outQuint); });
    button.onUp.Subscribe(WhileEnabled(), [=] { scaleTo(1, 0.22).SetEase(Ease::outBack, 6); });
}

void BtnAnim::OnDisable() {
    _press.Kill();
    // A killed tween leaves the scale where it was, and the node would come back shrunken.
    node().scale = {1, 1};
}

// Overshoots before it settles: from 0.9 it reaches 0.9 + 0.1 x 1.3 = 1.03 at 60% of the time,
// then returns to 1.
Tween BtnAnimParent::Release(double seconds) const {
    return tween::Scale(Moved(), 1, seconds).SetEase(Curve{{{0, 0}, {0.6, 1.3}, {1, 1}}});
}

void BtnAnimParent::OnEnable() {
    Button& button = *node().Get<Button>();
    button.onDown.Subscribe(WhileEnabled(), [this] {
        Node& parent = Moved();
        _press.Kill();
        _press =
            _kind == Kind::upgrade
                ? tween::Scale(parent, 0.88f, 0.12)
                : tween::Scale(parent, _kind == Kind::product ? 0.9f : 0.92f, 0.08).SetEase(Ease::outQuart);
    });
    button.onUp.Subscribe(WhileEnabled(), [this] {
        _press.Kill();
        _press = Release(_kind == Kind::upgrade ? 0.15 : 0.12);
    });
}

void BtnAnimParent::OnDisable() {
    _press.Kill();
    // Paused and not killed, so that AutoAnim can restart the sequence it has kept.
    _autoAnim.Pause();
    Moved().scale = {1, 1};
}

// The sequence is built on the first call and replayed afterwards. A call during a run starts it
// over, and StartAt(1) makes each run begin at full size.
void BtnAnimParent::AutoAnim() {
    if (!_autoAnim.IsAlive()) {
        _autoAnim = tween::Sequence(*this)
                        .Append(tween::Scale(Moved(), 0.96f, 0.08).StartAt(1).SetEase(Ease::outQuart))
                        .Append(Release(0.12))
                        .Keep();
    }
    _autoAnim.Restart();
}

namespace widgets {
namespace {

constexpr float kLip = 7;

struct Paint {
    Color face;
    Color lip;
};

// Indexed by the value of Tone, so the order must match that enum: amber is `buy`, and the last,
// grey pair is `unavailable`.
constexpr Paint kPaints[] = {{theme::kAmber, Color::Hex(0xd07f1e)},
                             {Color::Hex(0x5b86d1), Color::Hex(0x3d5fa3)},
                             {theme::kRose, Color::Hex(0x9c1d55)},
                             {theme::kJade, Color::Hex(0x268a68)},
                             {Color::Hex(0x8b86a6), Color::Hex(0x625c7c)}};

}  // namespace

// The node's own Shape is the lip and the face's Shape lies on top. On an IconButton both are the
// same Shape, so the face colour, set last, is the one that stays.
void PushButton::SetTone(Tone tone) {
    const Paint& paint = kPaints[static_cast<int>(tone)];
    node().Get<Shape>()->color = paint.lip;
    face->Get<Shape>()->color = paint.face;
}

Button& Tappable(Node& node, OnClick onClick) {
    auto& button = node.Add<Button>();
    const Vec2 size = node.Size();
    // Each side gets half of what the shorter side lacks to a finger's size, up to 16, and a large
    // node gets nothing. The node therefore needs its size before this call.
    button.touchMargin = std::clamp((theme::kFingerSize - std::min(size.x, size.y)) / 2, 0.0f, 16.0f);
    if (onClick) button.onClick.Subscribe(button, std::move(onClick));
    // Added after the Button, which BtnAnim looks up on its node when it is enabled.
    node.Add<BtnAnim>();
    return button;
}

PushButton& BlankButton(Node& node, Tone tone, OnClick onClick) {
    constexpr float kEdge = theme::kOutline;
    auto& self = node.Add<PushButton>();
    Card(node, {}, theme::kButtonCorner);
    self.button = &Tappable(node, std::move(onClick));
    // The fourth margin is larger by kLip, which leaves a strip of the card showing as the lip.
    self.face = &node.AddChild("Face").Fill({kEdge, kEdge, kEdge, kEdge + kLip});
    Panel(*self.face, {}, theme::kButtonCorner - kEdge);
    Panel(self.face->AddChild("Gloss").Top(4, 6, 11, 11), theme::kWhite.WithAlpha(0.35f), Shape::kRound);
    // A button that starts unavailable keeps the default `buy` as the tone it takes once it is
    // available.
    if (tone != Tone::unavailable) self.availableTone = tone;
    // Comes last because it needs both shapes and `face`; until then their colours are only
    // defaults.
    self.SetTone(tone);
    return self;
}

PushButton& TextButton(Node& node, std::string_view text, Tone tone, OnClick onClick) {
    PushButton& self = BlankButton(node, tone, std::move(onClick));
    self.caption = &Text(self.face->AddChild("Caption").Fill({8, 4, 8, 0}), text,
                         {.size = 23, .outline = true, .wrap = true});
    return self;
}

PushButton& PriceButton(Node& node, std::string_view caption, Sprite currency, Tone tone, OnClick onClick) {
    PushButton& self = BlankButton(node, tone, std::move(onClick));
    Node& price = self.face->AddChild("Price").Fill({6, 0, 6, 2});
    if (!caption.empty()) {
        Node& line = self.face->AddChild("Caption").Fill({6, 7, 6, 0});
        // One value ends the caption's area and starts the price's, so the two split the face at
        // 48% without overlapping. With no caption the price keeps its full height and `caption`
        // stays null.
        line.anchorMax.y = price.anchorMin.y = 0.48f;
        self.caption = &Text(line, caption, {.size = 19, .outline = true});
    }
    const IconAmount readout = IconAndAmount(price, std::move(currency), {.size = 23, .outline = true});
    self.icon = readout.icon;
    self.amount = readout.amount;
    return self;
}

PushButton& IconButton(Node& node, Sprite icon, OnClick onClick) {
    auto& self = node.Add<PushButton>();
    Card(node, theme::kRow, Shape::kRound);
    self.button = &Tappable(node, std::move(onClick));
    self.face = &node;
    // The margin is 15% of the node's height, 6 for a height of 40, so the node must have its size
    // by now.
    self.icon = &Picture(node.AddChild("Icon").Fill(node.Size().y * 0.15f), std::move(icon));
    return self;
}

}  // namespace widgets
}  // namespace tavern
