#pragma once

#include <string>

#include "engine/event.h"
#include "state/state_types.h"

namespace tavern {

// How the game state announces its changes, and the raisers that the screens call. A listener lasts as long
// as its owner: `DataManager::cashRenewalEvent.Subscribe(WhileEnabled(), ...)`.
struct StateEvents {
    // Carries a row's name, or kAllRows.
    using GetItem = Event<const std::string&>;

    static inline GetItem upgradeBuildEvent;     // a facility's income was recomputed
    static inline GetItem upgradeGuardianEvent;  // a staff member's attack was recomputed
    static inline GetItem upgradeDoneEvent;      // an upgrade held back by a story scene is released
    static inline Event<UpgradeBtnGrade> changeBuildBtnEvent;  // either list changed its bulk-buy mode
    static inline Event<> GoldIncreaseEvent;                   // the income per second changed
    static inline Event<> GaugeCheckEvent;                     // hotteok was spent
    static inline Event<> cashRenewalEvent;                    // jade came or went
    static inline Event<> goldChangeEvent;                     // the hotteok's skin changed
    static inline Event<> upgradeEvent;                        // a one-time upgrade was bought
    static inline Event<> beefUpEvent;                         // an enhancement was bought
    static inline Event<> hunterStateChangeEvent;              // a booster or free-jade timer changed
    static inline Event<> feverSpeedChangeEvent;
    static inline Event<> rebirthPointRenewalEvent;  // the points on offer changed
    static inline Event<> rebirthEndEvent;           // a rebirth's points were added
    static inline Event<> dailyBuffEvent;            // raised by DataManager::DailyBuffEventStart
    static inline Event<> rewardAdStartEvent;        // the flying bonus collects itself
    static inline Event<> rewardAdDoneEvent;         // the flying bonus was touched
    static inline Event<> doubleTouchDoneEvent;      // the double booster's timers changed
    static inline Event<Badge, bool> badgeEvent;     // a red dot went on or off

    static void UpgradeBuildRenewalEvent(const std::string& dataName) { upgradeBuildEvent.Raise(dataName); }
    static void UpgradeGuardianEvent(const std::string& name) { upgradeGuardianEvent.Raise(name); }
    static void UpgradeDoneEvent(const std::string& dataName) { upgradeDoneEvent.Raise(dataName); }
    static void ChangeBuildBtnEvent(UpgradeBtnGrade grade) { changeBuildBtnEvent.Raise(grade); }
    static void CashRenewalEventStart() { cashRenewalEvent.Raise(); }
    static void GoldChangeEventStart() { goldChangeEvent.Raise(); }
    static void UpgradeEventStart() { upgradeEvent.Raise(); }
    static void BeefUpEventStart() { beefUpEvent.Raise(); }
    static void SetHunterStateChangeEvent() { hunterStateChangeEvent.Raise(); }
    static void SetFeverSpeedChangeEvent() { feverSpeedChangeEvent.Raise(); }
    static void RebirthEndEvent() { rebirthEndEvent.Raise(); }
    static void RewardAdEventStart() { rewardAdStartEvent.Raise(); }
    static void RewardAdDoneEventStart() { rewardAdDoneEvent.Raise(); }
    static void DoubleTouchDoneEventStart() { doubleTouchDoneEvent.Raise(); }
};

}  // namespace tavern
