/*
 * Builds the nodes of the tutorial and wires them into TutoFinger, TutoGuide and the hub. The
 * finger goes on the effects layer, the goal card on the banners and the touch area on the
 * battlefield. The guide reaches the finger through `hub.tutoFinger`, so that must be set before
 * the guide shows its first hint. Finger, card and guide node start hidden; StartFinger and the
 * guide's Enter show the first two.
 */
#include "engine/ui/button.h"
#include "flow/game_manager.h"
#include "flow/layouts.h"
#include "flow/tuto_finger.h"
#include "flow/tuto_guide.h"
#include "services/sdk_manager.h"
#include "widgets/motions.h"
#include "widgets/sparkles.h"

namespace tavern {
namespace {

constexpr Vec2 kHandSize{96, 96};
constexpr Vec2 kFingerTip{38, 8};

Image& AddHand(Node& parent, const char* name) {
    Node& hand = parent.AddChild(name).Sized(kHandSize);
    // The pivot is a share of the size: 38/96 is about 0.4 and 8/96 about 0.08. It puts the node's
    // origin at the fingertip, which TutoFinger's offsets rely on, and a new picture must have its
    // tip at the same spot.
    hand.pivot = {kFingerTip.x / kHandSize.x, kFingerTip.y / kHandSize.y};
    return widgets::Picture(hand, SDKManager::instance->isPC ? "ui/pointer" : "ui/finger");
}

TutoFinger& BuildFinger(Node& layer) {
    Node& node = layer.AddChild("Finger").Hidden();
    auto& self = node.Add<TutoFinger>();
    self.particle = &node.AddChild("Ring").Add<ParticleSystem>(ParticleSettings{.sprites = {"fx/ring"},
                                                                                .burst = 1,
                                                                                .lifetime = {0.45f},
                                                                                .speed = {0},
                                                                                .size = {130},
                                                                                .startScale = 0.2f,
                                                                                .fadeOut = 0.7f});
    // The same picture as the hand, in black at 0.3 opacity, so the outlines match.
    Image& shadow = AddHand(node, "Shadow");
    shadow.color = {0, 0, 0, 0.3f};
    self.shadow = &shadow.node();
    self.finger = &AddHand(node, "Hand").node();
    return self;
}

// Fills in `card`, `nameText` and `gauge`, which the guide uses without a null check.
void BuildCard(TutoGuide& self) {
    self.card = &self.node().AddChild("Card").Hidden().Pin(anchor::top, {0, 14}, {456, 112});
    widgets::Card(*self.card, theme::kWood, theme::kCorner + 4);
    widgets::Panel(self.card->AddChild("Sheet").Fill(8), theme::kCream, theme::kCorner - 3);
    Node& velka = self.card->AddChild("Velka").Pin(anchor::left, {10, 2}, {92, 92});
    widgets::Picture(velka, "face/G001");
    velka.Add<Bob>(4);
    self.nameText =
        &widgets::Paragraph(self.card->AddChild("Goal").Top(10, 58, 108, 18), {}, widgets::Align::start);
    self.gauge = &widgets::Bar(self.card->AddChild("Gauge").Bottom(15, 28, 106, 18), theme::kAmber);
    widgets::MirrorForArabic(*self.card);
}

// It lies behind everything else on the field, and sparkles where it is tapped.
Node& BuildFieldTouch(TutoGuide& self, Node& battle) {
    Node& area = battle.AddChild("FieldTouch").Fill();
    area.sortOrder = -1;
    auto& button = area.Add<Button>();
    ParticleSystem& sparkles = widgets::Sparkles(area.AddChild("Sparkles"), 7, 70);
    // The press comes in screen pixels, so it is taken back through the inverse of the emitter's
    // own transform to burst under the finger. Button and emitter are held by reference and must
    // live as long as the subscription.
    button.onDown.Subscribe(self, [&self, &button, &sparkles] {
        self.IngameTouch();
        sparkles.Emit(sparkles.settings.burst,
                      sparkles.node().ToScreen().Inverse().Apply(button.pressPixel()));
    });
    // A point without size or picture, returned as the spot where the field hint holds the finger.
    return area.AddChild("Yard").Pin(anchor::bottom, {120, -130}, {});
}

}  // namespace

void BuildTutorial(GameManager& hub) {
    hub.tutoFinger = &BuildFinger(*hub.screen.effects);
    auto& guide = hub.screen.banners->AddChild("TutoGuide").Hidden().Fill().Add<TutoGuide>();
    BuildCard(guide);
    guide.touchPos2 = &BuildFieldTouch(guide, *hub.screen.battle);
    hub.tutoGuide = &guide;
}

}  // namespace tavern
