#pragma once

#include "amount/big_amount.h"
#include "tables/content_tables.h"

namespace tavern {

// PENDING
class AchieveManager {
public:
    static void SetAchieve() {}
    static void AchieveAdd(Achieve, double /*count*/) {}
    static void AchieveAdd(Achieve, const BigAmount& /*count*/) {}
    static void CheckAchieve(Achieve) {}
    static inline int achieveNotiCount = 0;
    static inline bool isAllUpgrade = false;
};

}  // namespace tavern
