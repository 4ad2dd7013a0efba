#pragma once

#include <string>

namespace tavern {

enum class AchieveType { Touch, Rebirth, PlayDay, ClearDay, CatchReward, Defense, Etc };

// PENDING
class StoreAchieve {
public:
    static void SetDataAchieve() {}
    static void Unlock(const std::string& /*achievementId*/) {}
    static void UnlockType(AchieveType) {}
};

}  // namespace tavern
