#include <algorithm>
#include <array>
#include <utility>

#include "bot/chores.h"
#include "flow/ui_btn.h"
#include "production/upgrade_manager.h"
#include "state/upgrade_rules.h"
#include "tables/economy_tables.h"

namespace tavern::bot {
namespace {

constexpr std::array<std::pair<UpgradeBtnGrade, int>, 3> kModes = {
    {{UpgradeBtnGrade::x100, 100}, {UpgradeBtnGrade::x10, 10}, {UpgradeBtnGrade::x1, 1}}};
constexpr int kModeCount = 5;
constexpr size_t kWorthBuyingAll = 3;

// The facility list or the staff list.
struct List {
    int view;
    UpgradeBtnGrade PlayerSettings::*mode;
    OrderedMap<int> RunProgress::*levels;
};

constexpr List kFacilities{UIBtn::kBuildView, &PlayerSettings::buildBtnGrade, &RunProgress::buildLv};
constexpr List kStaff{UIBtn::kFoodView, &PlayerSettings::guardianBtnGrade, &RunProgress::guardianLv};

bool SetMode(Hands& hands, const List& list, UpgradeBtnGrade mode) {
    for (int taps = 0; taps < kModeCount && State().*list.mode != mode; ++taps) hands.Press("Header/Bulk");
    return State().*list.mode == mode;
}

// Taps the row's button until less than a tap's worth is still wanted, or a tap buys nothing.
void BuyRow(Hands& hands, const List& list, const std::string& name, int perTap, int& wanted) {
    const auto level = [&] { return (State().*list.levels).Get(name); };
    while (wanted >= (level() == 0 ? 1 : perTap)) {
        const int before = level();
        if (!hands.PressInList(name + "/Buy") || level() == before) return;
        wanted -= level() - before;
    }
}

// One pass down the list in the largest mode that is of use. What is left over waits for the next trip.
template <class Data>
void BuyLevels(Hands& hands, const List& list, std::vector<int> wanted) {
    const int most = std::ranges::max(wanted);
    if (most == 0 || !hands.OpenTab(list.view)) return;
    const int largest = State().IsUpgradeOpen(kBulkBuyUpgrade) ? most : 1;
    const auto [mode, perTap] =
        *std::ranges::find_if(kModes, [largest](const auto& entry) { return entry.second <= largest; });
    if (!SetMode(hands, list, mode)) return;
    for (const Data& row : Data::All()) BuyRow(hands, list, row.name, perTap, wanted[row.Index]);
}

void BuyUpgrades(Hands& hands, std::vector<std::string> names) {
    const bool canBuyAll = std::ranges::count(UpgradeManager::instance->upgradeOnList, kBuyAllUpgrade) > 0;
    // The list is sorted by price.
    std::ranges::sort(names, {}, [](const std::string& name) { return UpgradeData::GetEntity(name)->Cost; });
    if (canBuyAll && names.size() >= kWorthBuyingAll) names = {kBuyAllUpgrade};
    for (const std::string& name : names) {
        if (hands.OpenTab(UIBtn::kToolView)) hands.PressInList(name + "/Buy");
    }
}

// A card buys all those before it, so only the last of each set is tapped.
void BuyEnhancements(Hands& hands, const std::vector<std::string>& names) {
    if (names.empty() || !hands.OpenTab(UIBtn::kToolView) || !hands.Open("Grade/Enhance")) return;
    for (const bool isScenery : {false, true}) {
        const auto last = std::find_if(names.rbegin(), names.rend(), [isScenery](const std::string& name) {
            return BeefUpData::GetEntity(name)->isBuild == isScenery;
        });
        if (last == names.rend()) continue;
        if (isScenery) hands.Press("Sets/Looks");
        hands.PressInList(*last + "/Buy");
    }
}

}  // namespace

void Buy(Hands& hands, const Basket& basket) {
    BuyLevels<BuildData>(hands, kFacilities, basket.facilityLevels);
    BuyLevels<GuardianData>(hands, kStaff, basket.staffLevels);
    BuyEnhancements(hands, basket.enhancements);
    BuyUpgrades(hands, basket.upgrades);
}

}  // namespace tavern::bot
