/*
 * Ends a run: plays the challenges, is reborn and spends the lotus. The player asks CanRebirth
 * first and then calls the three steps in that order, because the wall is paid for with cash that
 * the rebirth takes away, and the lotus is planned from what is held afterwards. The choices rest
 * on estimates, LooksWinnable for a challenge and LotusGain for a purchase, while the taps go
 * through Hands and are judged by the state they leave.
 */
#include <algorithm>
#include <cmath>

#include "bot/chores.h"
#include "cards/rebirth_terms.h"
#include "defence/enemy_generator.h"
#include "flow/game_manager.h"
#include "flow/ui_btn.h"
#include "tables/economy_tables.h"

namespace tavern::bot {
namespace {

// Also serves as the landmark of the challenge page: ReturnTo(kStart) leads back to it between
// steps.
constexpr const char* kStart = "HurdleMain/Window/Body/Start";
constexpr double kLongestChallengeSeconds = 90;
constexpr int kMostWallLevels = 30;
// A challenge is tried when the staff fill this many of its guests' appetites a second.
constexpr double kGuestsPerSecond = 2;
// A gain in income is worth this many times the same gain in serving power, since it buys both.
constexpr double kIncomeWeight = 2;
// For the rows that shorten a run without making it go further.
constexpr double kHeadStartWorth = 0.04;

bool LooksWinnable(int stage) {
    // Without a reduction stage 1 stands for day 110 and stage 5 for day 190. A reduction of 30
    // brings stage 5 down to 160, but no stage falls below 110.
    const double days = std::max(90 + 20 * stage - State().rebirthEnemyWeekSub.ToInt(), 110);
    const double appetite =
        BaseData::Get("EnemyHp") * std::pow(EnemyGenerator::instance->enemyHpIncrease, days);
    // The multiplier is a share taken off: 0.2 leaves 80 percent of the appetite.
    return ServingRate() >= kGuestsPerSecond * appetite * (1 - State().rebirthEnemyWeekMulty);
}

// The hotteok is about to be lost anyway.
void StrengthenWall(Hands& hands) {
    if (!hands.Open("Values/Upgrade")) return;
    for (const std::string row : {"H002", "H001", "H000"}) {
        // Starting from -1 lets the first tap through. After that a tap that leaves the level
        // unchanged ends the row, whether for lack of money or because it is full.
        for (int taps = 0, level = -1; taps < kMostWallLevels && level != State().hurdleLv.Get(row); ++taps) {
            level = State().hurdleLv.Get(row);
            hands.PressInList(row + "/Buy");
        }
    }
    const HurdleData& time = *HurdleData::GetEntity("H003");
    // At most one level is bought per visit, and ten cleared stages allow one level: with 25
    // cleared, level 1 may go to 2, but 3 waits for stage 30.
    const int level = State().hurdleLv.Get(time.name);
    const double price = time.UpgradeBase + time.UpgradeIncrease * level;
    // More time is bought out of what the first clears have paid.
    const bool isDue = level < std::min(State().hClearStage / 10, time.MaxLv) && State().nowCash >= price;
    if (isDue && hands.Open("H003/Buy")) hands.Press("ShopConfirm/Window/Body/Buy");
    hands.ReturnTo(kStart);
}

bool WinNextStage(Hands& hands) {
    const int cleared = State().hClearStage;
    // Steps forward to the first stage not yet cleared, or as far as the arrow can be pressed.
    while (State().hCurrentStage <= cleared && hands.Press("Arrows/Next")) {
    }
    if (!hands.Press(kStart)) return false;
    // The challenge may not have begun right after the press. Without this first wait, the second
    // could take that for its end.
    hands.WaitUntil([] { return GameManager::instance->isHurdle; }, 3);
    hands.WaitUntil([] { return !GameManager::instance->isHurdle; }, kLongestChallengeSeconds);
    hands.ReturnTo(kStart);
    hands.Wait(0.6);
    return State().hClearStage > cleared;
}

int TicketsLeft() {
    return State().hTicket + State().hAdCount;
}

// As a share of serving power, with each doubling spread over the levels that lead to it.
double LotusGain(const RebirthData& row, int level) {
    const double value = row.Value / 100.0;
    // The log of the growth from this level to the next: at value 0.5 and level 2 the factor goes
    // from 2 to 2.5, a gain of about 0.22. Logs let gains of different kinds be compared.
    const double added = std::log1p(value / (1 + value * level));
    // For rows that take a share off, where each step weighs more as less is left: 0.02 at level
    // 10 gives 0.02 / 0.8 = 0.025. The total share must stay below 1.
    const double cut = value / (1 - value * level);
    if (row.EffectId == "EAll") return kIncomeWeight * (added + std::log(2) / kRebirthDoublingLevels);
    if (row.EffectId == "GAll") return added + std::log(2) / kRebirthDoublingLevels;
    // Counts towards income and serving alike, so both weights are added.
    if (row.EffectId == "BeefUp") return (kIncomeWeight + 1) * added;
    if (row.EffectId == "CostSale") return kIncomeWeight * cut;
    if (row.EffectId == "EnemyWeek") return cut;
    // The value counts days here, not percent. Setting the appetite back by that many days divides
    // it by enemyHpIncrease once per day, and this is the log of that.
    if (row.EffectId == "EnemyWeekM") return row.Value * std::log(EnemyGenerator::instance->enemyHpIncrease);
    return kHeadStartWorth;
}

// Plans on a copy of the levels and buys nothing. Each round adds the one level with the most gain
// per lotus, so a row gives way to others as it grows dearer or weaker.
OrderedMap<int> PlanLotus() {
    OrderedMap<int> levels = State().rebirthLv;
    for (double lotus = State().nowRebirthPoint;;) {
        const RebirthData* best = nullptr;
        double bestWorth = 0;
        for (const RebirthData& row : RebirthData::All()) {
            const int level = levels[row.name];
            const double worth = LotusGain(row, level) / RebirthUpgradeCost(row, level);
            // The comparison is strict, so of two equal rows the earlier one in the table wins.
            if (level >= row.MaxLv || worth <= bestWorth) continue;
            best = &row;
            bestWorth = worth;
        }
        // Stops at the first best level that cannot be paid for, even if a cheaper row would still
        // fit; the rest is kept. That level is not counted, as the return comes before the
        // increment.
        if (!best || (lotus -= RebirthUpgradeCost(*best, levels[best->name])) < 0) return levels;
        ++levels[best->name];
    }
}

}  // namespace

void PlayChallenges(Hands& hands) {
    // As long as the daily reward is not taken, the page is visited even without tickets.
    if (!State().IsUpgradeOpen("U_A0101") || (State().isGetHurdleDailyReward && TicketsLeft() == 0)) return;
    hands.GoHome();
    if (!hands.Open("HurdleBtn") || !hands.ReturnTo(kStart)) return;
    StrengthenWall(hands);
    // Goes on from stage to stage until one looks too hard or is not won.
    while (TicketsLeft() > 0 && LooksWinnable(State().hClearStage + 1) && WinNextStage(hands)) {
    }
    if (State().hClearStage == 0 || TicketsLeft() == 0) return;
    hands.Press("Arrows/Previous");
    // The tickets are counted once, so the loop ends even if Auto should use none.
    for (int left = TicketsLeft(); left > 0; --left) {
        hands.Open("Body/Auto");
        hands.ReturnTo(kStart);
    }
}

bool CanRebirth() {
    return State().IsUpgradeOpen("U_A0007") && State().stageNum >= BaseData::Get("RebirthPossbleSt");
}

void Rebirth(Hands& hands) {
    if (!hands.OpenTab(UIBtn::kRebirthView) || !hands.Open("Offer/Begin")) return;
    if (!hands.Open("Rebirth/Window/Body/Confirm") || !hands.Open("RebirthAD/Window/Body/Confirm")) return;
    // Gives the game up to 3 seconds to settle before going home. The caller is not told whether
    // the rebirth took place.
    hands.WaitUntil([] { return GameManager::instance->pageState == PageState::noneEscape; }, 3);
    hands.GoHome();
}

void SpendLotus(Hands& hands) {
    // The plan is made once, before the first purchase, and is not revised as the lotus goes down.
    for (const auto& [name, wanted] : PlanLotus()) {
        // Planned level 5 with 3 owned means two taps. The first tap that fails ends all spending.
        for (int missing = wanted - State().rebirthLv.Get(name); missing > 0; --missing) {
            if (!hands.OpenTab(UIBtn::kRebirthView) || !hands.PressInList(name + "/Buy")) return;
        }
    }
}

}  // namespace tavern::bot
