/*
 * Shows rewards one at a time from a queue and pays each no more than once. OpenReward queues a
 * reward and shows it if the popup is free; ShowNext starts the motions and the count-up, then
 * pays and saves; OnTouch closes it, by a tap or at the end of the countdown, and goes on to the
 * next. CreditQueuedRewards can pay waiting rewards early, and the flag on each keeps ShowNext
 * from paying it again.
 */
#include "rewards/get_reward_popup.h"

#include "engine/render/particle_system.h"
#include "engine/tween.h"
#include "flow/game_manager.h"
#include "flow/popup_host.h"
#include "rewards/achieve_manager.h"
#include "state/data_manager.h"
#include "state/gold_string_changer.h"
#include "tables/economy_tables.h"
#include "tables/sound_manager.h"
#include "widgets/count_up.h"

namespace tavern {
namespace {

constexpr widgets::CountPace kCountPace{.steps = 8, .seconds = 0.03};
constexpr double kButtonDelay = 0.6;
constexpr int kCountdown = 5;
constexpr double kCountdownStepSeconds = 1.1;
constexpr double kStampSeconds = 0.35;
// From this achievement level on, the player has stayed long enough to be asked for a review.
constexpr int kReviewLevel = 11;

}  // namespace

void GetRewardPopup::OpenReward(const std::string& source) {
    OpenReward(GameManager::instance->popupName, GameManager::instance->popupAmount, source);
}

void GetRewardPopup::OpenReward(const std::string& kind, const BigAmount& amount, const std::string& source) {
    // A kind other than "Gold" and "Rebirth" is paid as cash, an unknown one included.
    const Kind paidIn = kind == "Gold" ? Kind::gold : kind == "Rebirth" ? Kind::rebirth : Kind::cash;
    _queue.push_back({.kind = paidIn, .amount = amount, .isHurdle = source == "Hurdle"});
    if (!IsOn()) ShowNext();
}

// The rewards stay in the queue after this, so they are still shown in their turn.
void GetRewardPopup::CreditQueuedRewards() {
    // By index, since whoever hears of a credit may queue another reward.
    for (size_t i = 0; i < _queue.size(); ++i) Credit(_queue[i]);
}

void GetRewardPopup::Credit(Reward& reward) {
    // The flag is set before the payment, so a call that comes back here during it pays nothing
    // more.
    if (std::exchange(reward.isCredited, true)) return;
    DataManager& data = *DataManager::instance;
    switch (reward.kind) {
        case Kind::gold: data.SetNowGold(data.nowGold() + reward.amount); break;
        case Kind::cash: data.GetCash(reward.amount.ToInt()); break;
        case Kind::rebirth:
            data.nowRebirthPoint += reward.amount.ToDouble();
            data.GetRebirth(0);
            AchieveManager::AchieveAdd(Achieve::accumulateRebirthPoint, reward.amount.ToDouble());
            break;
    }
}

void GetRewardPopup::ShowNext() {
    // Needs a queue that is not empty, which both callers see to. The copy stays for the motions
    // and OnTouch after the entry has left the queue.
    _shown = _queue.front();
    _queue.pop_front();

    btn->SetActive(false);
    baseTitle->SetActive(!_shown.isHurdle);
    hurdleTitle->SetActive(_shown.isHurdle);
    node().SetActive(true);
    GameManager::instance->SetPageState();
    SetIcon();
    if (_shown.isHurdle) StampHurdleTitle();
    PopIcon();
    StartRoutine(CountUpAndClose());

    // Paid once the popup is on, so a reward opened in answer to the payment waits in the queue.
    // The save comes after, to take the payment in.
    Credit(_shown);
    DataManager::instance->SetSaveData(true, true);
}

void GetRewardPopup::SetIcon() {
    const DataManager& data = *DataManager::instance;
    if (_shown.kind == Kind::gold) {
        icon->sprite = data.currentGoldB();
        particle->settings.sprites = {data.currentGold()};
    } else {
        icon->sprite = _shown.kind == Kind::rebirth ? "ui/lotus" : "ui/jade";
        particle->settings.sprites = {icon->sprite};
    }
    particle->settings.sprites.emplace_back("ui/star");
}

// The title shrinks from three times its size, and the sound and the shake wait until it lands
// after 0.35 seconds.
void GetRewardPopup::StampHurdleTitle() {
    tween::Sequence(*this)
        .Append(tween::Scale(*hurdleTitle, 1, kStampSeconds).From(3).SetEase(Ease::inCubic))
        .Join(tween::Fade(*hurdleTitle, 1, kStampSeconds).From(0).SetEase(Ease::inCubic))
        .AppendCallback([this] {
            SoundManager::instance->Play(Audio::product, "HurdleVictory");
            tween::Shake(*hurdleTitle, {8, 8}, 0.4);
        });
}

// A hurdle's prize starts from nothing and waits 0.3 seconds, so it grows out as the title lands.
// The effect then comes after 0.55 + 0.15 = 0.7 seconds, or 1 second for a hurdle.
void GetRewardPopup::PopIcon() {
    const auto settle = [this](float scale, double seconds) {
        return tween::Scale(*iconPos, scale, seconds).SetEase(Ease::inOutCubic);
    };
    const float from = _shown.isHurdle ? 0 : 0.3f;
    iconPos->scale = {from, from};
    tween::Sequence(*this)
        .AppendInterval(_shown.isHurdle ? 0.3 : 0)
        .Append(tween::Scale(*iconPos, 1.5f, 0.55).SetEase(Ease::outQuint))
        .Append(settle(0.85f, 0.15))
        .AppendCallback([this] { Effect(); })
        .Append(settle(1.05f, 0.1))
        .Append(settle(0.95f, 0.1))
        .Append(settle(1, 0.05));
}

void GetRewardPopup::Effect() {
    particle->Play();
    widgets::PlayUi("GetReward");
    widgets::PlayUi(_shown.kind == Kind::cash ? "GetJade" : "Product");
}

Routine GetRewardPopup::CountUpAndClose() {
    const auto show = [this](const BigAmount& amount) {
        amountText->SetText(GoldStringChanger::GetGoldString(amount));
    };
    show(0);
    co_await Seconds(kCountPace.seconds);
    co_await widgets::CountUp(BigAmount(), _shown.amount, kCountPace, show);
    co_await Seconds(kButtonDelay);
    btn->SetActive(true);
    // Counts from 5 down to 1 and closes after 5 x 1.1 = 5.5 seconds of real time, so a change in
    // the game's speed does not stretch it.
    for (int left = kCountdown; left > 0; --left) {
        btnCloseText->SetText(InReadingOrder({Tr("Btn_Close"), " ", Format("({0})", left)}));
        co_await RealSeconds(kCountdownStepSeconds);
    }
    OnTouch();
}

// The dim takes taps during the count-up too, so a reward can be closed before its amount is fully
// shown; ShowNext has paid it by then.
void GetRewardPopup::OnTouch() {
    if (!IsOn()) return;
    GameManager& hub = *GameManager::instance;
    const DataManager& data = *DataManager::instance;
    if (data.achieveLv >= kReviewLevel && !data.isRequestReview) hub.OpenReveiwPopup();

    // ShowNext overwrites _shown, and the hurdle steps at the end still need the reward that was
    // closed.
    const Reward closed = _shown;
    // A sequence left running could still fire Effect for a reward that is already closed.
    tween::Kill(*this);
    node().SetActive(false);
    hub.SetPageState();
    if (!_queue.empty()) ShowNext();
    if (closed.isHurdle) {
        SubPageHandler::instance->OpenPopup("HurdleMain");
        // The amount alone tells the hub whether this was the first reward.
        hub.CheckHurdle(closed.amount == BaseData::Get("HurdleFirstReward"));
    }
}

}  // namespace tavern
