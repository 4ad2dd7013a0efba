/*
 * Builds the page that offers a timed boost, with a countdown gauge and a jade reward to claim.
 * BuildBoosterPage makes the popup, puts an AdBoosterPopup on it, and the helpers hand that
 * component pointers to the nodes it works with. Labels given an empty text here are left for
 * later. Taps run the other way, through lambdas that call back into the component.
 */
#include "flow/game_manager.h"
#include "flow/popup_host.h"
#include "rewards/ad_booster_popup.h"
#include "rewards/gift_layouts.h"
#include "state/gold_string_changer.h"
#include "tables/economy_tables.h"
#include "widgets/motions.h"
#include "widgets/popup.h"

namespace tavern {
namespace {

using namespace widgets;

// A mark that fades away, again and again.
class AdDisableEffect : public ShownMotion {
    Tween Make() override {
        return tween::Fade(node(), 0, 1.5).From(1).SetEase(Ease::inCubic).SetLoops(kForever);
    }
};

// What is boosted, between two arrows that blink.
Node& BuildSubject(Node& sky, const char* name, Sprite picture, float side) {
    // A subject fills the whole sky, so the two built for this page lie in the same place. The
    // caller keeps the outer node, so hiding it takes the figure and its arrows along.
    Node& subject = sky.AddChild(name).Fill();
    Node& figure = subject.AddChild("Figure").Sized({side, side});
    Picture(figure, std::move(picture));
    figure.Add<Bob>();
    for (const float x : {-150.0f, 150.0f}) {
        Node& mark = subject.AddChild("Mark").At({x, 0}).Sized({68, 68});
        Picture(mark, "ui/arrow_up");
        mark.Add<AdDisableEffect>();
    }
    return subject;
}

void BuildTimer(Node& area, AdBoosterPopup& self) {
    Text(area.AddChild("Name").Top(0, 32), Tr("AD_TimerName"), {.color = theme::kWood});
    self.timerGauge = &Bar(area.AddChild("Gauge").Bottom(0, 42));
    self.timerText = self.timerGauge->text;
}

void BuildJadeReward(Node& row, AdBoosterPopup& self) {
    Panel(row, theme::kPaper, theme::kButtonCorner);
    self.rewardTitle =
        &Text(row.AddChild("Name").Box(18, 12, 340, 36), {}, {.color = theme::kInk, .align = Align::start});
    self.rewardGauge = &Bar(row.AddChild("Gauge").Box(18, 54, 340, 24), theme::kJade);
    Node& claim = row.AddChild("Claim").Pin(anchor::right, {-12, 0}, {136, 72});
    // The lambda outlives this call. `self` is itself a reference, so the capture refers to the
    // component and not to the parameter, and the component has to live as long as the button.
    PriceButton(claim, {}, "ui/jade", Tone::jade, [&self] {
        self.OnGetReward();
    }).amount->SetText(InReadingOrder({"+", " ", std::to_string(AdBoosterPopup::kRewardCash)}));
    self.noti = &RedDot(claim);
    MirrorForArabic(row);
}

}  // namespace

void BuildBoosterPage(GameManager& hub) {
    auto popup = Popup(*hub.screen.subPages, "AdBooster", {.height = 770});
    auto& self = popup.Add<AdBoosterPopup>();
    Node& body = popup.body;
    self.title = &popup.title;

    Node& sky = GiftSky(body.AddChild("Sky").Top(10, 210));
    self.goldImage = &BuildSubject(sky, "Hotteok", "pile/hotteok_4", 186);
    self.speedImage = &BuildSubject(sky, "Staff", "velka/cheer", 200);
    self.context = &Paragraph(body.AddChild("Context").Top(228, 84));
    self.context2 = &body.AddChild("Away").Top(312, 48);
    // The page holds the outer node, not the label: the wording is fixed here, and the line can be
    // shown or hidden as a whole.
    Text(*self.context2, Tr("AD_Context2"), {.size = theme::kSmallSize, .color = theme::kRose, .wrap = true});
    BuildTimer(body.AddChild("Timer").Top(366, 78), self);
    BuildJadeReward(body.AddChild("Reward").Top(466, 96), self);

    TextButton(FooterSlot(body, "Cancel", 0, 2), Tr("Btn_Close"), Tone::plain,
               [] { SubPageHandler::instance->ClosePopup(); });
    TextButton(FooterSlot(body, "Boost", 1, 2),
               Tr("AD_BtnAd", GoldStringChanger::GetTimeString(BaseData::Get("AdBoosterTime"))), Tone::buy,
               [&self] { self.onTouchBoosterStart(); });
}

}  // namespace tavern
