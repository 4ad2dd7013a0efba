/*
 * Checks the tables that set prices, effects and upgrade limits. CheckEconomy runs one function
 * for each table, and RequireLevelRow holds what facilities and staff have in common. The rules
 * cover names that must exist, the position of rows, values that later formulas divide by or
 * subtract, and the texts that belong to a row. CheckShop also reads BaseData, so that table must
 * be loaded as well. Faults are collected and the checks go on, which is why pointers from lookups
 * are tested before use.
 */
#include <algorithm>
#include <array>
#include <map>

#include "tables/economy_tables.h"
#include "tables/table_checks.h"

namespace tavern {
namespace {

// The price of several levels at once is a geometric sum that divides by 0.15.
constexpr float kBuyPercent = 115;

// These lie outside the numbered runs that CheckUpgrades asks for, so they are listed one by one.
constexpr std::array kNamedUpgrades = {"U_A0027", "U_A0101", "U_A0102", "U_A0103",
                                       "U_A0110", "U_A0120", "U_A0130", "U_A0131"};
constexpr std::array<std::string_view, 7> kSceneryParts = {"Wall", "Ship", "Jumak", "A", "B", "C", "Ground"};
constexpr std::array<std::string_view, 10> kRebirthEffects = {
    "EAll", "GAll", "Day", "BeefUp", "StartGold", "CostSale", "EnemyWeek", "EnemyWeekM", "Life", "Like"};

template <class Row>
void RequireLevelRow(DataFaults& faults, const Row& row, const std::string& expectedName) {
    Require(
        faults, row, row.name == expectedName,
        fmt::format("\"{}\" belongs here, since facilities and staff are paired by position", expectedName));
    // The exact comparison of floats works because 115 has an exact float form. As a growth factor
    // it is 1.15, and 1.15 - 1 is the 0.15 of the price formula.
    Require(faults, row, row.BuyPercent == kBuyPercent, "BuyPercent must be 115");
}

void CheckFacilities(DataFaults& faults) {
    if (BuildData::CountEntities() != kFacilityCount)
        faults.InTable<BuildData>("the rows must be E000 to E017");
    for (const BuildData& row : BuildData::All()) {
        // The name is worked out from the position, so the row with Index 3 must be E003. A row
        // inserted in the middle makes the ones after it faults too.
        RequireLevelRow(faults, row, fmt::format("E{:03}", row.Index));
        Require(faults, row, row.Buy > 0 && row.Product > 0, "Buy and Product must be above 0");
    }
    RequireTexts<BuildData>(faults, {"{}_Name", "{}_Context"});
}

void CheckStaff(DataFaults& faults) {
    // One row more than the facilities, because Life stands in front of the staff.
    if (GuardianData::CountEntities() != kFacilityCount + 1) {
        faults.InTable<GuardianData>("the rows must be Life and G001 to G018");
    }
    for (const GuardianData& row : GuardianData::All()) {
        // With Life at Index 0, the Index of a staff row equals its number: Index 1 is G001.
        RequireLevelRow(faults, row, row.Index == 0 ? "Life" : fmt::format("G{:03}", row.Index));
        Require(faults, row, row.G_Open > 0 && row.G_Upgrade > 0 && row.Atk > 0 && row.AtkSpeed > 0,
                "G_Open, G_Upgrade, Atk and AtkSpeed must be above 0");
    }
    RequireTexts<GuardianData>(faults, {"Guardian_{}", "Guardian_{}T", "{}_Context"});
}

// A closed row of these kinds switches its feature off, so a rebirth must not close it.
bool OpensFeature(UpgradeE effect) {
    using enum UpgradeE;
    return effect == open || effect == stageStart || effect == openClear || effect == openEnemyCount ||
           effect == rewardCash;
}

void CheckUpgrades(DataFaults& faults) {
    RequireUniqueNames<UpgradeData>(faults);
    RequireRows<UpgradeData>(faults, "U_A{:04}", 1, 15);
    // The two runs leave out U_A0016, which may be missing.
    RequireRows<UpgradeData>(faults, "U_A{:04}", 17, 25);
    // The number goes in the middle of the name: 1 gives U_B0101 and 5 gives U_B0501.
    RequireRows<UpgradeData>(faults, "U_B{:02}01", 1, 5);
    RequireRows<UpgradeData>(faults, "U_G{:02}01", 1, 5);
    for (const char* name : kNamedUpgrades) RequireRow<UpgradeData>(faults, name);
    for (const UpgradeData& row : UpgradeData::All()) {
        Require(faults, row, row.name.starts_with('U'), "the story queue knows an upgrade by its leading U");
        Require(faults, row, row.Cost >= 0 && row.E_Value >= 0, "Cost and E_Value cannot be negative");
        Require(faults, row, row.isEternal || !OpensFeature(row.Effect),
                "it opens a feature and must be eternal");
        // A cut of 99 leaves 1 percent of the time between throws; a cut of 100 would leave none.
        // Effects that do not touch staff speed pass whatever their value.
        Require(faults, row, !StaffSpeedOf(row.Effect) || row.E_Value < 100,
                "the time between throws must be cut by less than 100 percent");
    }
    RequireTexts<UpgradeData>(faults, {"{}", "{}_C", "{}_F"});
}

void CheckEnhancements(DataFaults& faults) {
    RequireUniqueNames<BeefUpData>(faults);
    // The last step name seen for each part of the scenery, so steps of different parts may be
    // mixed.
    std::map<std::string, std::string> lastSteps;
    bool pastScenery = false;
    for (const BeefUpData& row : BeefUpData::All()) {
        Require(faults, row, row.Cost >= 0 && row.Value >= 0, "Cost and Value cannot be negative");
        // Turns true at the first row that is not scenery and stays so, which makes any scenery
        // row after it a fault.
        pastScenery = pastScenery || !row.isBuild;
        if (!row.isBuild) continue;
        Require(faults, row, !pastScenery, "scenery steps must stand before all kinds of hotteok");
        // The part is what stands before the first underscore: "Wall_03" gives "Wall". A name
        // without an underscore is taken whole.
        const std::string part = row.name.substr(0, row.name.find('_'));
        Require(faults, row, std::ranges::count(kSceneryParts, part) > 0,
                fmt::format("a scenery step starts with one of {}", fmt::join(kSceneryParts, ", ")));
        // For a part not met before, the map creates an empty string, which sorts before any name.
        // Names are compared as text, so step numbers need equal width: "Wall_10" sorts before
        // "Wall_9". A repeated name fails too.
        Require(faults, row, lastSteps[part] < row.name, "the steps of a part must stand in order");
        lastSteps[part] = row.name;
    }
    RequireTexts<BeefUpData>(faults, {"{}_Name"});
}

void CheckRebirthUpgrades(DataFaults& faults) {
    RequireUniqueNames<RebirthData>(faults);
    RequireRows<RebirthData>(faults, "R{:03}", 0, 8);
    for (const RebirthData& row : RebirthData::All()) {
        Require(faults, row, std::ranges::count(kRebirthEffects, row.EffectId) > 0,
                fmt::format("EffectId must be one of {}", fmt::join(kRebirthEffects, ", ")));
        const bool cutsByPercent = row.EffectId == "CostSale" || row.EffectId == "EnemyWeek";
        // Value is the cut per level: 2 over 49 levels takes off 98 and passes, while 50 levels
        // take off 100 and fail. Other effects have no such limit.
        Require(faults, row, !cutsByPercent || static_cast<double>(row.Value) * row.MaxLv < 100,
                "at its highest level it must take off less than 100 percent");
    }
    RequireTexts<RebirthData>(faults, {"{}_Name", "{}_Context", "{}_Flavor", "{}_Info"});
}

void CheckShop(DataFaults& faults) {
    RequireUniqueNames<ShopData>(faults);
    RequireRows<ShopData>(faults, "S{:03}", 0, 11);
    for (const ShopData& row : ShopData::All()) {
        Require(faults, row, row.UpgradeBase >= 0 && row.UpgradeIncrease >= 0, "a price cannot be negative");
    }
    const ShopData* autoTap = ShopData::GetEntity("S008");
    const BaseData* coolDown = BaseData::GetEntity("Skill1CoolTime");
    // A missing S008 has been noted above, and a missing Skill1CoolTime is a matter for
    // CheckConstants, so the comparison is just skipped.
    if (autoTap && coolDown) {
        // The total cut may equal the cooldown but not pass it: 30 a level over 10 levels needs a
        // Skill1CoolTime of at least 300. The cast makes the product a double, so it cannot
        // overflow an int.
        Require(faults, *autoTap, static_cast<double>(autoTap->Value) * autoTap->MaxLv <= coolDown->Value,
                "at its highest level it would take off more than Skill1CoolTime");
    }
    RequireTexts<ShopData>(faults, {"{}_Name", "{}_Text", "{}_Flavor", "{}_Info"});
}

void CheckChallengeUpgrades(DataFaults& faults) {
    RequireUniqueNames<HurdleData>(faults);
    RequireRows<HurdleData>(faults, "H{:03}", 0, 4);
    // RequireRows has noted a missing H000, so only its value is left to test.
    if (const HurdleData* life = HurdleData::GetEntity("H000")) {
        Require(faults, *life, life->ValueBase > 0,
                "the wall's gauge divides by ValueBase, which must be above 0");
    }
    RequireTexts<HurdleData>(faults, {"Hurdle_U_{}", "Hurdle_U_{}C", "Hurdle_U_{}T"});
}

}  // namespace

// No check uses the result of another, so the order only sets the order of the messages.
void CheckEconomy(DataFaults& faults) {
    CheckFacilities(faults);
    CheckStaff(faults);
    CheckUpgrades(faults);
    CheckEnhancements(faults);
    CheckRebirthUpgrades(faults);
    CheckShop(faults);
    CheckChallengeUpgrades(faults);
}

}  // namespace tavern
