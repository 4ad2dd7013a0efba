#pragma once

#include <string>

namespace tavern {

// The platform achievements that follow one counter and are reported together.
enum class AchieveType { Touch, Rebirth, PlayDay, ClearDay, CatchReward, Defense, Etc };

// Reports "achieve01" to "achieve62" to the games service while the player is signed in. One that the service
// has confirmed complete is noted in the save and never reported again.
class StoreAchieve {
public:
    StoreAchieve() = delete;

    // Adds the keys that the save lacks.
    static void SetDataAchieve();
    // Complete, or with `isIncrement` as far as `count` has come towards its target.
    static void Unlock(const std::string& achievementId, int count = 1, bool isIncrement = false);
    static void UnlockType(AchieveType type);
};

}  // namespace tavern
