#pragma once

#include <map>
#include <string>
#include <utility>
#include <vector>

#include "amount/big_amount.h"
#include "defence/enemy_info.h"
#include "engine/pool.h"

namespace tavern {

class Enemy;

// Works out the wave of the day, or of the challenge being played, and sends its guests one at a time.
class EnemyGenerator : public Singleton<EnemyGenerator> {
public:
    explicit EnemyGenerator(Node& actors);

    // Starts a new wave. Whoever is left of the last one goes without being counted.
    void Reset();
    // A guest's appetite after `stage` days of growth, as text.
    std::string GetCurrentSub(int stage) const;

    // The guests who are still to be served, in the order they came.
    const std::vector<Enemy*>& enemyList() const { return _enemyList; }
    // A guest calls the first when it is served or removed, and the second when it is out of sight.
    void Forget(Enemy& enemy) { std::erase(_enemyList, &enemy); }
    void Release(Enemy& enemy);

    // The growth of appetite from one day to the next.
    const double enemyHpIncrease;
    // Of each ordinary guest of this wave.
    BigAmount allEnemyHp;
    // The life that one blow takes in a challenge.
    BigAmount allEnemyAtk;

private:
    struct Wave {
        int size = 0;
        // Between two guests, without fever.
        double interval = 0;
        int firstKind = 0;
        EnemyRank lastRank = EnemyRank::guest;
        int lastHpMultiple = 1;
    };

    BigAmount Grown(const char* constant, int steps) const;
    Wave PlanDay();
    Wave PlanChallenge();
    Routine EnemyGene(Wave wave);
    void Send(int kind, EnemyRank rank, int lane, const BigAmount& hp);

    Pool<Enemy> _pool;
    std::vector<Enemy*> _enemyList;
    // Made when first needed, so that start-up reads none of the guests' pictures.
    std::map<std::pair<int, EnemyRank>, EnemyInfo> _enemyInfos;
    RoutineHandle _spawning;
};

}  // namespace tavern
