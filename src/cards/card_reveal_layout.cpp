// The three popups on which cards turn up: a draw, level-ups and evolutions.

#include "cards/card_bursts.h"
#include "cards/card_layouts.h"
#include "cards/gatcha_result.h"
#include "cards/gatcha_revolution.h"
#include "cards/gatcha_upgrade.h"
#include "engine/render/particle_system.h"
#include "flow/jade_balance.h"
#include "widgets/buttons.h"
#include "widgets/motions.h"

namespace tavern {

using namespace widgets;

namespace {

constexpr Vec2 kButtonSize{270, 76};
constexpr float kLastButtonY = 502;

// Paints a dark sky that shades into `horizon` at the bottom, with turning rays and motes. The
// motes rise, since y grows downward and their angles lie around -90.
void AddNightSky(Node& node, Color horizon) {
    Panel(node, Color::Hex(0x17132e), 0).bottomColor = horizon;
    Node& rays = node.AddChild("Rays").Sized({1300, 1300});
    Picture(rays, "fx/rays").color = theme::kLantern.WithAlpha(0.13f);
    rays.Add<SpinEffect>(40);
    node.AddChild("Motes").Fill().Add<ParticleSystem>(ParticleSettings{
        .sprites = {"fx/sparkle"},
        .burst = 8,
        .rate = 9,
        .looping = true,
        .playOnEnable = true,
        .lifetime = {1.5f, 3},
        .speed = {10, 40},
        .angle = {-100, -80},
        .size = {8, 22},
        .colors = {theme::kLantern.WithAlpha(0.7f), theme::kMuted.WithAlpha(0.7f)},
        .fadeIn = 0.4f,
        .fadeOut = 0.5f,
    });
}

// Builds the frame that the three popups share and hands `args` on to the constructor of Reveal.
// The popup starts hidden, so it can be filled in before it is first shown.
template <class Reveal, class... Args>
Reveal& AddReveal(Node& host, const char* name, Color horizon, Args&... args) {
    Node& node = host.AddChild(name).Hidden().Fill();
    auto& self = node.Add<Reveal>(args...);
    // The button sits on the popup's own node, so a tap on the page itself finishes the reveal but
    // never closes it.
    node.Add<Button>().onClick.Subscribe(self, [&self] { self.OnTouchPage(); });
    AddNightSky(node, horizon);
    // The stage has to exist before CardBursts, which keeps a reference to it.
    self.stage = &node.AddChild("Cards");
    self.bursts = &node.Add<CardBursts>(*self.stage);
    return self;
}

// Also enters the node in `buttons`. ShowButtons goes through that list in order, so the order of
// these calls is the order in which the buttons appear.
Node& AddButtonNode(CardReveal& self, const char* name, Vec2 place, Vec2 size) {
    Node& node = self.node().AddChild(name).At(place).Sized(size);
    node.Add<PopIn>(0.0f);
    return *self.buttons.emplace_back(&node);
}

// Returns the caption, so that a popup can keep it and change the wording later.
Label* AddCloseButton(CardReveal& self) {
    Node& node = AddButtonNode(self, "Close", {0, kLastButtonY}, kButtonSize);
    return TextButton(node, Tr("Btn_Close"), Tone::plain, [&self] { self.OnClose(); }).caption;
}

void AddTitle(CardReveal& self, const char* key) {
    Node& title = self.node().AddChild("Title").At({0, -428}).Sized({580, 70});
    Text(title, Tr(key), {.size = 50, .color = theme::kLantern, .outline = true});
    title.Add<PopIn>(0.3f, 0.4f);
    self.node().Add<FadeIn>();
}

void AddDrawAgain(GatchaResult& self, const char* name, DrawKind kind, Tone tone, OnClick onClick) {
    // The side keeps its default, which does no harm here: count and price depend on the kind
    // alone.
    const CardDraw draw{.kind = kind};
    // The big draw stands on the right, or on the left in a right-to-left language, and the normal
    // draw takes the other place.
    const bool isOnRight = (kind == DrawKind::big) != IsRightToLeft();
    Node& node = AddButtonNode(self, name, {isOnRight ? 142 : -142, 410}, {kButtonSize.x, 90});
    PushButton& button =
        PriceButton(node, Tr("Gatcha_Get", draw.Count()), "ui/jade", tone, std::move(onClick));
    button.caption->size = theme::kNameSize;
    button.amount->SetText(std::to_string(draw.Cost()));
}

}  // namespace

GatchaResult& BuildGatchaResult(Node& host, GatchaCardGet& drawScreen) {
    auto& self = AddReveal<GatchaResult>(host, "GatchaResult", Color::Hex(0x54306e), drawScreen);
    // The jade row is centred at -512 + (84 + 44) / 2 + 8 = -440. Its top edge at -462 thus stays
    // 8 below the toast, which ends at -470.
    BuildJadeBalance(self.node().AddChild("Jade").At({0, kResultJadeY}).Sized({170, kResultJadeHeight}));
    // Normal, Big and Close are added in the order in which they are to pop in.
    AddDrawAgain(self, "Normal", DrawKind::normal, Tone::buy, [&self] { self.OnTouchNormal(); });
    AddDrawAgain(self, "Big", DrawKind::big, Tone::selected, [&self] { self.OnTouchBig(); });
    AddCloseButton(self);
    // Added after the rest of the popup, as a cream panel over the whole of it.
    self.fade = &self.node().AddChild("Fade").Fill();
    Panel(*self.fade, theme::kCream, 0);
    return self;
}

GatchaUpgrade& BuildGatchaUpgrade(Node& host) {
    auto& self = AddReveal<GatchaUpgrade>(host, "GatchaUpgrade", Color::Hex(0x24566b));
    AddTitle(self, "GUpgrade_Title");
    self.closeBtnText = AddCloseButton(self);
    return self;
}

GatchaRevolution& BuildGatchaRevolution(Node& host) {
    auto& self = AddReveal<GatchaRevolution>(host, "GatchaRevolution", Color::Hex(0x722d5c));
    AddTitle(self, "GUpgrade_Title2");
    Text(self.node().AddChild("Context").At({0, -374}).Sized({580, 52}), Tr("GUpgrade_Context"),
         {.color = theme::kMuted, .wrap = true});
    // Moves the tiles down a little, away from the title and the line of context above them.
    self.stage->position.y = 36;
    // As a child of the stage, the arrow shares its offset and trembles along with the tiles.
    self.arrow = &self.stage->AddChild("Arrow").Sized({76, 76});
    Image& arrow = Picture(*self.arrow, "ui/arrow_up");
    // Turns the upward arrow of the picture to point down.
    arrow.flipY = true;
    arrow.color = theme::kLantern;
    self.closeBtnText = AddCloseButton(self);
    return self;
}

}  // namespace tavern
