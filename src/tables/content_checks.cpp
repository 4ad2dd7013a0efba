/*
 * Checks the tables of achievements, cards, draw levels, growth milestones, story scenes, speech
 * and treasures. CheckContent runs one function for each subject, and these share no state but the
 * DataFaults they add to. Much of what they test is the order of rows: some carry the last goal or
 * day along the loop, others look at the row before or after by its Index. A fault is recorded and
 * the loop goes on, so code that follows a failed Require must still cope with the bad value.
 */
#include <algorithm>
#include <array>

#include "tables/economy_tables.h"
#include "tables/table_checks.h"

namespace tavern {
namespace {

constexpr size_t kAchievePrefixLength = 6;
constexpr int kDrawLevels = 15;
// A full share: with shares in millionths, a grade drawn a quarter of the time has 250,000.
constexpr int kWholeShare = 1'000'000;
constexpr int kGrowthMilestones = 35;
constexpr int kNormalGrowthMilestones = 17;

// Pairs the name of a DialogList row with the DialogId that the row must carry.
struct TutorialScene {
    std::string_view trigger;
    std::string_view scene;
};

// The tutorial moves on when these scenes end.
constexpr std::array<TutorialScene, 3> kTutorialScenes = {
    {{"Tuto_0", "Dia_0001"}, {"Tuto_1", "Dia_0002"}, {"E001_1", "Dia_3001"}}};

void CheckAchievements(DataFaults& faults) {
    RequireUniqueNames<AchieveData>(faults);
    // Holds the last goal seen for each counter. It starts at 0, so a first goal must be above 0,
    // and tiers of different counters may be mixed in the table as long as each counter's own
    // goals rise: 10, 50, 50 fails at the third.
    std::array<double, kAchieveCount> lastGoals{};
    for (const AchieveData& row : AchieveData::All()) {
        RequireText(faults, row, row.name);
        // Rows whose names agree in their first six characters share one description text, the
        // prefix followed by "_C".
        RequireText(faults, row, row.name.substr(0, kAchievePrefixLength) + "_C");
        // The cell parser keeps codes that have no name, so Type may lie outside the enumeration.
        // A negative code turns into a huge size_t, which lets one comparison catch both ends.
        const auto counter = static_cast<size_t>(row.Type);
        Require(faults, row, counter < lastGoals.size(), "Type is not a counter");
        // Without this skip a bad Type would index past the array.
        if (counter >= lastGoals.size()) continue;
        Require(faults, row, row.Value > lastGoals[counter], "the goals of a counter must rise");
        lastGoals[counter] = row.Value;
    }
    for (size_t counter = 0; counter < lastGoals.size(); ++counter) {
        // Still at its starting value, so no tier has raised it.
        if (lastGoals[counter] == 0)
            faults.InTable<AchieveData>(fmt::format("counter {} has no tier", counter));
    }
}

void CheckCards(DataFaults& faults) {
    RequireUniqueNames<GatchaCardData>(faults);
    RequireRow<GatchaCardData>(faults, "G_Build035");
    RequireRow<GatchaCardData>(faults, "G_Guardian035");
    for (const GatchaCardData& row : GatchaCardData::All()) {
        Require(faults, row, row.Grade >= 1 && row.Grade <= kCardGradeCount, "Grade must be from 1 to 7");
        // Works both ways: a last card without the flag is a fault, and so is the flag on another
        // card.
        Require(faults, row, row.IsLast == (row.name == "G_Build035" || row.name == "G_Guardian035"),
                "the chains end in G_Build035 and G_Guardian035");
        // Evolution goes by position, so moving a row changes what a card turns into. The next row
        // may be missing for a last card, and IsLast is tested first for that reason.
        const GatchaCardData* next = GatchaCardData::GetEntity(row.Index + 1);
        Require(faults, row, row.IsLast || (next && next->IsBuild == row.IsBuild),
                "it evolves into the next row, which must be a card of its side");
    }
    RequireTexts<GatchaCardData>(faults, {"{}", "{}_C"});
}

void CheckDrawLevels(DataFaults& faults) {
    if (GatchaPercentData::CountEntities() != kDrawLevels) {
        faults.InTable<GatchaPercentData>("the rows must be Level1 to Level15");
    }
    for (const GatchaPercentData& row : GatchaPercentData::All()) {
        // Index counts from 0 and the names from 1, so the row with Index 0 must be Level1.
        Require(faults, row, row.name == fmt::format("Level{}", row.Index + 1),
                "the levels must stand in order");
        Require(faults, row, row.MaxEXP > 0, "MaxEXP must be above 0");
        // Seven int shares could overflow an int before the total is compared.
        long long sum = 0;
        for (int grade = 1; grade <= kCardGradeCount; ++grade) {
            Require(faults, row, row.Share(grade) >= 0, "a share cannot be negative");
            sum += row.Share(grade);
        }
        Require(faults, row, sum == kWholeShare,
                fmt::format("the shares add up to {}, not {}", sum, kWholeShare));
    }
}

void CheckGrowthPass(DataFaults& faults) {
    if (GrowPurchaseData::CountEntities() != kGrowthMilestones) {
        faults.InTable<GrowPurchaseData>("there must be 35 milestones");
    }
    // Starts at 0, so the first Day must be at least 1, and it runs on from the normal page to the
    // next without a reset.
    int lastDay = 0;
    for (const GrowPurchaseData& row : GrowPurchaseData::All()) {
        // Rows with Index 0 to 16 must be marked normal and the others must not.
        Require(faults, row, row.IsNormal == (row.Index < kNormalGrowthMilestones),
                "the normal page is the first 17 rows");
        Require(faults, row, row.Day > lastDay, "Day must rise from row to row");
        lastDay = row.Day;
    }
}

// True for digits alone: an empty text, a sign or a space fails. The size of the number is not
// looked at.
bool IsNumber(std::string_view text) {
    return !text.empty() && std::ranges::all_of(text, [](char c) { return c >= '0' && c <= '9'; });
}

// Splits a trigger such as "E001_1" into the row name "E001" and the level, and is true if Row has
// that name. "E001_2" and "E001_11" fail at the ending.
template <class Row>
bool IsFirstLevelOf(std::string_view trigger) {
    return trigger.ends_with("_1") && Row::GetEntity(trigger.substr(0, trigger.size() - 2));
}

// Decides by Type what form a trigger's name must have: a fixed word, a bare number, the name of
// an upgrade, a first level, or a number behind "R_" or "H_".
bool NamesAnEvent(const DialogList& row) {
    const std::string_view name = row.name;
    switch (row.Type) {
        case DialogOpenType::tuto: return name == "Tuto_0" || name == "Tuto_1";
        case DialogOpenType::stage: return IsNumber(name);
        case DialogOpenType::upgrade: return UpgradeData::GetEntity(name) != nullptr;
        case DialogOpenType::build: return IsFirstLevelOf<BuildData>(name);
        case DialogOpenType::guardian: return IsFirstLevelOf<GuardianData>(name);
        case DialogOpenType::rebirth: return name.starts_with("R_") && IsNumber(name.substr(2));
        case DialogOpenType::hurdle: return name.starts_with("H_") && IsNumber(name.substr(2));
    }
    // Reached by a Type that was written as a code without a name, which the switch does not list.
    return false;
}

void CheckStoryTriggers(DataFaults& faults) {
    RequireUniqueNames<DialogList>(faults);
    for (const DialogList& row : DialogList::All()) {
        Require(faults, row, NamesAnEvent(row), "no event of this Type has this name");
        Require(faults, row, DialogData::GetEntity(row.DialogId) != nullptr,
                fmt::format("there is no scene \"{}\"", row.DialogId));
        // R_1 may follow a row of another Type; the other rebirth rows need a rebirth row directly
        // before them, which keeps them in one run.
        if (row.Type != DialogOpenType::rebirth || row.name == "R_1") continue;
        const DialogList* previous = DialogList::GetEntity(row.Index - 1);
        Require(faults, row, previous && previous->Type == DialogOpenType::rebirth,
                "the rebirth rows must stand together, R_1 first");
    }
    for (const auto& [trigger, scene] : kTutorialScenes) {
        RequireRow<DialogList>(faults, trigger);
        // RequireRow has dealt with a missing trigger, so null is only skipped here.
        if (const DialogList* row = DialogList::GetEntity(trigger)) {
            Require(faults, *row, row->DialogId == scene,
                    fmt::format("the tutorial waits for \"{}\"", scene));
        }
    }
}

// A scene or a pool is read from its first row until the name changes; rows further down would be lost.
template <class Row>
void RequireUnbrokenRuns(DataFaults& faults) {
    for (const Row& row : Row::All()) {
        const Row* previous = Row::GetEntity(row.Index - 1);
        // Passes the row that a lookup by name finds, or one that follows a row of its own name.
        // With the names A, A, B, A the fourth row is neither and is a fault.
        Require(faults, row, Row::GetEntity(row.name) == &row || (previous && previous->name == row.name),
                "the rows of one name must stand together");
    }
}

void CheckSpokenLines(DataFaults& faults) {
    RequireUnbrokenRuns<DialogData>(faults);
    for (const DialogData& row : DialogData::All()) RequireText(faults, row, row.NameText);
    RequireUnbrokenRuns<SpeechText>(faults);
    // Each staff member needs a pool of lines, from G001 up to the number of facilities.
    RequireRows<SpeechText>(faults, "G{:03}", 1, kFacilityCount);
    RequireRow<SpeechText>(faults, "Enemy");
    RequireRow<SpeechText>(faults, "EnemyHuddle");
}

void CheckTreasures(DataFaults& faults) {
    for (const TreasureData& row : TreasureData::All()) {
        Require(faults, row, AreaData::GetEntity(row.Area) != nullptr,
                fmt::format("there is no area \"{}\"", row.Area));
    }
}

}  // namespace

// The order of the calls is free, but the tables must be loaded first, since several checks look
// rows up in a second table, as CheckTreasures does in AreaData.
void CheckContent(DataFaults& faults) {
    CheckAchievements(faults);
    CheckCards(faults);
    CheckDrawLevels(faults);
    CheckGrowthPass(faults);
    CheckStoryTriggers(faults);
    CheckSpokenLines(faults);
    CheckTreasures(faults);
}

}  // namespace tavern
