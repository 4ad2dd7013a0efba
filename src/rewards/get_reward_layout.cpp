/*
 * Builds the full-screen reward overlay and hands GetRewardPopup the nodes that it fills and
 * animates. The light, the prize, the titles, the amount and the button are all placed from one
 * height, so they move together. A tap on the dim and a tap on the button run the same close
 * handler. Both titles are built, and the popup shows one of them for each reward.
 */
#include "rewards/achievement_layouts.h"
#include "rewards/get_reward_popup.h"
#include "widgets/buttons.h"
#include "widgets/motions.h"
#include "widgets/sparkles.h"

namespace tavern {
namespace {

// The other heights follow from this one, with y growing downwards: the ribbon at -300, the amount
// at 150 and the button at 290.
constexpr float kPrizeY = -50;

// A band with its two ends folded back behind it.
Node& Ribbon(Node& parent, const char* name, Color band, Color ends) {
    Node& ribbon = parent.AddChild(name).At({0, kPrizeY - 250}).Sized({400, 88});
    // The ends come before the band so that it covers them. The sign mirrors place and tilt: -205
    // and -9 on the left, 205 and 9 on the right.
    for (const float side : {-1.0f, 1.0f}) {
        Node& end = ribbon.AddChild("End").At({side * 205, 20}).Sized({110, 68});
        end.rotation = side * 9;
        widgets::Card(end, ends, 12);
    }
    Node& face = ribbon.AddChild("Band").Fill();
    widgets::Card(face, band, 18);
    Shape& stitch = widgets::Panel(face.AddChild("Stitch").Fill(8), theme::kWhite, 11);
    stitch.SetOutline(2, theme::kLantern).hollow = true;
    widgets::Text(face.AddChild("Text").Fill({24, 8, 24, 8}), Tr("GetReward_Title"),
                  {.size = 38, .color = theme::kCream, .outline = true});
    return ribbon;
}

Node& HurdleRibbon(Node& parent) {
    Node& ribbon = Ribbon(parent, "HurdleTitle", Color::Hex(0x7a4fc9), Color::Hex(0x53328f));
    widgets::Picture(ribbon.AddChild("Velka").At({-232, -6}).Sized({136, 136}), "face/G001");
    widgets::Picture(ribbon.AddChild("Zeze").At({232, -6}).Sized({136, 136}), "face/Zeze_hit");
    return ribbon;
}

void BuildLight(Node& light) {
    light.Add<PopIn>(0.2f, 0.4f);
    Node& outer = light.AddChild("OuterRays").Sized({640, 640});
    widgets::Picture(outer, "fx/rays").color = theme::kAmber.WithAlpha(0.55f);
    outer.Add<SpinEffect>(5);
    widgets::Rays(light.AddChild("InnerRays").Sized({470, 470}), theme::kLantern);
    widgets::Picture(light.AddChild("Glow").Sized({400, 400}), "fx/glow").color = theme::kCream;
}

}  // namespace

GetRewardPopup& BuildGetRewardPopup(Node& host) {
    Node& node = host.AddChild("GetReward").Hidden().Fill();
    // Rewards are given from the other overlays too.
    node.sortOrder = 1;
    auto& self = node.Add<GetRewardPopup>();
    const auto close = [&self] { self.OnTouch(); };
    Node& dim = widgets::Dim(node);
    dim.Get<Shape>()->color.a = 0.88f;
    dim.Get<Touchable>()->onClick.Subscribe(self, close);

    BuildLight(node.AddChild("Light").At({0, kPrizeY}));
    self.particle = &widgets::Confetti(node.AddChild("Shower").At({0, kPrizeY}), 30);
    ParticleSettings& shower = self.particle->settings;
    // The popup puts in its own sprites for each reward, so the confetti's colours are dropped.
    shower.colors.clear();
    shower.size = {34, 62};
    shower.speed = {520, 1150};
    shower.angle = {-200, 20};

    // Two nested nodes keep two motions apart: the popup scales the outer one, while Bob works on
    // the icon inside.
    self.iconPos = &node.AddChild("Prize").At({0, kPrizeY});
    Node& icon = self.iconPos->AddChild("Icon").Sized({220, 220});
    self.icon = &widgets::Picture(icon);
    icon.Add<Bob>();

    self.baseTitle = &Ribbon(node, "Title", theme::kRose, Color::Hex(0x9c1d55));
    self.baseTitle->Add<PopIn>();
    // Has no PopIn, unlike the plain title, because the popup stamps it in with a scale and fade
    // of its own.
    self.hurdleTitle = &HurdleRibbon(node);

    Node& amount = node.AddChild("Amount").At({0, kPrizeY + 200}).Sized({380, 84});
    widgets::Panel(amount, theme::kBar, Shape::kRound).SetOutline(theme::kOutline, theme::kLantern);
    amount.Add<PopIn>();
    self.amountText = &widgets::Text(amount.AddChild("Text").Fill({28, 0, 28, 0}), {},
                                     {.size = 52, .color = theme::kLantern});

    // The popup keeps this node off until the amount has counted up, then writes the countdown
    // into the empty caption.
    self.btn = &node.AddChild("Footer").At({0, kPrizeY + 340});
    self.btn->Add<PopIn>(0);
    self.btnCloseText =
        widgets::TextButton(self.btn->AddChild("Close").Sized({270, 80}), {}, widgets::Tone::buy, close)
            .caption;
    return self;
}

}  // namespace tavern
