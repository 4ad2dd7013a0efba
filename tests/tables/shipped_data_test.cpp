/*
 * Checks the tables the game ships as one complete set. The fixture loads them before each test
 * through TableStore, and the tests then read them through the static row lists of the table
 * types, so the fixture itself holds no data. Most tests first gather names or counts from a whole
 * table into sets and maps and compare those at the end. Some expectations fix exact counts and
 * the order of rows, so a change to the shipped data may need a matching change here.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>

#include "tables/content_tables.h"
#include "tables/economy_tables.h"
#include "tables/table_store.h"

namespace tavern {
namespace {

using testing::AnyOf;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::IsSupersetOf;
using testing::UnorderedElementsAre;

class ShippedData : public testing::Test {
protected:
    void SetUp() override { TableStore::LoadShipped(); }
};

TEST_F(ShippedData, LoadsWithoutARemark) {
    EXPECT_THAT(TableStore::Remarks(), IsEmpty());
}

// The loader checks what the code relies on; this is what a whole game ships beyond that.
TEST_F(ShippedData, IsAWholeGame) {
    // The key must exist: GetEntity gives null for an unknown name, and the result is dereferenced
    // at once.
    const auto english = [](const std::string& key) {
        return TransText::GetEntity(key)->text.In(Language::en);
    };
    std::set<std::string> names;
    std::set<std::string> characters;
    for (const BuildData& row : BuildData::All()) {
        names.insert(english(row.name + "_Name"));
        characters.insert(english(row.name + "_Context"));
    }
    for (const GuardianData& row : GuardianData::All()) {
        // The two tables build their name keys differently: a suffix for facilities, a prefix
        // here. The character text uses the suffix in both.
        names.insert(english("Guardian_" + row.name));
        characters.insert(english(row.name + "_Context"));
    }
    EXPECT_EQ(BuildData::CountEntities(), 18);
    EXPECT_EQ(GuardianData::CountEntities(), 19);
    // Sets drop duplicates, so 18 + 19 = 37 entries means that no two rows share a name, and the
    // next line says the same of the character texts.
    EXPECT_EQ(names.size(), 37);
    EXPECT_EQ(characters.size(), 37);
    EXPECT_EQ(english("Guardian_G001"), "Velka");

    EXPECT_GE(UpgradeData::CountEntities(), 300);
    std::set<std::string> sceneryParts;
    int hotteokKinds = 0;
    for (const BeefUpData& row : BeefUpData::All()) {
        // Keeps what stands before the first underscore, so Wall_09 counts as Wall. A name without
        // an underscore is kept whole.
        if (row.isBuild) sceneryParts.insert(row.name.substr(0, row.name.find('_')));
        hotteokKinds += row.isBuild ? 0 : 1;
    }
    EXPECT_THAT(sceneryParts, UnorderedElementsAre("Wall", "Ship", "Jumak", "A", "B", "C", "Ground"));
    EXPECT_GE(hotteokKinds, 12);

    // The rebirth page words each row's effect by its name.
    std::vector<std::string> effects;
    for (const RebirthData& row : RebirthData::All()) effects.push_back(row.EffectId);
    EXPECT_THAT(effects,
                ElementsAre("EAll", "GAll", "EnemyWeekM", "EnemyWeekM", AnyOf("CostSale", "EnemyWeek"),
                            AnyOf("CostSale", "EnemyWeek"), "StartGold", "BeefUp", "Day"));
    // The fifth and sixth rows may come in either order, but AnyOf alone would also accept the
    // same effect twice.
    EXPECT_NE(effects[4], effects[5]);
    EXPECT_EQ(ShopData::CountEntities(), 12);
    std::vector<bool> sold;
    for (const HurdleData& row : HurdleData::All()) sold.push_back(row.MaxLv > 0);
    // The fifth row has to exist, with a MaxLv that is not above zero.
    EXPECT_THAT(sold, ElementsAre(true, true, true, true, false));

    std::map<bool, std::map<int, int>> gradesBySide;
    for (const GatchaCardData& row : GatchaCardData::All()) ++gradesBySide[row.IsBuild][row.Grade];
    for (const bool isBuild : {true, false}) {
        // The inner map has one entry for each grade seen, so its size shows whether a side has
        // cards of every grade. The sum below counts the cards themselves.
        EXPECT_EQ(gradesBySide[isBuild].size(), kCardGradeCount);
        int cards = 0;
        for (const auto& [grade, count] : gradesBySide[isBuild]) cards += count;
        EXPECT_EQ(cards, 35);
    }
    EXPECT_EQ(GatchaCardData::GetEntity(GatchaCardData::CountEntities() - 1)->name, "G_Guardian035");
}

TEST_F(ShippedData, EachFeatureIsOpenedByExactlyOneUpgrade) {
    // A second, closed row would switch the feature off again at start.
    std::map<double, int> openers;
    std::map<UpgradeE, int> kinds;
    for (const UpgradeData& row : UpgradeData::All()) {
        if (row.Effect == UpgradeE::open) ++openers[row.E_Value];
        ++kinds[row.Effect];
    }
    for (const int feature : {1, 2, 3, 4, 5, 6, 7, 11, 12, 13, 20, 21, 22, 23, 24, 40, 41}) {
        // Looking up a feature that no row opens creates a count of 0, which fails here just as a
        // count of 2 does.
        EXPECT_EQ(openers[feature], 1) << "feature " << feature;
    }
    using enum UpgradeE;
    for (const UpgradeE kind : {stageStart, openClear, openEnemyCount, rewardCash}) EXPECT_EQ(kinds[kind], 1);
}

TEST_F(ShippedData, EveryFacilityAndStaffMemberHasALadderThatWorksOnItself) {
    std::map<int, std::set<std::string>> facilities;
    std::map<int, std::set<std::string>> staff;
    for (const UpgradeData& row : UpgradeData::All()) {
        // The check for a value comes first because two empty optionals compare equal, and a row
        // that concerns no facility would otherwise pass.
        if (const auto facility = FacilityOf(row.Type); facility && facility == FacilityOf(row.Effect)) {
            facilities[*facility].insert("income");
        }
        const auto member = StaffOf(row.Type);
        if (!member) continue;
        if (member == StaffPowerOf(row.Effect)) staff[*member].insert("power");
        if (member == StaffBonusOf(row.Effect)) staff[*member].insert("bonus");
        if (member == StaffSpeedOf(row.Effect)) staff[*member].insert("speed");
    }
    EXPECT_EQ(facilities.size(), kFacilityCount);
    // Member 0 needs only a power ladder; the members from 1 to kFacilityCount need all three
    // kinds.
    EXPECT_THAT(staff[0], IsSupersetOf({"power"}));
    for (int member = 1; member <= kFacilityCount; ++member) {
        EXPECT_THAT(staff[member], IsSupersetOf({"power", "bonus", "speed"})) << "member " << member;
    }
}

TEST_F(ShippedData, AnUpgradeThatHasAnAmountSaysSo) {
    for (const UpgradeData& row : UpgradeData::All()) {
        const std::string& description = TransText::GetEntity(row.name + "_C")->text.In(Language::en);
        // For a row that opens a feature, E_Value is the feature's number and not an amount, so
        // its text must have no {0}.
        const bool hasAmount = row.Effect != UpgradeE::open && row.E_Value > 0;
        EXPECT_EQ(description.find("{0}") != std::string::npos, hasAmount) << row.name;
        EXPECT_EQ(description.find("{$"), std::string::npos) << row.name;
    }
}

TEST_F(ShippedData, EveryEnhancementsGradeCanBeReached) {
    constexpr int kUncountedUpgrades = 4;
    // The integer division drops a grade that is only begun: with 304 upgrades and a Grade of 50
    // the top is 300 / 50 + 1 = 7, and 349 upgrades still give 7.
    const int topGrade = (UpgradeData::CountEntities() - kUncountedUpgrades) / BaseData::Get("Grade") + 1;
    for (const BeefUpData& row : BeefUpData::All()) EXPECT_LE(row.Grade, topGrade) << row.name;
}

}  // namespace
}  // namespace tavern
