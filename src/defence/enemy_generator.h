#pragma once

#include "amount/big_amount.h"
#include "engine/node.h"

namespace tavern {

// PENDING
class EnemyGenerator : public Singleton<EnemyGenerator> {
public:
    void Reset() {}
    BigAmount allEnemyAtk;
};

}  // namespace tavern
