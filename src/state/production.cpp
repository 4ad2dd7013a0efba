// Hotteok per second and per tap.

#include <algorithm>

#include "state/data_manager.h"
#include "state/milestones.h"
#include "state/scene_link.h"
#include "tables/economy_tables.h"

namespace tavern {
namespace {

constexpr int kBoosterLevelsPerDoubling = 10;
// 1 << 30 is the largest power of two that a 32-bit int holds.
constexpr int kMostIntDoublings = 30;

}  // namespace

void DataManager::BuildLvCalc(std::string_view dataName) {
    // The stand has no milestones, so its factor is the base to the power 0, which is 1. A
    // facility at level 30 has reached three, so a base of 2 gives 8.
    const int milestones =
        dataName == kStandRow ? 0 : Milestones::OfFacility(Lv(DataType::build, dataName)).reached;
    buildLvMulty[dataName] = WideDouble::Pow(baseBuildLvMulty, milestones);
}

double DataManager::AchieveFactor() const {
    // No completed achievement counts as one: a bonus of 0.02 gives 1.02 at both 0 and 1, and 1.1
    // at 5.
    return buildAchieveMulty * std::max(ach_complateAchCount, 1) + 1;
}

double DataManager::StaffFactor(const BuildData& row) {
    // Facility and staff member are paired by index, the member's being one higher.
    // SetBuildGuardianMulty walks the same pairing backwards, so the two offsets must change
    // together.
    const GuardianData* partner = GuardianData::GetEntity(row.Index + 1);
    const int level = partner ? Lv(DataType::guardian, partner->name) : 1;
    // Level 0 and a missing partner both count as level 1. A bonus of 0.05 at level 20 doubles the
    // income.
    return std::max(level, 1) * buildGuardianMulty[row.name] + 1;
}

BigAmount DataManager::TouchShare() const {
    // Reads the stored total, so a tap is only as current as the last BuildIncSum.
    return touchPercent > 0 ? incGold * BigAmount(touchPercent) : BigAmount();
}

BigAmount DataManager::BuildCalc(std::string_view dataName) {
    const BuildData* row = BuildData::GetEntity(dataName);
    if (!row) return buildInc[dataName] = BigAmount();

    // Must come first, as the product below reads the milestone factor that this stores.
    BuildLvCalc(dataName);
    const WideDouble income = WideDouble(row->Product) * Lv(DataType::build, dataName) *
                              buildLvMulty[dataName] * buildMulty[dataName] * allBuildMulty *
                              buildUpgradeMulty * StaffFactor(*row) * AchieveFactor() * adBonusGold *
                              rebirthBuildMulty * cardGetBonusB * cardEquipBonusB;
    if (dataName != kStandRow) return buildInc[dataName] = (income * skillAllBuildMulty).ToAmount();
    // The tap skill multiplies the share of the total as well: an income of 100, a total of 1,000,
    // a share of 0.03 and a skill factor of 5 give (100 + 30) * 5 = 650.
    return buildInc[dataName] = (income.ToAmount() + TouchShare()) * BigAmount(skillproductMulty);
}

void DataManager::BuildAllCalc() {
    for (const BuildData& row : BuildData::All()) BuildCalc(row.name);
}

void DataManager::BuildIncSum() {
    BigAmount sum;
    for (const auto& [name, income] : buildInc) {
        // The stand earns per tap, not per second. Its income also depends on this total, so
        // counting it would feed the total back into itself.
        if (name != kStandRow) sum += income;
    }
    // Capped before the comparison, so a total that stays at the cap raises no event.
    sum = Capped(sum);

    const bool isChanged = sum != incGold;
    incGold = sum;
    if (isChanged) GoldIncreaseEvent.Raise();
    if (touchPercent > 0) {
        // The stand is computed again because its share must follow the new total.
        BuildCalc(kStandRow);
        UpgradeBuildRenewalEvent(kStandRow);
    }
    // Held back until Start has finished and set isSetOn.
    if (isSetOn) _link.AchieveAdd(Achieve::bestIncGold, incGold);
}

void DataManager::RenewIncomes() {
    // The total is summed from the stored row incomes, so the rows must be computed before it.
    BuildAllCalc();
    BuildIncSum();
    UpgradeBuildRenewalEvent(kAllRows);
}

// Lists, by text key, the factors that BuildCalc combines, so a factor added there needs an entry
// here too. An unknown row gives an empty list.
OrderedMap<BigAmount> DataManager::GetBuildData(std::string_view name) {
    OrderedMap<BigAmount> factors;
    const BuildData* row = BuildData::GetEntity(name);
    if (!row) return factors;

    const auto add = [&factors](const char* key, const WideDouble& value) {
        factors[key] = value.ToAmount();
    };
    const bool isStand = name == kStandRow;
    BuildLvCalc(name);
    add("InfoP_B_Product", WideDouble(row->Product) * Lv(DataType::build, name));
    if (!isStand) add("InfoP_B_Lv", buildLvMulty[name]);
    add("InfoP_B_Build", buildMulty[name]);
    add("InfoP_B_AllBuild", allBuildMulty);
    add("InfoP_B_Upgrade", buildUpgradeMulty);
    add("InfoP_B_Rebirth", rebirthBuildMulty);
    add("InfoP_B_Achieve", AchieveFactor());
    add("InfoP_B_Guardian", StaffFactor(*row));
    add("InfoP_B_Ad", adBonusGold);
    if (isStand) {
        // Unlike the other entries this is an amount that is added, not a factor.
        factors["InfoP_B_Cps"] = TouchShare();
        add("InfoP_B_SkillProduct", skillproductMulty);
    } else {
        add("InfoP_B_SkillBuild", skillAllBuildMulty);
    }
    add("InfoP_B_CardEquip", cardEquipBonusB);
    add("InfoP_B_CardGet", cardGetBonusB);
    return factors;
}

void DataManager::BuildMultyCalc(std::string_view name, double multiple) {
    // Calls compound: 2 and then 3 make 6, so applying the same bonus twice counts it twice.
    buildMulty[name] *= multiple;
}

void DataManager::SetTouchPercent(double multiple) {
    // Percents add up instead: 3 and then 2 make a share of 0.05.
    touchPercent += multiple / 100;
}

void DataManager::SetAllBuildMulty(double value) {
    allBuildMulty *= value;
}

void DataManager::SetBuildAchieveMulty(double value) {
    buildAchieveMulty += value;
}

void DataManager::SetBuildGuardianMulty(std::string_view dataName, double value) {
    const GuardianData* member = GuardianData::GetEntity(dataName);
    const BuildData* facility = member ? BuildData::GetEntity(member->Index - 1) : nullptr;
    if (facility) buildGuardianMulty[facility->name] += value;
}

void DataManager::SetSkillProductMulty(bool isOn) {
    // A shop value of 500 means a factor of 5. Only the factor changes here; incomes follow at the
    // next BuildCalc.
    skillproductMulty = isOn ? ShopValue("S009") / 100.0 : 1;
}

void DataManager::SetSkillBuildMulty(bool isOn) {
    skillAllBuildMulty = isOn ? ShopValue("S010") / 100.0 : 1;
}

double DataManager::EnhancementFactor(const OrderedMap<bool>& owned) const {
    double percent = 0;
    for (const auto& [name, isOwned] : owned) {
        const BeefUpData* row = isOwned ? BeefUpData::GetEntity(name) : nullptr;
        if (row) percent += row->Value;
    }
    // Percents are summed before the rebirth bonus scales them: 10 and 15 with a bonus of 2 give 1
    // + 0.25 * 2 = 1.5.
    return 1 + percent / 100 * rebirthBeefUpBonus;
}

void DataManager::SetBuildUpgradeMulty() {
    buildUpgradeMulty = EnhancementFactor(upgradeGold);
}

int DataManager::BoosterLvCalc(int lv) {
    // Doubles every ten levels: level 9 gives 1, level 10 gives 2 and level 25 gives 4.
    return 1 << std::clamp(lv / kBoosterLevelsPerDoubling, 0, kMostIntDoublings);
}

float DataManager::BoosterFactor(std::string_view shopRow) {
    // The shop level counts twice, in the value and in the doubling: a value of 200 at level 25
    // gives 2 * 4 = 8.
    return static_cast<float>(ShopValue(shopRow) / 100.0 * BoosterLvCalc(Lv(DataType::shop, shopRow)));
}

float DataManager::GetAdGoldBonus() {
    return BoosterFactor("S002");
}

void DataManager::SetAdGoldBonus() {
    adBonusGold = adGoldTimer > 0 ? GetAdGoldBonus() : 1;
}

}  // namespace tavern
