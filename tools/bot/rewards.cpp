/*
 * Picks up what the game gives away: skills, gifts, boosters, free jade, achievements, scenes, the
 * growth pass and the daily axes. The helpers read the game's state to decide whether a visit
 * pays, then act only through Hands, and read the state again to see what a tap has done. The
 * player catches gifts on each turn and uses skills on turns without a shopping trip, while
 * CollectRewards runs on its rarer errands.
 */
#include <fmt/format.h>

#include <algorithm>
#include <array>

#include "bot/chores.h"
#include "flow/game_manager.h"
#include "flow/ui_btn.h"
#include "production/skill_button.h"
#include "rewards/achieve_manager.h"
#include "services/grow_package.h"
#include "tables/content_tables.h"
#include "tables/economy_tables.h"

namespace tavern::bot {
namespace {

// Both arrays are indexed by skill, so their entries must keep the order of the skill buttons.
constexpr std::array kSkillRunTimers = {&PlayTimers::skillonTimer1, &PlayTimers::skillonTimer2,
                                        &PlayTimers::skillonTimer3, &PlayTimers::skillonTimer4};
constexpr std::array kSkillCoolTimers = {&PlayTimers::skilloffTimer1, &PlayTimers::skilloffTimer2,
                                         &PlayTimers::skilloffTimer3, &PlayTimers::skilloffTimer4};
// Boosters are topped up to this, once they have run down by an hour.
constexpr int kBoosterSeconds = 10 * kSecondsPerHour;
constexpr int kBoostsPerReward = 5;
// A page is worth a visit for this many rewards.
constexpr int kWorthAVisit = 3;
// No page is tapped more often than this in one visit, whatever the state says.
constexpr int kMostTaps = 20;

// Starts from home, whichever page the chore before has left open.
bool OpenSidePage(Hands& hands, const char* button) {
    hands.GoHome();
    return hands.Open(button);
}

void TopUpBooster(Hands& hands, const char* button, int PlayTimers::*timer) {
    // A visit starts at nine hours or less and fills up to just over ten. The gap keeps the bot
    // from coming back for each few minutes that run off.
    if (!State().IsUpgradeOpen("U_A0006") || State().*timer > kBoosterSeconds - kSecondsPerHour) return;
    if (!OpenSidePage(hands, button)) return;
    for (int taps = 0; taps < kMostTaps && State().*timer <= kBoosterSeconds; ++taps) {
        hands.Open("Body/Boost");
        // Claimed between boosts, since the count can fill up in the middle of a visit.
        if (State().adRewardCount >= kBoostsPerReward) hands.Press("Reward/Claim");
    }
}

void TakeFreeJade(Hands& hands) {
    // The tab is opened last in this test, so the screen stays as it is when no jade is ready.
    if (State().adCashCount <= 0 || State().adCashTimer > 0 || !hands.OpenTab(UIBtn::kShopView)) return;
    if (!hands.PressInList("JadeBanner/Open")) return;
    hands.Wait(0.5);
    hands.Open("Take/Ready");
}

void ClaimAchievements(Hands& hands) {
    if (!State().IsUpgradeOpen("U_A0003") || AchieveManager::AchieveNotiCount() < kWorthAVisit) return;
    if (!OpenSidePage(hands, "AchieveBtn")) return;
    for (const AchieveData& tier : AchieveData::All()) {
        if (State().achieveList.Get(tier.name) != AchieveState::reached) continue;
        // The button belongs to the whole achievement, so the tier's ending is cut off: a tier
        // named Guests_3 would lead to Guests/Claim.
        hands.PressInList(tier.name.substr(0, tier.name.rfind('_')) + "/Claim");
        hands.Wait(0.3);
        // A claim can make a level reward due, which is taken before the next tier is tried.
        if (AchieveManager::IsLevelRewardDue()) hands.Press("LevelCard/Reward");
    }
}

void ClaimAlbum(Hands& hands) {
    const DataManager& data = State();
    // Signed sizes keep the difference from wrapping round to a huge number if the second list
    // were the longer.
    const auto unclaimed = std::ssize(data.dialogList) - std::ssize(data.dialogRewardList);
    // This page needs twice the usual worth, six unclaimed scenes.
    if (!data.IsUpgradeOpen("U_A0010") || unclaimed < 2 * kWorthAVisit || !OpenSidePage(hands, "AlbumBtn"))
        return;
    for (const DialogList& scene : DialogList::All()) {
        if (data.HasSeenDialog(scene.DialogId) &&
            std::ranges::count(data.dialogRewardList, scene.DialogId) == 0)
            hands.PressInList(scene.name + "/Action/Claim");
    }
}

void ClaimGrowthPass(Hands& hands) {
    if (!State().IsUpgradeOpen("U_A0005")) return;
    bool isOpen = false;
    for (const GrowPurchaseData& milestone : GrowPurchaseData::All()) {
        // Ends the whole search, not just this row, so it counts on the table being sorted by day.
        if (State().ach_bestStageNum < milestone.Day) return;
        for (int track = 0; const char* button : {"Free", "Normal", "Premium"}) {
            // The track moves on even when it is skipped, which keeps it in step with the button
            // names: Free is 0, Normal 1 and Premium 2.
            if (State().growOpen.at(milestone.Day)[track++]) continue;
            // The page is opened once, at the first unclaimed reward, and not at all if there is
            // none.
            if (!std::exchange(isOpen, true) && !OpenSidePage(hands, "GrowBtn")) return;
            if (!hands.PressInList(fmt::format("{}/{}", milestone.name, button))) return;
        }
    }
}

void ThrowAxes(Hands& hands) {
    // An unclaimed daily reward is reason enough to go, even without tickets.
    if (!State().IsUpgradeOpen("U_A0016") || (State().isGetDailyReward && State().dailyTicketCount <= 0))
        return;
    if (!OpenSidePage(hands, "DailyBtn")) return;
    // ReturnTo comes before the ticket count, so that when the tickets run out the page is back in
    // place for the Head buttons below.
    for (int taps = 0; taps < kMostTaps && hands.ReturnTo("Throw") && State().dailyTicketCount > 0; ++taps) {
        hands.Open("Throw");
        hands.Open("Skip");
        hands.WaitUntil([&hands] { return hands.CanPress("Throw"); }, 3);
    }
    if (State().dailySilverCount >= BaseData::Get("Daily_SilverAxe_Goal")) hands.Press("Head/Silver");
    if (State().dailyGoldCount >= BaseData::Get("Daily_GoldAxe_Goal")) hands.Press("Head/Gold");
}

}  // namespace

void UseSkills(Hands& hands) {
    for (int skill = 0; skill < kSkillCount; ++skill) {
        const bool isReady = State().ach_bestStageNum >= SkillOpenStage(skill) &&
                             State().*kSkillRunTimers[skill] <= 0 && State().*kSkillCoolTimers[skill] <= 0;
        // Skills count from 0 here and from 1 on the buttons.
        if (isReady && hands.OpenTab(UIBtn::kBuildView))
            hands.Press(fmt::format("Skills/Skill{}", skill + 1));
    }
}

void CatchGift(Hands& hands) {
    // A gift that is there but cannot be touched yet is left for a later turn.
    if (GameManager::instance->isRewardOn && hands.CanPress("RewardObj/Touch"))
        hands.Press("RewardObj/Touch");
}

// The helpers check for themselves whether something is due, so a call with nothing to collect
// opens no page.
void CollectRewards(Hands& hands) {
    TopUpBooster(hands, "GoldBooster", &PlayTimers::adGoldTimer);
    TopUpBooster(hands, "AtkBooster", &PlayTimers::adAtkTimer);
    TakeFreeJade(hands);
    ClaimAchievements(hands);
    ClaimAlbum(hands);
    ClaimGrowthPass(hands);
    ThrowAxes(hands);
}

}  // namespace tavern::bot
