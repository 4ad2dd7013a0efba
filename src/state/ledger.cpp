// The three currencies, the level tables and the counters that follow from them.

#include <algorithm>
#include <utility>

#include "state/data_manager.h"
#include "state/scene_link.h"
#include "state/upgrade_rules.h"
#include "tables/economy_tables.h"
#include "tables/text_manager.h"

namespace tavern {
namespace {

constexpr double kAchieveRetrySeconds = 0.25;

// Entries that the table no longer has are left out.
template <class Row>
int SumOf(const OrderedMap<int>& levels) {
    // The sum stops at the limit of int instead of wrapping round.
    int sum = 0;
    for (const Row& row : Row::All()) sum = SaturatingAdd(sum, levels.Get(row.name));
    return sum;
}

}  // namespace

// An infinite value is never stored: the held amount keeps its digits, takes the largest finite
// exponent, and no achievement or event follows. Otherwise a rise reports only the gain, so going
// from 100 to 250 reports 150, while a fall refreshes the gauges and badges if something listens.
void DataManager::SetNowGold(BigAmount value) {
    if (value.Exponent() >= kInfiniteExponent) {
        _nowGold = _nowGold.WithExponent(kInfiniteExponent - 1);
        return;
    }
    const BigAmount before = std::exchange(_nowGold, value);
    if (before < value) {
        _link.AchieveAdd(Achieve::bestGetGold, value - before);
    } else if (value < before && GaugeCheckEvent.HasListeners()) {
        GaugeCheckEvent.Raise();
        SetGoldBadges();
    }
}

bool DataManager::GetCash(int value) {
    // A negative value is a price. With 50 held, -50 passes and leaves 0, while -80 is refused
    // with the popup and changes nothing.
    if (value < 0 && SaturatingAdd(nowCash, value) < 0) {
        CallNoCashPopup();
        return false;
    }
    if (value > 0) _link.AchieveAdd(Achieve::bestGetCash, static_cast<double>(value));
    // The cap comes after the sum, and the renewal event after both, so listeners read the final
    // balance.
    nowCash = std::min(SaturatingAdd(nowCash, value), kMaxCash);
    CashRenewalEventStart();
    return true;
}

void DataManager::CallNoCashPopup() {
    _link.OpenNoCashPopup();
}

bool DataManager::GetRebirth(double value) {
    // The value is a price, and a balance equal to it is enough. A refusal leaves the points
    // untouched.
    if (nowRebirthPoint < value) {
        _link.Noti(TextManager::instance->Text("Noti_NoRebirth"));
        return false;
    }
    nowRebirthPoint -= value;
    _link.ShowRebirthPoints();
    return true;
}

// Null unless the design table of that type has the row.
OrderedMap<int>* DataManager::LevelTable(DataType type, std::string_view row) {
    switch (type) {
        case DataType::build: return BuildData::GetEntity(row) ? &buildLv : nullptr;
        case DataType::guardian: return GuardianData::GetEntity(row) ? &guardianLv : nullptr;
        case DataType::rebirth: return RebirthData::GetEntity(row) ? &rebirthLv : nullptr;
        case DataType::shop: return ShopData::GetEntity(row) ? &shopLv : nullptr;
        case DataType::huddle: return HurdleData::GetEntity(row) ? &hurdleLv : nullptr;
        default: return nullptr;
    }
}

int DataManager::Lv(DataType type, std::string_view index) {
    OrderedMap<int>* levels = LevelTable(type, index);
    // An unknown row, or a type without a level table, reads as level 0.
    return levels ? (*levels)[index] : 0;
}

void DataManager::Lv(DataType type, std::string_view index, int value) {
    OrderedMap<int>* levels = LevelTable(type, index);
    // Unknown rows are dropped here, without a save. Past this point the design row is known to
    // exist, which is why the GetEntity results below are used without a null check.
    if (!levels) return;
    (*levels)[index] = value;

    // The totals must be renewed before the checks below, which pass buildallLv and guardianallLv
    // on as the new values.
    SumLevels();
    if (type == DataType::build) {
        _link.CheckUpgrade(FacilityTrigger(BuildData::GetEntity(index)->Index), value);
        _link.CheckUpgrade(Upgrade::allBuild, buildallLv);
    } else if (type == DataType::guardian) {
        _link.CheckUpgrade(StaffTrigger(GuardianData::GetEntity(index)->Index), value);
        _link.CheckUpgrade(Upgrade::allGuardian, guardianallLv);
    }
    SaveDelayed();
}

void DataManager::SumLevels() {
    buildallLv = SumOf<BuildData>(buildLv);
    guardianallLv = SumOf<GuardianData>(guardianLv);
}

int DataManager::ShopValue(std::string_view row) {
    const ShopData* shop = ShopData::GetEntity(row);
    // A base of 100 and a gain of 20 per level give 160 at level 3. An unknown row gives 0.
    return shop ? SaturatingAdd(shop->BaseValue, ShopGain(row)) : 0;
}

int DataManager::ShopGain(std::string_view row) {
    const ShopData* shop = ShopData::GetEntity(row);
    // The product is formed in 64 bits, since 100,000 times 30,000 would overflow an int. Adding
    // it to 0 then brings it back into the range of int.
    return shop ? SaturatingAdd(0, std::int64_t{shop->Value} * shopLv[row]) : 0;
}

void DataManager::SetAchieveLvupCount() {
    SumLevels();
    _link.AchieveAdd(Achieve::lvUpCountAdd, static_cast<double>(SaturatingAdd(buildallLv, guardianallLv)));
}

void DataManager::SetUpgradeCount() {
    // Counted afresh from the whole table, so repeated calls do not add up.
    temp_upgradeCount =
        static_cast<int>(std::ranges::count_if(UpgradeData::All(), [this](const UpgradeData& row) {
            return IsUpgradeOpen(row.name) && CountsForGrade(row.name);
        }));
}

int DataManager::SetUpgradeGrade() {
    // Integer division makes steps: with 10 upgrades per grade, 23 open ones give grade 3.
    // SetUpgradeCount has to run first, as the grade is taken from its stored result.
    grade = temp_upgradeCount / BaseData::Get("Grade") + 1;
    return grade;
}

int DataManager::GetNextGrade() const {
    // The number of counted upgrades at which the next grade starts: at grade 3 with 10 per grade,
    // 30.
    return grade * BaseData::Get("Grade");
}

void DataManager::RetryAchieveAdd(Achieve index, double count) {
    // The count is captured by value because the caller's variables may be gone when the delayed
    // call runs.
    Invoke(kAchieveRetrySeconds, [this, index, count] { _link.AchieveAdd(index, count); });
}

void DataManager::RetryAchieveAdd(Achieve index, const BigAmount& count) {
    Invoke(kAchieveRetrySeconds, [this, index, count] { _link.AchieveAdd(index, count); });
}

void DataManager::DailyBuffEventStart() {
    if (!dailyBuffEvent.HasListeners()) return;
    // Lowered before the event, so listeners see the new count. Without listeners the buff is not
    // used up.
    --dailybuffCount;
    dailyBuffEvent.Raise();
}

}  // namespace tavern
