/*
 * Runs the flying gift: a routine waits, chooses gold or jade, and shows the object, after which a
 * banner sequence collects the gift by itself unless it is stopped. The kind is kept in the hub's
 * isAdRewardGold, which FlyingGift::Current reads to work out the amount. Both ways of spawning
 * restart the same _rewardTimer.
 */
#include "flow/bonus_object.h"

#include "engine/random.h"
#include "flow/game_manager.h"
#include "rewards/achieve_manager.h"
#include "rewards/get_reward_popup.h"
#include "state/data_manager.h"
#include "tables/economy_tables.h"
#include "widgets/basics.h"

namespace tavern {
namespace {

constexpr int kWaitSpread = 10;
constexpr double kJadeChance = 0.043;
constexpr int kIncomeOfNoFacilities = 5;

constexpr double kChimeDelay = 0.5;
constexpr double kCatchSeconds = 6.5;
constexpr float kBannerShown = -20;

}  // namespace

void GameManager::SpawnRewardObj() {
    RestartRoutine(_rewardTimer, bonusFlight->RewardTimer());
}

void GameManager::NewSpawnRewardObj() {
    RestartRoutine(_rewardTimer, bonusFlight->RewardTimerImmediately());
}

void GameManager::OffRewardAutoAnim() {
    bonusFlight->OffRewardAutoAnim();
}

FlyingGift FlyingGift::Current() {
    if (!GameManager::instance->isAdRewardGold) return {.isGold = false, .amount = BaseData::Get("ADP_Cash")};
    const BigAmount& income = DataManager::instance->incGold;
    // Gold is worth the current income times ADP_GoldTime, worked out when asked, so income gained
    // while the gift flies counts. An income of zero is replaced by 5 to keep the gift from being
    // empty.
    return {.amount = (income.IsZero() ? kIncomeOfNoFacilities : income) * BaseData::Get("ADP_GoldTime")};
}

Routine BonusFlight::RewardTimer() {
    GameManager& hub = *GameManager::instance;
    // The upgrades set the wait, and the hub starts before they are applied.
    co_await Until([] { return DataManager::instance->isSetOn; });
    // Waits at least once, and draws a new wait for as long as rewards are switched off.
    do {
        co_await Seconds(Chance().Int(hub.rewardAppearTime, hub.rewardAppearTime + kWaitSpread));
    } while (!hub.isRewardOn);
    // Without isRewardCash it is gold whatever the draw. With it, a draw of 0.02 gives jade and
    // one of 0.5 gives gold.
    hub.isAdRewardGold = !hub.isRewardCash || Chance().Value() >= kJadeChance;
    co_await Appear();
    OnRewardAutoAnim();
}

Routine BonusFlight::RewardTimerImmediately() {
    GameManager& hub = *GameManager::instance;
    co_await Seconds(1);
    // Holds for the direct path only; if rewards are off, RewardTimer draws the kind again after
    // its own wait.
    hub.isAdRewardGold = true;
    if (hub.isRewardOn) {
        co_await Appear();
    } else {
        co_await RewardTimer();
    }
}

Routine BonusFlight::Appear() {
    // Set before the object is activated, so that it does not show for a moment where the last
    // flight left it.
    rewardObj->position = rewardPos;
    rewardObj->SetActive(true);
    co_await Seconds(kChimeDelay);
    widgets::PlayUi("RewardAppear");
}

void BonusFlight::OnRewardAutoAnim() {
    _banner = tween::Sequence(*this)
                  .AppendInterval(kCatchSeconds)
                  .AppendCallback([this] {
                      rewardAutoAnim->SetActive(true);
                      widgets::PlayUi("SkillOn");
                  })
                  .Append(tween::MoveX(*rewardAutoAnim, kBannerShown, 0.5).SetEase(Ease::outBack))
                  .AppendInterval(0.5)
                  .OnComplete([this] {
                      GetReward();
                      OffRewardAutoAnim();
                  });
}

void BonusFlight::OffRewardAutoAnim() {
    widgets::PlayUi("SkillOff");
    _banner.Kill();
    // A tween of its own, outside _banner, so the kill above does not stop the banner from sliding
    // away. It is deactivated only once it has left.
    tween::MoveX(*rewardAutoAnim, kBannerAway, 0.3).SetEase(Ease::inCubic).OnComplete([this] {
        rewardAutoAnim->SetActive(false);
    });
}

void BonusFlight::GetReward() {
    GameManager& hub = *GameManager::instance;
    // Read once, so the kind and the amount below describe the same gift.
    const FlyingGift gift = FlyingGift::Current();
    AchieveManager::AchieveAdd(Achieve::touchRewardAd, 1.0);
    AchieveManager::AchieveAdd(Achieve::watchRewardAd, 1.0);
    // The power-saving screen reads these when it hears of the gift.
    hub.popupName = gift.Kind();
    hub.popupAmount = gift.amount * hub.adRewardMultiple;
    DataManager::RewardAdEventStart();
    hub.getRewardPopup->OpenReward("RewardAD_Auto");
}

}  // namespace tavern
