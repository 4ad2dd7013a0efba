/*
 * Shows one prize of a throw as a bubble that rises, counts up its amount and can be buffed. The
 * page reuses the bubbles: TurnOn resets one and starts its rise, and a tap opens the buff popup,
 * which calls StartBuffAnim. What is counted here is for show; the page does the crediting.
 */
#include "rewards/daily_reward_obj.h"

#include "engine/render/particle_system.h"
#include "engine/tween.h"
#include "flow/game_manager.h"
#include "flow/popup_host.h"
#include "state/data_manager.h"
#include "state/gold_string_changer.h"
#include "tables/sound_manager.h"
#include "widgets/count_up.h"

namespace tavern {
namespace {

constexpr int kAmountSteps = 10;
constexpr int kBuffSteps = 20;

void PlayChime() {
    SoundManager::instance->Play(Audio::get, "Upgrade");
}

}  // namespace

void DailyRewardObj::Awake() {
    // Recorded before a tween moves the node, as TurnOn needs it as the place to rise to.
    _rest = node().position;
    // The bubbles draw on one shared count of buffs, so spending one may have to clear the mark on
    // the others.
    DataManager::dailyBuffEvent.Subscribe(*this, [this] { CheckBuff(); });
}

void DailyRewardObj::OnDisable() {
    tween::Kill(*this);
}

void DailyRewardObj::TurnOn(const DailyPrize& prize, Vec2 from, double delay) {
    rewardType = prize.rewardType;
    myAmount = prize.amount;
    // Must come before CheckBuff, which would otherwise keep the mark hidden on a bubble buffed in
    // an earlier throw.
    isBuffDone = false;
    circle->SetActive(false);
    cover->alpha = 0;
    icon->sprite = DailyPrizeIcon(rewardType);
    amount->node().SetActive(false);
    CheckBuff();
    node().SetActive(true);
    particle->Play();

    tween::Sequence(*this)
        .Append(tween::Move(node(), _rest, 0.5).From(from).SetEase(Ease::outBack))
        .Join(tween::Scale(node(), 1, 0.5).From(0).SetEase(Ease::outBack, 3))
        .Insert(delay, tween::Scale(amount->node(), 1, 0.3).From(2.5f).SetEase(Ease::outBack))
        .InsertCallback(delay, [this] {
            amount->node().SetActive(true);
            CountUp(0, myAmount, kAmountSteps);
            PlayChime();
        });
}

void DailyRewardObj::CountUp(const BigAmount& from, const BigAmount& to, int steps) {
    // One handle serves both the first count and the buffed one, so a new count replaces the old
    // and they do not both write to the label.
    RestartRoutine(_count, widgets::CountUp(from, to, {.steps = steps}, [this](const BigAmount& value) {
                       amount->SetText(GoldStringChanger::GetGoldString(value));
                   }));
}

void DailyRewardObj::CheckBuff() {
    tween::Kill(*powder);
    notiIcon->SetActive(!isBuffDone && DataManager::instance->dailybuffCount > 0);
    if (notiIcon->activeSelf()) tween::Scale(*powder, 1, 0.2).From(0).SetDelay(1.2).SetEase(Ease::outBack);
}

void DailyRewardObj::CallBuffPopup() {
    widgets::PlayUi("Btn");
    if (isBuffDone) return GameManager::instance->Noti(Tr("DailyF_Noti_Already"));
    // Set before the popup opens, since its OnEnable reads the prize from here.
    GameManager::instance->dailyRewardObj = this;
    PopupHandler::instance->OpenPopup("DiailyBuff");
}

void DailyRewardObj::StartBuffAnim() {
    // Set ahead of the event, because CheckBuff reads it to take the mark off this bubble.
    isBuffDone = true;
    DataManager::instance->DailyBuffEventStart();
    // A prize of 300 with a buff of 600 counts on to 900. `myAmount` itself keeps the plain
    // amount.
    const BigAmount total = myAmount + GameManager::instance->dailyBuffAmount;

    // A rise that is still under way would count the plain amount over the buffed one.
    tween::Complete(*this);
    node().BringToFront();
    // The bubble shrinks until 0.3 seconds, when the count starts, grows until 0.9, bursts there,
    // and settles from 1.2 to 1.6. The cover runs alongside at fixed times, fading in from 0.5 to
    // 1.0 and out from 1.3 to 2.3.
    tween::Sequence(*this)
        .Append(tween::Scale(node(), 0.5f, 0.3).SetEase(Ease::outCubic))
        .AppendCallback([this, total] {
            widgets::PlayUi("FeverOn");
            CountUp(myAmount, total, kBuffSteps);
        })
        .Append(tween::Scale(node(), 2, 0.6).SetEase(Ease::inOutCubic))
        .AppendCallback([this] {
            circle->SetActive(true);
            particle->Play();
        })
        .AppendInterval(0.3)
        .AppendCallback(PlayChime)
        .Append(tween::Scale(node(), 1, 0.4).SetEase(Ease::outBounce))
        .Insert(0.5, tween::Fade(*cover, 1, 0.5))
        .Insert(1.3, tween::Fade(*cover, 0, 1).SetEase(Ease::inQuad));
}

}  // namespace tavern
