/*
 * Keeps the history of a run: when milestones and things first came, how long the player went
 * without a purchase or news, and regular samples. Observe drives it all and must be called often
 * with a rising time. It checks the milestones on each call, since some last just a moment, and
 * goes through the tables at a slower pace. ForEachThing is the one list of what can be had, so
 * the firsts and NeverReached go by the same rules.
 */
#include "bot/journal.h"

#include <algorithm>

#include "bot/basket.h"
#include "bot/hands.h"
#include "flow/game_manager.h"
#include "state/upgrade_rules.h"
#include "tables/content_tables.h"
#include "tables/economy_tables.h"

namespace tavern::bot {
namespace {

constexpr double kSampleSeconds = 30;
// How often the tables are gone through, in the first hour and after it.
constexpr double kEarlyLookSeconds = 1;
constexpr double kLateLookSeconds = 10;

int CountOwned(const OrderedMap<int>& levels) {
    return static_cast<int>(std::ranges::count_if(levels, [](const auto& row) { return row.second > 0; }));
}

// Calls `visit(name, isHad, isNews)` for everything that a player can come to have. News is what changes
// the game's face: a row, a feature or a scene.
template <class Visit>
void ForEachThing(Visit visit) {
    const DataManager& data = State();
    for (const auto& [name, level] : data.buildLv) visit(name, level > 0, true);
    for (const auto& [name, level] : data.guardianLv) visit(name, level > 0, true);
    for (const DialogList& row : DialogList::All())
        visit(row.DialogId, data.HasSeenDialog(row.DialogId), true);
    for (const UpgradeData& row : UpgradeData::All()) {
        // The buy-all upgrade is left out, so it counts neither as reached nor as missing.
        if (row.name != kBuyAllUpgrade)
            visit(row.name, data.IsUpgradeOpen(row.name), row.Effect == UpgradeE::open);
    }
    for (const auto& [name, isOwned] : data.upgradeBuild) visit(name, isOwned, false);
    for (const auto& [name, isOwned] : data.upgradeGold) visit(name, isOwned, false);
    for (const auto& [name, state] : data.achieveList) visit(name, state != AchieveState::notReached, false);
    for (const RebirthData& row : RebirthData::All())
        visit(row.name, data.rebirthLv.Get(row.name) > 0, false);
    for (const ShopData& row : ShopData::All()) visit(row.name, data.shopLv.Get(row.name) > 0, false);
    for (const HurdleData& row : HurdleData::All()) {
        // Rows without levels cannot be had and would stand in NeverReached for good.
        if (row.MaxLv > 0) visit(row.name, data.hurdleLv.Get(row.name) > 0, false);
    }
}

}  // namespace

void Journal::Observe(Moment now) {
    NoteMilestones(now);
    if (now.played < _nextSlowLook) return;
    const bool isFirstHour = now.played <= kSecondsPerHour;
    // A first can so be noted up to a look too late: about one second in the first hour, about ten
    // after it.
    _nextSlowLook = now.played + (isFirstHour ? kEarlyLookSeconds : kLateLookSeconds);
    // Must come before NoteFirsts, which moves _lastNews; otherwise the stretch that ends with
    // this look would be lost.
    if (isFirstHour) NoteDroughts(now.played);
    NoteFirsts(now);
    // Samples are taken on slow looks, so they lie at least kSampleSeconds apart, and a little
    // more if the looks do not fall evenly.
    if (samples.empty() || now.played >= samples.back().when.played + kSampleSeconds) TakeSample(now);
}

std::optional<Moment> Journal::When(Milestone milestone) const {
    const auto found = _milestones.find(milestone);
    // Empty while the milestone has not been reached.
    return found == _milestones.end() ? std::nullopt : std::optional(found->second);
}

std::vector<std::string> Journal::NeverReached() const {
    std::vector<std::string> names;
    ForEachThing([&](const std::string& name, bool isHad, bool) {
        // What was had once and then lost, as in a rebirth, is in `firsts` and is not listed.
        if (!isHad && !firsts.contains(name)) names.push_back(name);
    });
    return names;
}

void Journal::NoteMilestones(Moment now) {
    const DataManager& data = State();
    const GameManager& hub = *GameManager::instance;
    const auto note = [&](Milestone milestone, bool isReached) {
        // try_emplace keeps the first moment; later calls with the same milestone change nothing.
        if (isReached) _milestones.try_emplace(milestone, now);
    };
    const bool isReborn = data.isRebirthStart || data.ach_rebirthCount > 0;
    // Follows the day until the first rebirth starts and then stays: if that run ended on day 120,
    // 120 is the day to regain.
    if (!isReborn) _firstRunDay = data.stageNum;

    note(Milestone::openingSceneOver, data.HasSeenDialog("Dia_0001") && !hub.isDialogOn);
    note(Milestone::standLevel, data.buildLv.Get(kStandRow) > 1);
    note(Milestone::facility, data.buildLv.Get(kFirstFacility) > 0);
    note(Milestone::tutorialOver, data.IsUpgradeOpen(kStagesUpgrade));
    note(Milestone::fever, hub.feverState > 0);
    note(Milestone::rebirth, isReborn);
    // Asks for the count and not for isReborn, which is already true when the rebirth starts,
    // while the old day may still stand and would pass at once.
    note(Milestone::dayRegained, data.ach_rebirthCount > 0 && data.stageNum >= _firstRunDay);
    note(Milestone::challengeWon, data.hClearStage > 0);
    note(Milestone::bothCardSides, hub.isBuildGatcha && hub.isGuardianGatcha);
    // Both lists must be full at the same moment.
    note(Milestone::fullHouse, CountOwned(data.buildLv) == BuildData::CountEntities() &&
                                   CountOwned(data.guardianLv) == GuardianData::CountEntities());
    note(Milestone::day2000, data.stageNum >= 2000);
}

void Journal::NoteFirsts(Moment now) {
    ForEachThing([&](const std::string& name, bool isHad, bool isNews) {
        // The order matters: the first is stored before isNews is asked, so things that are no
        // news get their moment too.
        if (isHad && firsts.try_emplace(name, now).second && isNews) _lastNews = now.played;
    });
}

void Journal::NoteDroughts(double played) {
    // The running stretch is compared at every look, so one that has not ended yet counts as well.
    longestWithoutPurchase = std::max(longestWithoutPurchase, played - _lastPurchase);
    longestWithoutNews = std::max(longestWithoutNews, played - _lastNews);

    // What was bought since the last look was within reach too.
    const int owned = State().buildallLv + State().guardianallLv - State().guardianLv.Get(kLifeRow) +
                      State().temp_upgradeCount;
    // The exchange stores the new count and answers the old one, and stands first so that it runs
    // on each look. Going from 12 to 14 is a purchase; a fall, as after a rebirth, is not, but
    // becomes the new base. Something affordable ends the drought as well, bought or not.
    if (std::exchange(_thingsOwned, owned) < owned || IsAnythingAffordable()) _lastPurchase = played;
}

void Journal::TakeSample(Moment now) {
    const DataManager& data = State();
    // The income is kept without the skill's multiplier: 600 under a multiplier of 3 is noted as
    // 200.
    samples.push_back({.when = now,
                       .day = data.stageNum,
                       .bestDay = data.ach_bestStageNum,
                       .income = data.incGold.ToDouble() / data.skillAllBuildMulty,
                       .lotusEarned = data.ach_accumulateRebirthPoint,
                       .jadeEarned = data.ach_bestGetCash,
                       .rebirths = data.ach_rebirthCount,
                       .challenge = data.hClearStage,
                       .facilities = CountOwned(data.buildLv),
                       .upgrades = data.temp_upgradeCount});
}

}  // namespace tavern::bot
