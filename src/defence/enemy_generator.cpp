/*
 * Plans a wave and sends it out guest by guest. Reset clears the field, lets PlanDay or
 * PlanChallenge fix size, pace, kinds and appetite, tells the hub the totals and starts the
 * EnemyGene routine. The plans also set allEnemyHp, which the gauge and every later Send read, so
 * it must hold still while a wave runs. The hub's isHurdle has to be right before Reset is called.
 */
#include "defence/enemy_generator.h"

#include <algorithm>
#include <array>

#include "defence/battlefield.h"
#include "defence/enemy.h"
#include "flow/game_manager.h"
#include "state/calculator.h"
#include "state/data_manager.h"
#include "state/gold_string_changer.h"
#include "tables/economy_tables.h"

namespace tavern {
namespace {

constexpr int kDaysPerSubBoss = 5;
constexpr float kGuestsPerDay = 0.3f;
constexpr int kFullWaveSpread = 3;
constexpr int kLeastHp = 10;

constexpr int kChallengeBaseGuests = 40;
constexpr int kChallengeExtraGuests = 20;
constexpr int kChallengeBaseSteps = 90;
constexpr int kStepsPerChallenge = 20;
constexpr int kChallengeLeastSteps = 110;

// Each brings one more kind of guest, and all those before it.
constexpr std::array kKindUpgrades{"U_A0012", "U_A0014", "U_A0015", "U_A0017", "U_A0018",
                                   "U_A0019", "U_A0020", "U_A0021", "U_A0022"};

// The last open upgrade decides, whatever is closed before it. None open gives 1 kind, all nine
// give 10, which is as many as each half of the kinds table holds.
int KindCount() {
    int count = static_cast<int>(kKindUpgrades.size());
    while (count > 0 && !DataManager::instance->IsUpgradeOpen(kKindUpgrades[count - 1])) --count;
    return count + 1;
}

BigAmount Weakened(const BigAmount& hp) {
    return hp - hp * DataManager::instance->rebirthEnemyWeekMulty;
}

// A wave that was interrupted goes on with the guests it had left.
int DayWaveSize(const DataManager& data) {
    const int grown =
        BaseData::Get("MinEnemy") + static_cast<int>(static_cast<float>(data.stageNum) * kGuestsPerDay);
    const int size = data.enemyCount > 0 ? data.enemyCount : grown;
    const int most = BaseData::Get("MaxEnemy");
    // At or above the maximum the size is drawn afresh: a maximum of 40 gives 37 to 43. Otherwise
    // it is used as it is, but is at least 1, since PlanDay divides by it.
    return std::max(1, size < most ? size : most + Chance().Int(-kFullWaveSpread, kFullWaveSpread + 1));
}

// Draws until the lane differs, so there must be at least two. Lanes count from 1, which is why a
// previous lane of 0 allows any of them.
int AnotherLane(int previous) {
    int lane = previous;
    while (lane == previous) lane = Chance().Int(1, field::kLaneCount + 1);
    return lane;
}

}  // namespace

// The table holds thousandths: 1150 would mean growth by 1.15 a step. The pool keeps a reference
// to `actors`, which must outlive it.
EnemyGenerator::EnemyGenerator(Node& actors)
    : enemyHpIncrease(BaseData::Get("EnemyHpIncrease") / 1000.0),
      _pool([&actors]() -> Enemy& { return Enemy::Build(actors); }) {}

void EnemyGenerator::Reset() {
    while (!_enemyList.empty()) _enemyList.back()->Suicide();

    GameManager& hub = *GameManager::instance;
    const Wave wave = hub.isHurdle ? PlanChallenge() : PlanDay();
    hub.SetEnemyCount(wave.size);
    // The last guest counts as several: 30 guests with a last multiple of 20 make 49 appetites.
    hub.SetHpGauge(allEnemyHp * (wave.size - 1 + wave.lastHpMultiple));
    RestartRoutine(_spawning, EnemyGene(wave));
}

std::string EnemyGenerator::GetCurrentSub(int stage) const {
    return GoldStringChanger::GetGoldString(Grown("EnemyHp", stage));
}

void EnemyGenerator::Release(Enemy& enemy) {
    _pool.Release(enemy);
}

// Compound growth: a base of 100 at 1.1 a step is 121 after two steps, and zero steps give the
// base itself.
BigAmount EnemyGenerator::Grown(const char* constant, int steps) const {
    return Capped(Calculator::Pow(enemyHpIncrease, steps) * BaseData::Get(constant));
}

EnemyGenerator::Wave EnemyGenerator::PlanDay() {
    const DataManager& data = *DataManager::instance;
    Wave wave{.size = DayWaveSize(data)};
    wave.interval = static_cast<double>(BaseData::Get("StageTime")) / wave.size;

    // Day 12 with 4 days taken off grows 7 steps; the floor of 1 keeps an early day from going
    // below zero steps.
    BigAmount hp = Grown("EnemyHp", std::max(data.stageNum - data.rebirthEnemyWeekSub.ToInt(), 1) - 1);
    if (data.stageNum % kDaysPerSubBoss == 0) {
        const bool isBossDay = data.stageNum % kDaysPerBoss == 0;
        wave.lastRank = isBossDay ? EnemyRank::boss : EnemyRank::subBoss;
        wave.lastHpMultiple = BaseData::Get(isBossDay ? "BossHp" : "SubBossHp");
        // Raises the appetite of the whole wave; the last guest's own multiple comes on top when
        // it is sent.
        hp *= BaseData::Get(isBossDay ? "BossBonus" : "SubBossBonus") / 100.0;
    }
    allEnemyHp = std::max(Weakened(hp), BigAmount(kLeastHp));
    return wave;
}

EnemyGenerator::Wave EnemyGenerator::PlanChallenge() {
    const DataManager& data = *DataManager::instance;
    const auto steps = [&data](const BigAmount& takenOff) {
        const int full = kChallengeBaseSteps + kStepsPerChallenge * data.hCurrentStage;
        // Challenge 3 gives 90 + 60 = 150 steps. Taking off 15 leaves 135, taking off 60 stops at
        // 110.
        return std::max(full - takenOff.ToInt(), kChallengeLeastSteps);
    };
    allEnemyHp = Weakened(Grown("EnemyHp", steps(data.rebirthEnemyWeekSub)));
    allEnemyAtk = Grown("EnemyATK", steps(data.hEnemyAtkSub));

    const int size = std::min(data.hCurrentStage + kChallengeBaseGuests,
                              BaseData::Get("MaxEnemy") + kChallengeExtraGuests);
    return {
        .size = size,
        .interval = static_cast<double>(BaseData::Get("HurdleStageTime")) / (size + kChallengeExtraGuests),
        .firstKind = EnemyInfo::kKindsPerMode};
}

// The wave is taken by value because the routine lives on after Reset has returned. Fever is read
// anew for each wait, so a change counts from the next gap.
Routine EnemyGenerator::EnemyGene(Wave wave) {
    const int endKind = wave.firstKind + KindCount();
    int lane = 0;
    for (int left = wave.size; left > 1; --left) {
        lane = AnotherLane(lane);
        Send(Chance().Int(wave.firstKind, endKind), EnemyRank::guest, lane, allEnemyHp);
        co_await Seconds(wave.interval / DataManager::instance->feverSpeed);
    }
    lane = wave.lastRank == EnemyRank::guest ? AnotherLane(lane) : field::kBossLane;
    Send(Chance().Int(wave.firstKind, endKind), wave.lastRank, lane, allEnemyHp * wave.lastHpMultiple);
}

void EnemyGenerator::Send(int kind, EnemyRank rank, int lane, const BigAmount& hp) {
    Enemy& enemy = _pool.Take();
    _enemyList.push_back(&enemy);
    // Builds the info only for a new pair of kind and rank. Map entries do not move, so the
    // pointer the guest keeps stays valid as others are added.
    enemy.Enter(_enemyInfos.try_emplace({kind, rank}, kind, rank).first->second, lane, hp);
}

}  // namespace tavern
