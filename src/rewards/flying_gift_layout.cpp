/*
 * Builds the flying gift's nodes and wires them up: the spirit who is tapped in flight, the banner
 * for automatic collection and the popup with the offer. Each goes on its own layer of the screen.
 * BonusFlight receives the spirit and the banner, both built hidden, and the hub keeps the flight
 * and the popup.
 */
#include "engine/animator.h"
#include "flow/bonus_object.h"
#include "flow/game_manager.h"
#include "rewards/gift_layouts.h"
#include "rewards/reward_ad_popup.h"
#include "rewards/reward_obj.h"
#include "widgets/motions.h"
#include "widgets/popup.h"
#include "widgets/sparkles.h"

namespace tavern {
namespace {

using namespace widgets;

// From the battlefield's bottom left corner.
constexpr Vec2 kFlightStart{-50, -225};

// The spirit on his cloud, animated while he is shown.
class FlyingSpirit : public Animator {
public:
    // Runs at each showing, so the flight starts over each time. The clip is built once, on first
    // use, and shared by all spirits.
    void OnEnable() override {
        static const AnimationClip kFly = AnimationClip::Numbered("spirit/fly", 4, 0.16f);
        SetClip("Fly", kFly);
        Play("Fly");
    }
};

Node& Spirit(Node& parent, float side) {
    Node& spirit = parent.AddChild("Spirit").Sized({side, side});
    Picture(spirit, "spirit/fly_0");
    spirit.Add<FlyingSpirit>();
    return spirit;
}

// The outer node holds the place on the battlefield, while the body inside carries what is seen
// and touched.
Node& BuildRewardObj(Node& battle) {
    Node& node = battle.AddChild("RewardObj").Hidden().Pin(anchor::bottomLeft, kFlightStart, {});
    auto& self = node.Add<RewardObj>();
    self.body = &node.AddChild("Touch").Sized({140, 140});
    // On the press: he would have flown out from under a finger by the time it lifts.
    self.body->Add<Touchable>().onDown.Subscribe(self, [&self] { self.CallRewardPopup(); });

    // Children are added from back to front: the rays, the trail and then the spirit over both.
    Rays(self.body->AddChild("Rays").Sized({210, 210}), theme::kLantern.WithAlpha(0.55f));
    // The angles lie 15 degrees to either side of 180, so the sparkles stream off to the left,
    // shrinking to a fifth of their size.
    self.body->AddChild("Trail").At({-36, 42}).Sized({30, 24}).Add<ParticleSystem>(
        ParticleSettings{.sprites = {"fx/sparkle"},
                         .rate = 12,
                         .looping = true,
                         .playOnEnable = true,
                         .lifetime = {0.7f, 1.1f},
                         .speed = {70, 120},
                         .angle = {165, 195},
                         .size = {14, 28},
                         .endScale = 0.2f,
                         .colors = {theme::kLantern, theme::kWhite}});
    Spirit(*self.body, 140);
    self.tutoPos = &self.body->AddChild("TutoPos").At({10, 20});
    return node;
}

Node& BuildCollectingBanner(Node& layer) {
    Node& banner = layer.AddChild("RewardAuto").Hidden();
    // With its pivot on the left, the banner's x is that of its left edge, and it waits at the
    // flight's away position.
    banner.Pin(anchor::left, {}, {500, 92}).Pivot(anchor::left).At({BonusFlight::kBannerAway, -270});
    // It reaches further left than it is placed, so that the overshoot shows no gap.
    Card(banner.AddChild("Ribbon").Fill({.left = -80}), theme::kRose, Shape::kRound).bottomColor =
        Color::Hex(0xa32160);
    Picture(banner.AddChild("Face").Pin(anchor::left, {28, -8}, {112, 112}), "face/Spirit");
    // The wide side insets leave room for the face and the gift, and a long translation wraps
    // between them.
    Text(banner.AddChild("Text").Fill({146, 10, 92, 10}), Tr("ADP_Auto"),
         {.size = theme::kNameSize, .outline = true, .wrap = true});
    Picture(banner.AddChild("Gift").Pin(anchor::right, {-20, 0}, {64, 64}), "ui/gift");
    return banner;
}

RewardAdPopup& BuildOffer(Node& host) {
    auto popup = Popup(host, "RewardAD", {.title = "ADP_Title", .height = 690, .closeButton = false});
    auto& self = popup.Add<RewardAdPopup>();
    Node& body = popup.body;

    // The blocks below are placed by offset and height and must not overlap: 10 to 240, 248 to
    // 338, 344 to 404 and 414 to 486.
    Spirit(GiftSky(body.AddChild("Sky").Top(10, 230)), 210).Add<Bob>();
    Paragraph(body.AddChild("Context").Top(248, 90), Tr("ADP_Context"));
    self.plainLine = GiftLine::On(body.AddChild("Plain").Top(344, 60), Tr("ADP_Normal"), false);
    self.bonusLine = GiftLine::On(body.AddChild("Bonus").Top(414, 72), {}, true);
    TextButton(FooterSlot(body, "Take"), Tr("ADP_BtnAdGet"), Tone::buy, [&self] { self.OnTouchADGet(); });

    // Added last, so that it lies over the whole popup, the button included, and takes the touches
    // while it is active.
    self.touchCover = &popup.node.AddChild("TouchCover").Fill();
    BlockTouches(*self.touchCover);
    return self;
}

}  // namespace

void BuildFlyingGift(GameManager& hub) {
    auto& flight = *(hub.bonusFlight = &hub.screen.root->AddChild("BonusFlight").Add<BonusFlight>());
    flight.rewardObj = &BuildRewardObj(*hub.screen.battle);
    // The same constant pins the node in BuildRewardObj, so the flight and the node agree on the
    // starting place.
    flight.rewardPos = kFlightStart;
    flight.rewardAutoAnim = &BuildCollectingBanner(*hub.screen.banners);
    hub.rewardAdPopup = &BuildOffer(*hub.screen.popups);
}

}  // namespace tavern
