/*
 * Runs one page for two boosters, for income or for attack, chosen from the popup index each time
 * the page is enabled. Pressing start asks for a rewarded ad, and StartReward then adds time to
 * the chosen timer, renews the bonus and counts the gift. Gifts from both boosters go into one
 * shared count, which OnGetReward turns into cash five at a time. Timers and count live in
 * DataManager, and the page just shows them.
 */
#include "rewards/ad_booster_popup.h"

#include <fmt/format.h>

#include "flow/game_manager.h"
#include "flow/popup_host.h"
#include "flow/tuto_finger.h"
#include "rewards/get_reward_popup.h"
#include "services/sdk_manager.h"
#include "state/data_manager.h"
#include "state/gold_string_changer.h"
#include "tables/economy_tables.h"

namespace tavern {
namespace {

// A booster that runs longer than this takes no more gifts.
constexpr int kMaxTime = 10 * kSecondsPerHour;
// Lies two hours past the limit for taking a gift, because a gift taken just under that limit
// carries the timer beyond it.
constexpr float kFullGaugeSeconds = 12 * kSecondsPerHour;
constexpr int kGiftsPerReward = 5;
// Comes to 15, so at most three rewards can pile up. Later gifts still add time but are not
// counted.
constexpr int kMostCountedGifts = 3 * kGiftsPerReward;

}  // namespace

void AdBoosterPopup::Awake() {
    TutoFinger& finger = *GameManager::instance->tutoFinger;
    if (finger.IsOn()) finger.EndFinger();
}

void AdBoosterPopup::OnEnable() {
    // Has to be set first, since Timer and the texts below depend on it.
    _isGold = SubPageHandler::instance->popupIndex == 0;
    DataManager::hunterStateChangeEvent.Subscribe(WhileEnabled(), [this] { TimerRenewal(); });
    DataManager::SetHunterStateChangeEvent();
    CheckReward(false);
    Describe();
    SetTimerGague();
}

// Returns a reference to the saved timer itself, so adding to it in StartReward changes
// DataManager and not a copy.
int& AdBoosterPopup::Timer() const {
    return _isGold ? DataManager::instance->adGoldTimer : DataManager::instance->adAtkTimer;
}

void AdBoosterPopup::Describe() {
    DataManager& data = *DataManager::instance;
    const std::string name = Tr(_isGold ? "AD_Title0" : "AD_Title1");
    // The format drops needless zeros, so a bonus of 2.0 reads X2 and one of 1.5 reads X1.5.
    const std::string factor =
        InReadingOrder({"X", fmt::format("{:g}", _isGold ? data.GetAdGoldBonus() : data.GetAdAtkBonus())});
    title->SetText(InReadingOrder({name, " ", factor}));
    context->SetText(Tr("AD_Context", name, factor));
    context2->SetActive(_isGold);
    goldImage->SetActive(_isGold);
    speedImage->SetActive(!_isGold);
}

void AdBoosterPopup::TimerRenewal() {
    timerText->SetText(GoldStringChanger::GetTimeString(Timer()));
}

void AdBoosterPopup::SetTimerGague() {
    // The cast keeps the fraction: 6 hours are 21,600 of 43,200 seconds and fill half the gauge.
    timerGauge->SetValue(static_cast<float>(Timer()) / kFullGaugeSeconds);
}

// The count may exceed one reward, so 7 gifts read (7/5). The gauge glides just for a new gift
// that brings the count to 5 or less; above that, and when the page opens or a reward is taken, it
// is set at once. A glide still running is stopped first, or it would overwrite that value.
void AdBoosterPopup::CheckReward(bool isPrograss) {
    const int count = DataManager::instance->adRewardCount;
    noti->SetActive(count >= kGiftsPerReward);
    rewardTitle->SetText(
        InReadingOrder({Tr("AD_RewardTitle"), " ", fmt::format("({}/{})", count, kGiftsPerReward)}));

    const float share = static_cast<float>(count) / kGiftsPerReward;
    _rewardFill.Kill();
    if (!isPrograss || count > kGiftsPerReward) return rewardGauge->SetValue(share);
    _rewardFill = tween::Value(*this, rewardGauge->value(), share, 0.5,
                               [this](float value) { rewardGauge->SetValue(value); });
}

void AdBoosterPopup::onTouchBoosterStart() {
    // A timer at exactly 10 hours still takes a gift, and one second more is refused.
    if (Timer() > kMaxTime) return GameManager::instance->Refuse("Noti_MaxTime");
    SDKManager::instance->CallRewardAD(*this, _isGold ? "BoosterGold" : "BoosterATK");
}

// The bonus is set before the incomes or attacks are renewed, and the timer is raised before both.
// The gauges are redrawn after the saved values have changed, because they read them again.
void AdBoosterPopup::StartReward() {
    DataManager& data = *DataManager::instance;
    Timer() += BaseData::Get("AdBoosterTime");
    if (_isGold) {
        data.SetAdGoldBonus();
        data.RenewIncomes();
    } else {
        data.SetAdAtkBonus();
        data.RenewAttacks();
    }
    if (data.adRewardCount < kMostCountedGifts) ++data.adRewardCount;

    SetTimerGague();
    CheckReward(true);
    widgets::PlayUi("Upgrade");
    DataManager::SetHunterStateChangeEvent();
    data.SaveDelayed();
}

void AdBoosterPopup::OnGetReward() {
    DataManager& data = *DataManager::instance;
    if (data.adRewardCount < kGiftsPerReward) return GameManager::instance->Refuse("Noti_NoReward");
    // Takes off one reward's worth and keeps the rest: 12 gifts become 7, so another reward can be
    // taken straight away.
    data.adRewardCount -= kGiftsPerReward;
    GameManager::instance->getRewardPopup->OpenReward("Cash", kRewardCash, "ADBooster");
    widgets::PlayUi("Upgrade");
    CheckReward(false);
}

}  // namespace tavern
