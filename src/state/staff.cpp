// How hard and how often the staff throw.

#include "state/data_manager.h"
#include "state/milestones.h"
#include "tables/economy_tables.h"

namespace tavern {
namespace {

// Shown at half the attack and twice the rate, and counted in the total as shown.
constexpr const char* kHalfAttackRow = "G007";

}  // namespace

// The milestone factor is rebuilt from the level each time, not multiplied onto the old one, so
// repeated calls do no harm. With a base of 2 and three milestones reached it is 8.
void DataManager::GuardianLvCalc(std::string_view name) {
    const int milestones = Milestones::OfStaff(Lv(DataType::guardian, name)).reached;
    guardianLvMulty[name] = WideDouble::Pow(baseGuardianLvMulty, milestones);
}

// The exponent is the level less one, so level 1 gives exactly the row's `Atk`; with a
// `guardianIncrease` of 1.1, level 3 gives 1.21 times it.
WideDouble DataManager::BaseAttack(const GuardianData& row) {
    return WideDouble::Pow(guardianIncrease, Lv(DataType::guardian, row.name) - 1) * row.Atk;
}

BigAmount DataManager::GuardianCalc(std::string_view name) {
    const GuardianData* row = GuardianData::GetEntity(name);
    if (!row) return guardianAtk[name] = BigAmount();

    // Has to run before the product below, which reads the milestone factor from the map.
    GuardianLvCalc(name);
    // GetGuardianData lists these same ten factors for display, so a factor added or dropped here
    // must change there too.
    const WideDouble attack = BaseAttack(*row) * guardianLvMulty[name] * guardianMulty[name] *
                              allGuardianMulty * guardianUpgradeMulty * adBonusAtk * rebirthGuardianMulty *
                              skillAllGuardianMulty * cardGetBonusG * cardEquipBonusG;
    return guardianAtk[name] = attack.ToAmount();
}

void DataManager::GuardianAllCalc() {
    for (const GuardianData& row : GuardianData::All()) GuardianCalc(row.name);
}

// Recomputes before raising the event, so that listeners find the new attacks.
void DataManager::RenewAttacks() {
    GuardianAllCalc();
    UpgradeGuardianEvent(kAllRows);
}

BigAmount DataManager::ShownAttack(std::string_view name) const {
    const BigAmount attack = guardianAtk.Get(name);
    return name == kHalfAttackRow ? attack * BigAmount(0.5) : attack;
}

// `guardianSpeed` is the time between throws, so the rate is its inverse: 0.5 gives 2, or 4 for
// the half-attack row.
double DataManager::ShownRate(std::string_view name) const {
    return (name == kHalfAttackRow ? 2.0 : 1.0) / guardianSpeed.Get(name, 1);
}

// Adds up attack per throw, not per second, from the values GuardianCalc last stored.
// GuardianAllCalc also stores an attack for staff at level 0, hence the skip.
BigAmount DataManager::GetGuardianAllAtk() {
    BigAmount total;
    for (const auto& [name, attack] : guardianAtk) {
        if (name == kLifeRow || Lv(DataType::guardian, name) == 0) continue;
        total += ShownAttack(name);
    }
    return total;
}

OrderedMap<BigAmount> DataManager::GetGuardianData(std::string_view name) {
    OrderedMap<BigAmount> factors;
    const GuardianData* row = GuardianData::GetEntity(name);
    if (!row) return factors;

    const auto add = [&factors](const char* key, const WideDouble& value) {
        factors[key] = value.ToAmount();
    };
    GuardianLvCalc(name);
    add("InfoP_G_Atk", BaseAttack(*row));
    add("InfoP_G_Lv", guardianLvMulty[name]);
    add("InfoP_G_Guardian", guardianMulty[name]);
    add("InfoP_G_AllGuardian", allGuardianMulty);
    add("InfoP_G_Upgrade", guardianUpgradeMulty);
    add("InfoP_G_Rebirth", rebirthGuardianMulty);
    add("InfoP_G_Ad", adBonusAtk);
    add("InfoP_B_SkillGuardian", skillAllGuardianMulty);
    add("InfoP_G_CardEquip", cardEquipBonusG);
    add("InfoP_G_CardGet", cardGetBonusG);
    return factors;
}

float DataManager::GuardianSpeedCalc(std::string_view name) {
    const GuardianData* row = GuardianData::GetEntity(name);
    return guardianSpeed[name] = row ? row->AtkSpeed * guardianSpeedMulty.Get(name, 1) : 1;
}

void DataManager::GuardianSpeedAllCalc() {
    for (const GuardianData& row : GuardianData::All()) GuardianSpeedCalc(row.name);
}

// Cuts compound: two of 0.1 leave 0.9 x 0.9 = 0.81 of the time, not 0.8. `guardianSpeed` keeps its
// old value until GuardianSpeedCalc runs.
void DataManager::SetGuardianSpeedMultyCalc(std::string_view name, float multiple) {
    guardianSpeedMulty[name] = guardianSpeedMulty.Get(name, 1) * (1 - multiple);
}

void DataManager::GuardianMultyCalc(std::string_view name, double multiple) {
    guardianMulty[name] *= multiple;
}

// Multiplies onto the factor instead of replacing it: 2 and then 3 make 6.
void DataManager::SetAllGuardianMulty(double value) {
    allGuardianMulty *= value;
}

// The shop value is a percentage, so 250 becomes 2.5. Stored attacks change only when GuardianCalc
// next runs.
void DataManager::SetSkillGuardianMulty(bool isOn) {
    skillAllGuardianMulty = isOn ? ShopValue("S011") / 100.0 : 1;
}

void DataManager::SetGuardianUpgradeMulty() {
    guardianUpgradeMulty = EnhancementFactor(upgradeBuild);
}

float DataManager::GetAdAtkBonus() {
    return BoosterFactor("S003");
}

void DataManager::SetAdAtkBonus() {
    adBonusAtk = adAtkTimer > 0 ? GetAdAtkBonus() : 1;
}

}  // namespace tavern
