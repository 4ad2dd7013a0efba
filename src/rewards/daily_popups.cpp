/*
 * Runs the pond's three popups: the day's bonus, the manual and the offer to spend a buff. The
 * bonus is granted when its popup opens, and its button hands control back to the page. The buff
 * popup works on the hub's `dailyRewardObj`, which must be set before it opens; once accepted, it
 * leaves the extra amount in the hub and starts the prize's own animation.
 */
#include "rewards/daily_popups.h"

#include "flow/game_manager.h"
#include "flow/popup_host.h"
#include "rewards/daily_reward_obj.h"
#include "rewards/daily_reward_popup.h"
#include "rewards/store_achieve.h"
#include "services/sdk_manager.h"
#include "state/data_manager.h"
#include "state/gold_string_changer.h"
#include "tables/sound_manager.h"
#include "widgets/phrases.h"

namespace tavern {
namespace {

constexpr float kRowRise = 30;
constexpr int kOfferTimes = 2;

std::string Gain(const BigAmount& amount) {
    return GainText(GoldStringChanger::GetGoldString(amount));
}

// Hides the node right away, while the sequence is still being put together, so that it does not
// show before its turn. The callback turns it on just before its pop.
void AppendPop(Tween& show, Node& node, double delay, const Tween& pop) {
    node.SetActive(false);
    show.AppendInterval(delay).AppendCallback([&node] { node.SetActive(true); }).Append(pop);
}

}  // namespace

void DailyRewardRewardsPopup::OnEnable() {
    // Granting comes before the show, so the bonus does not depend on the animation being watched
    // to its end, and the notice below is worked out from the new counts.
    GrantDayBonus();
    SDKManager::instance->LogEvent("Daily_Daily");
    GameManager::instance->SetDailyRewardNoti();
    SoundManager::instance->Play(Audio::product, "Progress");

    Tween show = tween::Sequence(*this);
    AppendPop(show, *panel, 0.8, tween::Scale(*panel, 1, 0.3).From(0.1f).SetEase(Ease::outBack));
    for (size_t i = 0; i < rows.size(); ++i) {
        show.AppendCallback([i] { widgets::PlayUi(Format("Grade{0}", static_cast<int>(i) + 1)); });
        // With three rows, the panel pops from 0.8 to 1.1 seconds, the rows take 0.35 each and end
        // at 2.15, and the button starts at 2.25.
        AppendPop(show, *rows[i], 0.05, tween::MoveY(*rows[i], 0, 0.3).From(kRowRise).SetEase(Ease::outBack));
    }
    AppendPop(show, *btn, 0.1, tween::Scale(*btn, 1, 0.5).From(0).SetEase(Ease::outBack));
}

void DailyRewardRewardsPopup::OnDisable() {
    tween::Kill(*this);
}

void DailyRewardRewardsPopup::OnTouch() {
    // The page redraws its counts and brings back its throw and close buttons here; until then it
    // has shown none of them.
    page->SetDailyRewardData();
    PopupHandler::instance->ClosePopup();
}

void DailyManual::Awake() {
    StoreAchieve::Unlock("achieve58");
}

void DailyBuffPopup::OnEnable() {
    const DailyRewardObj& obj = *GameManager::instance->dailyRewardObj;
    rewardName->SetText(Tr(DailyPrizeNameKey(obj.rewardType)));
    for (Image* icon : icons) icon->sprite = DailyPrizeIcon(obj.rewardType);
    amount->SetText(GoldStringChanger::GetGoldString(obj.myAmount));
    freeAmount->SetText(Gain(obj.myAmount));
    offerAmount->SetText(Gain(obj.myAmount * kOfferTimes));
    // A spent powder turns transparent and leaves its slot in view. With 2 buffs left out of 3,
    // the alphas are 1, 1 and 0.
    for (int i = 0; i < std::ssize(powders); ++i)
        powders[i]->color.a = i < DataManager::instance->dailybuffCount ? 1 : 0;
    tween::Kill(*powderPanel);
    tween::Scale(*powderPanel, 1, 0.3).From(0).SetDelay(0.2).SetEase(Ease::outBack);
}

void DailyBuffPopup::OnTouch(bool isAD) {
    widgets::PlayUi("Btn");
    // Checked before the gift is requested, so nobody sits through one with no buff to spend.
    if (DataManager::instance->dailybuffCount <= 0)
        return GameManager::instance->Noti(Tr("DailyF_Noti_NoCount"));
    if (isAD) {
        SDKManager::instance->CallRewardAD(*this, "DailyPondBonus");
    } else {
        UseBuff(1);
    }
}

void DailyBuffPopup::StartReward() {
    UseBuff(kOfferTimes);
}

void DailyBuffPopup::UseBuff(int times) {
    GameManager& hub = *GameManager::instance;
    DailyRewardObj& obj = *hub.dailyRewardObj;
    // The other button may have been tapped while the gift was on its way.
    if (obj.isBuffDone || DataManager::instance->dailybuffCount <= 0) return;
    // Set before StartBuffAnim, which reads it for the total it counts up to. A prize of 300 taken
    // with the gift adds 600 to the 300 it already shows.
    hub.dailyBuffAmount = obj.myAmount * times;
    obj.StartBuffAnim();
    PopupHandler::instance->ClosePopup();
}

}  // namespace tavern
