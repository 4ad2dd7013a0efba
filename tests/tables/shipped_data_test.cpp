#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <map>
#include <set>

#include "tables/content_tables.h"
#include "tables/economy_tables.h"
#include "tables/table_store.h"

namespace tavern {
namespace {

using testing::IsEmpty;
using testing::IsSupersetOf;

class ShippedData : public testing::Test {
protected:
    void SetUp() override { TableStore::LoadShipped(); }
};

TEST_F(ShippedData, LoadsWithoutARemark) {
    EXPECT_THAT(TableStore::Remarks(), IsEmpty());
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
        EXPECT_EQ(openers[feature], 1) << "feature " << feature;
    }
    using enum UpgradeE;
    for (const UpgradeE kind : {stageStart, openClear, openEnemyCount, rewardCash}) EXPECT_EQ(kinds[kind], 1);
}

TEST_F(ShippedData, EveryFacilityAndStaffMemberHasALadderThatWorksOnItself) {
    std::map<int, std::set<std::string>> facilities;
    std::map<int, std::set<std::string>> staff;
    for (const UpgradeData& row : UpgradeData::All()) {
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
    EXPECT_THAT(staff[0], IsSupersetOf({"power"}));
    for (int member = 1; member <= kFacilityCount; ++member) {
        EXPECT_THAT(staff[member], IsSupersetOf({"power", "bonus", "speed"})) << "member " << member;
    }
}

TEST_F(ShippedData, AnUpgradeThatHasAnAmountSaysSo) {
    for (const UpgradeData& row : UpgradeData::All()) {
        const std::string& description = TransText::GetEntity(row.name + "_C")->text.In(Language::en);
        const bool hasAmount = row.Effect != UpgradeE::open && row.E_Value > 0;
        EXPECT_EQ(description.find("{0}") != std::string::npos, hasAmount) << row.name;
        EXPECT_EQ(description.find("{$"), std::string::npos) << row.name;
    }
}

TEST_F(ShippedData, EveryEnhancementsGradeCanBeReached) {
    constexpr int kUncountedUpgrades = 4;
    const int topGrade = (UpgradeData::CountEntities() - kUncountedUpgrades) / BaseData::Get("Grade") + 1;
    for (const BeefUpData& row : BeefUpData::All()) EXPECT_LE(row.Grade, topGrade) << row.name;
}

}  // namespace
}  // namespace tavern
