/*
 * Moves the main scene into a timed challenge run and back, and settles how the run ends.
 * StartHurdleScene leads to Begin, whose wipe covers the scene while the mode changes and then
 * starts two routines, one for the clock and one for the wall's life. A loss goes through
 * LoseAfter and a win through CallHurdleVictory; both reach EndHurdleScene, which restores the
 * normal mode before it shows the result. In the hub, isHurdle tells the mode, and
 * hurdleProceeding is set while a run is being opened or closed, which stops damage and recovery.
 */
#include "flow/hurdle_run.h"

#include <algorithm>

#include "defence/bg_animate.h"
#include "defence/enemy_generator.h"
#include "defence/hurdle_ingame_ui.h"
#include "defence/hurdle_main.h"
#include "flow/close_escape.h"
#include "flow/game_manager.h"
#include "flow/popup_host.h"
#include "flow/resoure_viewer.h"
#include "flow/speech_bubbles.h"
#include "flow/stage_hud.h"
#include "flow/stage_viewer.h"
#include "flow/ui_btn.h"
#include "rewards/get_reward_popup.h"
#include "rewards/store_achieve.h"
#include "state/data_manager.h"
#include "tables/sound_manager.h"
#include "widgets/scene_scroll.h"

namespace tavern {
namespace {

constexpr double kWipeSeconds = 0.55;
constexpr double kCoveredSeconds = 0.8;
constexpr float kSlideDistance = 220;
// hTime counts hundredths of a second, so each tick takes off 4 and waits 0.04 s: a limit of 30 s
// starts at 3000 and lasts 750 ticks.
constexpr int kHundredthsPerTick = 4;
constexpr double kTimeOverSeconds = 1.5;
constexpr double kLifeOverSeconds = 1;
// From a guest's feet to where its blow lands.
constexpr Vec2 kBlowOffset{-26, -34};

GameManager& Hub() {
    return *GameManager::instance;
}

void SlideIn(const std::vector<Node*>& parts, float offset) {
    for (Node* part : parts) {
        // The present x is taken as the place to end at, so the parts must be at rest when this is
        // called: one at 40 with an offset of -220 comes in from -180.
        const float rest = part->position.x;
        tween::MoveX(*part, rest, 0.5).From(rest + offset).SetDelay(0.2).SetEase(Ease::outBack);
    }
}

// Sends the guests and plays the music of the mode that the hub is now in.
void RestartField() {
    // isHurdle must already hold the new mode: TakeOverScene sets it well before Reveal gets here,
    // and Leave clears it first.
    GameManager& hub = Hub();
    hub.bgAnimate->SetNight(hub.isHurdle);
    EnemyGenerator::instance->Reset();
    DataManager::SetHunterStateChangeEvent();
    SoundManager::instance->Play(Audio::bgm, "BGM01");
}

void PayVictory() {
    GameManager& hub = Hub();
    DataManager& data = *DataManager::instance;
    data.hTicket = std::max(data.hTicket - 1, 0);
    // With hClearStage at 4, winning stage 5 is a first clear and leaves 5 cleared and 6 current;
    // winning stage 3 again changes neither and pays hClearReward.
    const bool isFirstClear = data.hCurrentStage == data.hClearStage + 1;
    if (isFirstClear) {
        hub.hurdleMain->isVictory = true;
        data.hClearStage = data.hCurrentStage++;
    }
    hub.getRewardPopup->OpenReward("Cash", isFirstClear ? data.hFirstClearReward : data.hClearReward,
                                   "Hurdle");
    if (isFirstClear) StoreAchieve::UnlockType(AchieveType::Defense);
}

}  // namespace

void HurdleRun::Begin() {
    constexpr float kTravel = widgets::kSceneScrollTravel;
    Node& scroll = widgets::SceneScroll(*Hub().screen.covers, "face/Zeze");
    widgets::BlockTouches(scroll);
    // The mode changes at 0.55 s, when the cover is in place; the field restarts at 1.35 s, still
    // behind it; the clock starts only at 1.9 s, once the cover has gone.
    tween::Sequence(*this)
        .Append(tween::MoveX(scroll, 0, kWipeSeconds).From(kTravel).SetEase(Ease::inQuad))
        .AppendCallback([this] { TakeOverScene(); })
        .AppendInterval(kCoveredSeconds)
        .AppendCallback([this] { Reveal(); })
        .Append(tween::MoveX(scroll, -kTravel, kWipeSeconds).SetEase(Ease::outQuad))
        .OnComplete([this, &scroll] {
            scroll.Destroy();
            // Cleared before the recovery starts, because that routine's loop ends as soon as it
            // finds the flag set.
            Hub().hurdleProceeding = false;
            RestartRoutine(_hTimer, HurdleTimer());
            RestartRoutine(_hLifeRecovery, SetLifeRecovery());
        });
}

void HurdleRun::TakeOverScene() {
    GameManager& hub = Hub();
    hub.closeEscape->Set(false);
    hub.isHurdle = true;
    DataManager::instance->RenewAttacks();
    if (hub.resoureViewer->isExpendMode()) hub.resoureViewer->SetExpend();
    hub.uibtn->SetHurdle(true);
    SubPageHandler::instance->ClosePopup();
    hub.speechBubbles->Hide();
    widgets::PlayUi("SkillOn");
    hub.StopFeverTimer();
}

void HurdleRun::Reveal() {
    GameManager& hub = Hub();
    const DataManager& data = *DataManager::instance;
    hub.hTime = static_cast<int>(data.hTimeLimit * 100);
    hub.hLifeValue = data.hLifeLimit;
    hub.hurdleIngameUI->FirstSet();
    RestartField();
    widgets::PlayUi("SkillOff");
    SlideIn(leftParts, -kSlideDistance);
    SlideIn(rightParts, kSlideDistance);
}

Routine HurdleRun::HurdleTimer() {
    GameManager& hub = Hub();
    while (hub.hTime > 0) {
        hub.hTime = std::max(hub.hTime - kHundredthsPerTick, 0);
        if (hub.hTime == 0) hub.hurdleIngameUI->TimeOver();
        hub.hurdleIngameUI->SetTime();
        co_await Seconds(kHundredthsPerTick / 100.0);
    }
    LoseAfter(kTimeOverSeconds);
}

Routine HurdleRun::SetLifeRecovery() {
    GameManager& hub = Hub();
    const DataManager& data = *DataManager::instance;
    while (!hub.hurdleProceeding) {
        if (hub.hLifeValue < data.hLifeLimit) {
            hub.hLifeValue = std::min(hub.hLifeValue + data.hLifeRecovery, data.hLifeLimit);
            hub.hurdleIngameUI->SetLife(true);
            hub.hurdleIngameUI->SetRecoverText();
        }
        co_await Seconds(1);
    }
}

void HurdleRun::LoseAfter(double seconds) {
    // The exchange sets the flag and tells whether it was set before. If time runs out in the
    // second after the last life is lost, the later call does nothing and only one defeat is
    // scheduled.
    if (std::exchange(Hub().hurdleProceeding, true)) return;
    Invoke(seconds, [] { Hub().EndHurdleScene(false); });
}

void HurdleRun::Leave() {
    GameManager& hub = Hub();
    _hTimer.Stop();
    _hLifeRecovery.Stop();
    hub.isHurdle = false;
    hub.uibtn->SetHurdle(false);
    hub.hurdleIngameUI->Done();
    SubPageHandler::instance->ClosePopup();
    hub.speechBubbles->Hide();

    DataManager::instance->RenewAttacks();
    RestartField();
    hub.stageHud->stageViewer->Set(true);
    hub.SetBaseFever();
    hub.StartFeverTimer();
}

void GameManager::StartHurdleScene() {
    hurdleProceeding = true;
    hurdleRun->Begin();
}

void GameManager::SetLifeDamage(Vec2 pos) {
    SoundManager::instance->Play(Audio::ingame, "Hitwood");
    // The blow is still heard while the run is opening or closing, but it costs no life.
    if (hurdleProceeding) return;

    hLifeValue -= EnemyGenerator::instance->allEnemyAtk;
    hurdleRun->lifeParticle->Emit(hurdleRun->lifeParticle->settings.burst, pos + kBlowOffset);
    if (hLifeValue <= 0) {
        hLifeValue = 0;
        hurdleRun->LoseAfter(kLifeOverSeconds);
    }
    hurdleIngameUI->SetLife(false);
}

void GameManager::CallHurdleVictory() {
    EndHurdleScene(true);
}

void GameManager::EndHurdleScene(bool isVictory) {
    hurdleProceeding = true;
    hurdleRun->Leave();
    HurdleResult(isVictory);
}

void GameManager::HurdleResult(bool isVictory) {
    if (isVictory) {
        PayVictory();
    } else {
        PopupHandler::instance->OpenPopup("HurdleDefeat");
    }
    // Cleared as soon as the result has been asked for, without waiting for the player to close
    // it.
    hurdleProceeding = false;
    SetHurdleNoti();
}

}  // namespace tavern
