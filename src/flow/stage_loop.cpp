// What the guests report to the hub, and the step from one day to the next.

#include <algorithm>

#include "defence/enemy_generator.h"
#include "defence/hit_effects.h"
#include "defence/hurdle_ingame_ui.h"
#include "defence/result_anim.h"
#include "flow/fever_meter.h"
#include "flow/game_manager.h"
#include "flow/stage_hud.h"
#include "flow/stage_viewer.h"
#include "state/data_manager.h"

namespace tavern {
namespace {

constexpr double kClearSeconds = 0.7;
constexpr double kHurdleVictorySeconds = 1.2;
constexpr int kDaysPerBossBanner = 5;
constexpr int kDaysPerBackup = 10;

// A reference to the counter of the running mode, so callers can both read it and write it.
int& GuestsLeft(bool isHurdle) {
    return isHurdle ? DataManager::instance->hEnemyCount : DataManager::instance->enemyCount;
}

}  // namespace

void GameManager::SetEnemyCount(int num) {
    GuestsLeft(isHurdle) = num;
    stageHud->ShowGuestsLeft(num);
}

// In a challenge nowRealHp starts at the full value and SetDamage brings it down. On an ordinary
// day it starts at 0 and climbs towards maxHp.
void GameManager::SetHpGauge(const BigAmount& value) {
    maxHp = value;
    if (isHurdle) {
        nowRealHp = value;
        hurdleIngameUI->SetEnemyLife(true);
    } else {
        nowRealHp = 0;
        stageHud->EmptyGauge();
    }
}

// The list holds plain pointers, so a guest has to be taken off before its node is destroyed.
void GameManager::SetAliveEnemy(bool isOn, Node& enemy) {
    if (isOn) {
        AliveEnemy.push_back(&enemy);
    } else {
        std::erase(AliveEnemy, &enemy);
    }
}

void GameManager::SetDamage(const BigAmount& realDamage) {
    if (isHurdle) {
        // A hit larger than what is left stops at zero: 30 less a hit of 50 gives 0, not -20.
        nowRealHp = std::max(nowRealHp - realDamage, BigAmount());
        hurdleIngameUI->SetEnemyLife(false);
    } else {
        nowRealHp += realDamage;
        stageHud->ShowServed(nowRealHp, maxHp);
    }
}

void GameManager::DamageEffect(int index, const Node& guest, const std::string& chaName, bool isDead,
                               bool isBoss, const BigAmount& atk) {
    if (!DataManager::instance->isOffIngameEffect)
        hitEffects->Play(index, guest.position, chaName, isBoss, guest, atk);
    if (isFeverOn && isDead && !isHurdle) feverMeter->AddKill(index);
}

void GameManager::EnemyCheck() {
    // One guest goes with each call, and the wave ends on the call that brings the count to
    // exactly 0.
    SetEnemyCount(GuestsLeft(isHurdle) - 1);
    if (GuestsLeft(isHurdle) != 0) return;
    if (!isHurdle) return Clear();

    nowRealHp = 0;
    hurdleIngameUI->SetEnemyLife(false);
    if (hurdleProceeding) return;
    // Set until the victory has been dealt with, so another arrival at zero cannot schedule it
    // twice.
    hurdleProceeding = true;
    Invoke(kHurdleVictorySeconds, [this] { CallHurdleVictory(); });
}

void GameManager::Clear() {
    if (clearProceeding) return;
    clearProceeding = true;
    StartRoutine(ClearRestart());
}

Routine GameManager::ClearRestart() {
    DataManager& data = *DataManager::instance;
    co_await Seconds(kClearSeconds / data.feverSpeed);

    // Kept from before data.Clear(), so a celebration put off until a challenge ends still names
    // the day that was cleared.
    const int cleared = data.stageNum;
    const auto celebrate = [this, cleared] {
        resultScript->StartAnim(cleared % kDaysPerBossBanner == 0);
        CheckDialog(std::to_string(cleared), 0, nullptr, nullptr, {});
    };
    // A challenge that began during the wait has the field. The day counts at once, while its banner and its
    // story wait for the end of the run, which also sends the next wave.
    const auto isFieldFree = [this] { return !isHurdle && !hurdleProceeding; };
    const bool celebratesNow = isFieldFree();

    if (celebratesNow) celebrate();
    data.Clear();
    stageHud->stageViewer->Set(false);
    if (celebratesNow) EnemyGenerator::instance->Reset();
    // Matches day numbers such as 11 and 21, read after data.Clear().
    if (data.stageNum % kDaysPerBackup == 1) data.SetSaveData(true, true);
    // Given back before the wait below, so the end of another day can start its own routine while
    // this celebration is still pending.
    clearProceeding = false;
    if (celebratesNow) co_return;

    co_await Until(isFieldFree);
    celebrate();
}

}  // namespace tavern
