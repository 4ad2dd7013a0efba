#pragma once

#include <array>
#include <span>
#include <vector>

#include "amount/big_amount.h"
#include "engine/component.h"
#include "tables/content_tables.h"

namespace tavern {

// Keeps the lifetime counters and notices when one reaches a tier of its ladder.
class AchieveManager : public Singleton<AchieveManager> {
public:
    // Once a scene, when the game state starts. Counts that come earlier are tried again until then.
    static void SetAchieve();

    // The only way to change a counter. Tallies rise by one whatever the count, records are raised to it,
    // and sums grow by it.
    static void AchieveAdd(Achieve index, double count);
    // For the two counters that are amounts of hotteok.
    static void AchieveAdd(Achieve index, const BigAmount& count);
    static void CheckAchieve(Achieve index);
    static BigAmount GetNowData(Achieve index);

    // A counter's tiers, lowest first.
    static std::span<const AchieveData* const> Ladder(Achieve index);
    // False unless the tier is reached and not yet claimed.
    static bool Claim(const AchieveData& tier);
    static int ClaimedCount();
    static bool IsLevelRewardDue();

    // What waits for the player: reached tiers, and the level reward while its page is closed.
    static int AchieveNotiCount();
    static void SetPageOpen(bool isOpen);

    // Set by a caller that recomputes the incomes itself, before it reports its upgrade count.
    static inline bool isAllUpgrade = false;
    // A tier was claimed.
    static inline Event<> achieveRenewal;

protected:
    void OnAdded() override;

private:
    struct Climb {
        std::vector<const AchieveData*> tiers;
        // The first tier not reached, or null, and its target.
        const AchieveData* next = nullptr;
        BigAmount nextValue;

        void Aim();
    };

    static bool IsSet() { return instance && instance->_isSetComplate; }
    static Climb& ClimbOf(Achieve index) { return instance->_climbs.at(static_cast<size_t>(index)); }

    std::array<Climb, kAchieveCount> _climbs;
    bool _isSetComplate = false;
    bool _isPageOpen = false;
};

}  // namespace tavern
