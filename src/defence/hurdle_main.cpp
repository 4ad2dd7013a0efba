/*
 * Drives the challenge screen, where the player picks a stage and starts it by hand or has it
 * cleared automatically. The chosen stage lives in DataManager as hCurrentStage, and SetStage
 * redraws everything that depends on it. Both start buttons lead through OnStart, which goes on to
 * StartGamePlay with a ticket in hand, or asks for a rewarded ad that StartReward turns into a
 * ticket. Ticket icons are drawn from a count of their own, _shownTickets, which may run ahead of
 * the real one.
 */
#include "defence/hurdle_main.h"

#include "flow/close_escape.h"
#include "flow/game_manager.h"
#include "flow/popup_host.h"
#include "services/sdk_manager.h"
#include "state/calculator.h"
#include "state/data_manager.h"
#include "state/gold_string_changer.h"
#include "tables/sound_manager.h"

namespace tavern {
namespace {

constexpr Color kFirstColor = Color::Hex(0x7a4fc9);
constexpr Color kRetryColor = theme::kRow;

DataManager& Data() {
    return *DataManager::instance;
}

// True for the first stage not yet won. With hClearStage at 7 that is stage 8, which pays the
// first-clear reward and cannot be cleared automatically.
bool IsNextStage() {
    return Data().hCurrentStage == Data().hClearStage + 1;
}

Tween Drop(Node& node) {
    return tween::MoveY(node, 0, 0.35).From(-10).SetEase(Ease::outBounce);
}

void SetTicket(Node& icon, bool isOn, bool atOnce) {
    // An icon still shrinking would switch itself off at the end, even if it had been turned on
    // again meanwhile.
    tween::Kill(icon);
    if (atOnce) {
        icon.scale = {1, 1};
        icon.SetActive(isOn);
    } else if (isOn) {
        icon.SetActive(true);
        tween::Scale(icon, 1, 0.5).From(0).SetEase(Ease::outBack, 5);
    } else {
        tween::Scale(icon, 0, 0.25).From(1).SetEase(Ease::inBack).OnComplete([&icon] {
            icon.SetActive(false);
        });
    }
}

}  // namespace

void HurdleRewardView::Show() const {
    name->SetText(Tr(IsNextStage() ? "Hurdle_Reward1" : "Hurdle_Reward2"));
    const int jade = IsNextStage() ? Data().hFirstClearReward : Data().hClearReward;
    amount->SetText(InReadingOrder({"+", " ", std::to_string(jade)}));
}

void HurdleMain::Awake() {
    Data().hCurrentStage = Data().hClearStage + 1;
    DataChangeEvent.Subscribe(*this, [this](int index) {
        Calculator::HurdleCalc(index);
        SetValue();
    });
}

void HurdleMain::OnEnable() {
    // Drawn at once from the real count, which also puts back an icon that OnStart took away for a
    // run that did not spend its ticket.
    TicketRenewal(true);
    if (!Data().isGetHurdleDailyReward) PopupHandler::instance->OpenPopup("HurdleBonus");
    OnDataChangeEvent(kAllValues);
    SetStage(false);
    PlayEntrance();
}

void HurdleMain::PlayEntrance() {
    constexpr double kStagger = 0.05;
    _entrance.Kill();
    _entrance = tween::Sequence(*this)
                    .Append(tween::MoveY(*middleT, 0, 0.3).From(60).SetEase(Ease::outCubic))
                    .Join(tween::Scale(*middleT, 1, 0.4).From(0.95f).SetEase(Ease::outCubic));
    // The buttons follow one another 0.05 seconds apart, the first at 0.05 and the second at 0.1.
    for (int place = 1; Node * button : buttons) {
        _entrance.Insert(kStagger * place++, tween::Scale(*button, 1, 0.5).From(0).SetEase(Ease::outBack));
    }
    idleParticle->Play();
}

void HurdleMain::OnTouch(bool isAfter) {
    widgets::PlayUi("Btn");
    // The choice stays between 1 and hClearStage + 1; a step past either end only shakes the stage
    // display.
    if (isAfter ? IsNextStage() : Data().hCurrentStage == 1) return NoStageMotion();
    Data().hCurrentStage += isAfter ? 1 : -1;
    SetStage(true);
}

void HurdleMain::NoStageMotion() {
    // Finishes the motion under way first, so that two of them never pull at stageT together.
    _stageMotion.Complete();
    stageT->position.x = 10;
    _stageMotion = tween::Sequence(*this);
    for (const float x : {-10, 9, -8, 6, -4, 1, 0}) {
        _stageMotion.Append(tween::MoveX(*stageT, x, 0.06).SetEase(Ease::inOutCubic));
    }
}

void HurdleMain::SetStage(bool isAnim) {
    const bool isNext = IsNextStage();
    // A number pop still running would later write its own stage over the one set here.
    _stagePop.Complete();
    stageNum->SetText(std::to_string(Data().hCurrentStage));
    stageNum->color = isNext ? theme::kLantern : theme::kMuted;
    stageBg->color = isNext ? kFirstColor : kRetryColor;
    reward.Show();
    autoBtn->SetAvailable(!isNext);
    // The flag is cleared even when another stage is chosen, so a victory is celebrated once at
    // most. This stands before the return below because OnEnable, which passes false, must be able
    // to show it too.
    if (std::exchange(isVictory, false) && isNext) PopStageNumber();
    if (!isAnim) return;

    _stageMotion.Complete();
    _stageMotion = tween::Sequence(*this).Append(Drop(*stageT));
    if (isNext) _stageMotion.Insert(0.05, Drop(*rewardT));
}

void HurdleMain::PopStageNumber() {
    const int stage = Data().hCurrentStage;
    // The label goes back to the stage just won, grows for 0.4 seconds, and changes to the new
    // number at its largest before it bounces back.
    stageNum->SetText(std::to_string(stage - 1));
    _stagePop = tween::Sequence(*this)
                    .Append(tween::Scale(stageNum->node(), 2.5f, 0.4).From(1).SetEase(Ease::outCubic))
                    .AppendCallback([this, stage] { stageNum->SetText(std::to_string(stage)); })
                    .Append(tween::Scale(stageNum->node(), 1, 0.8).SetEase(Ease::outBounce));
}

void HurdleMain::SetValue() const {
    lifeText->SetText(GoldStringChanger::GetGoldString(Data().hLifeLimit));
    atkText->SetText(GoldStringChanger::GetGoldString(Data().GetGuardianAllAtk()));
}

void HurdleMain::TicketRenewal(bool isFirst) {
    ShowTickets(Data().hTicket, isFirst);
    SetBtn();
}

void HurdleMain::ShowTickets(int count, bool isFirst) {
    for (int slot = 0; Node * icon : tickets) {
        const bool isOn = slot < count;
        // Without isFirst only the slots that differ are animated: going from 3 shown to 2 touches
        // slot 2 alone.
        if (isFirst || isOn != (slot < _shownTickets)) SetTicket(*icon, isOn, isFirst);
        ++slot;
    }
    _shownTickets = count;
}

void HurdleMain::SetBtn() const {
    // The gift marks that a start will call for an ad: no ticket is left, but ads are.
    const bool isGift = Data().hTicket <= 0 && Data().hAdCount > 0;
    startBtn->icon->sprite = autoBtn->icon->sprite = isGift ? "ui/gift" : "ui/ticket";
}

void HurdleMain::OnAuto() {
    if (!IsNextStage()) return OnStart(true);
    NoStageMotion();
    GameManager::instance->Noti(Tr("Hurdle_Noti_NoClear"));
}

void HurdleMain::OnStart(bool isAuto) {
    // Remembered because an ad answers later, when StartReward and StartGamePlay still have to
    // know which button was pressed.
    _isAuto = isAuto;
    widgets::PlayUi("Btn");
    if (Data().hTicket > 0) {
        // The ticket only seems to go: it is spent when the run is won.
        ShowTickets(Data().hTicket - 1, false);
        StartGamePlay();
    } else if (Data().hAdCount > 0) {
        SDKManager::instance->CallRewardAD(*this, "Hurdle");
    } else {
        GameManager::instance->Noti(Tr("Hurdle_Noti_NoTicket"));
    }
}

void HurdleMain::StartReward() {
    --Data().hAdCount;
    // The ticket just earned is kept and shown, but no run starts, since an automatic clear needs
    // a stage already won.
    ++Data().hTicket;
    // The gift takes a moment, in which the player may have turned to a stage that was never won.
    if (_isAuto && IsNextStage()) return TicketRenewal(false);
    StartGamePlay();
}

void HurdleMain::StartGamePlay() {
    GameManager& hub = *GameManager::instance;
    SDKManager::instance->LogEvent("Hurdle");
    if (_isAuto) {
        // An automatic clear goes straight to the result as a win, without entering the battle
        // scene.
        hub.HurdleResult(true);
    } else {
        hub.closeEscape->Set(true);
        idleParticle->Stop();
        startParticle->Play();
        SoundManager::instance->Play(Audio::get, "HurdleStart");
        hub.StartHurdleScene();
    }
    // The counts may have changed since the buttons were last drawn, as after an ad.
    SetBtn();
}

}  // namespace tavern
