// The red dots that say that something can be done now.

#include <algorithm>
#include <optional>
#include <utility>

#include "engine/node.h"
#include "state/data_manager.h"
#include "state/scene_link.h"
#include "tables/content_tables.h"
#include "tables/economy_tables.h"

namespace tavern {
namespace {

// The first row, in the map's order, that is not yet had and that the table knows.
template <class Row, class Value>
const Row* FirstMissing(const OrderedMap<Value>& had) {
    // Passes over rows already had, the stand, and names the table does not know. Null means that
    // nothing is left to get, and the callers test for it.
    for (const auto& [name, value] : had) {
        if (value || name == kStandRow) continue;
        if (const Row* row = Row::GetEntity(name)) return row;
    }
    return nullptr;
}

bool HasRewardWaiting(const std::vector<bool>& taken, int collectLv) {
    // Level 1 has earned nothing yet, and level 4 has earned the first three rewards. The size
    // caps a level beyond the list, but collectLv must be at least 1 or the range would end before
    // it begins.
    const auto earned = std::min(std::ssize(taken), std::ptrdiff_t{collectLv - 1});
    return std::count(taken.begin(), taken.begin() + earned, false) > 0;
}

}  // namespace

void DataManager::BindBadge(Badge badge, Node& dot) {
    // The event is raised on changes alone, so a new dot must first be given the present state. It
    // starts dark if there is no instance yet.
    dot.SetActive(instance && instance->IsBadgeOn(badge));
    badgeEvent.Subscribe(dot, [badge, &dot](Badge changed, bool isOn) {
        if (changed == badge) dot.SetActive(isOn);
    });
}

void DataManager::SetBadge(Badge badge, bool isOn) {
    // Stores the new state and compares it with the old one, so setting the same state again
    // raises no event.
    if (std::exchange(_badges[static_cast<int>(badge)], isOn) != isOn) badgeEvent.Raise(badge, isOn);
}

void DataManager::SetNoti(BadgeGroup group) {
    const bool isAll = group == BadgeGroup::all;
    if (isAll || group == BadgeGroup::hotteok) SetGoldBadges();
    if (isAll || group == BadgeGroup::rebirth) SetRebirthBadge();
    if (isAll || group == BadgeGroup::shop) SetShopBadges();
}

void DataManager::SetGoldBadges() {
    // The flag comes from SetUpgradeCardNoti, so that has to run first for a grown card to count.
    SetBadge(Badge::build, isGatchaUpgradeBuildNoti || CanOpenNextRow(true) || MarkOpenableSlot(true));
    SetBadge(Badge::guardian,
             isGatchaUpgradeGuardianNoti || CanOpenNextRow(false) || MarkOpenableSlot(false));

    const bool hasHotteok = CanBuyEnhancement(upgradeGold);
    const bool hasScenery = CanBuyEnhancement(upgradeBuild);
    SetBadge(Badge::upgradeGold, hasHotteok);
    SetBadge(Badge::upgradeBuild, hasScenery);
    SetBadge(Badge::beefUp, hasHotteok || hasScenery);
    // The treasure dot stands for both kinds of enhancement and for the listed upgrades, which are
    // looked through only when no enhancement can be bought.
    SetBadge(Badge::treasure, hasHotteok || hasScenery || CanBuyListedUpgrade());
}

bool DataManager::CanOpenNextRow(bool isBuild) const {
    // The sale is a fraction of the price: with 0.2, a row priced at 1,000 needs 800.
    const auto canPay = [this](double price) { return price - price * rebirthCostSaleMulty <= _nowGold; };
    if (isBuild) {
        const BuildData* facility = FirstMissing<BuildData>(buildLv);
        return facility && canPay(facility->Buy);
    }
    const GuardianData* member = FirstMissing<GuardianData>(guardianLv);
    return member && canPay(member->G_Open);
}

// Does more than answer: on finding a slot it also marks the card button of that side. It stops at
// the first one that the best stage has reached.
bool DataManager::MarkOpenableSlot(bool isBuild) {
    if (!IsUpgradeOpen(isBuild ? "U_A0130" : "U_A0131")) return false;
    for (int i = 0; const std::string& slot : CardEquipList(isBuild)) {
        // The index must advance for every slot, filled ones included, or the stages would no
        // longer match the slots.
        const int neededStage = CardSlotStage(isBuild, i++);
        if ((slot == kSlotLock || slot == kSlotReady) && ach_bestStageNum >= neededStage) {
            _link.MarkCardButton(isBuild);
            return true;
        }
    }
    return false;
}

bool DataManager::CanBuyListedUpgrade() const {
    return std::ranges::any_of(_link.UpgradeOnList(), [this](const std::string& name) {
        const UpgradeData* row = UpgradeData::GetEntity(name);
        // The buy-all entry is left out, as are names without a row in the table.
        return row && name != kBuyAllUpgrade && row->Cost <= _nowGold;
    });
}

bool DataManager::CanBuyEnhancement(const OrderedMap<bool>& owned) const {
    // Only the next row in order counts. A cheaper one further on does not light the dot while
    // this one is out of reach.
    const BeefUpData* next = FirstMissing<BeefUpData>(owned);
    return next && grade >= next->Grade && next->Cost <= _nowGold;
}

void DataManager::SetRebirthBadge() {
    // Once the player has been reborn, this no longer lights the dot.
    SetBadge(Badge::rebirth, ach_rebirthCount == 0 && stageNum >= BaseData::Get("RebirthPossbleSt"));
}

void DataManager::SetShopBadges() {
    SetBadge(Badge::shop, isGatchaRewardNoti);
    // A waiting reward takes precedence, so this function never leaves both shop dots lit.
    SetBadge(Badge::shopAD, !isGatchaRewardNoti && !_link.Status().isNoAd && IsFreeOfferReady());
}

bool DataManager::IsFreeOfferReady() const {
    const auto isDrawReady = [this](bool isBuild) {
        const int side = SideIndex(isBuild);
        return _link.IsCardDrawOpen(isBuild) && adGetCardCount[side] > 0 && adGetCardTimer[side] <= 0;
    };
    // The cash offer does not depend on the card draw being open, so it is checked first.
    if (adCashCount > 0 && adCashTimer <= 0) return true;
    // The draw page opens only with the facility side.
    return _link.IsCardDrawOpen(true) && (isDrawReady(true) || isDrawReady(false));
}

void DataManager::NotiCheck(DataType type, bool isOn, std::string_view dataName) {
    const int step = isOn ? 1 : -1;
    if (type == DataType::build || type == DataType::guardian) {
        std::vector<std::string>& marked = _markedRows[SideIndex(type == DataType::build)];
        // Erasing first keeps a row listed once however often it reports, so a single "off" clears
        // it.
        std::erase(marked, dataName);
        if (isOn) marked.emplace_back(dataName);
    } else if (type == DataType::treasure) {
        // The count stops at zero, so an extra "off" cannot swallow the next "on".
        _treasureNotiCount = std::max(_treasureNotiCount + step, 0);
    } else if (type == DataType::rebirth) {
        _rebirthNotiCount += step;
    } else if (type == DataType::shop) {
        _shopNotiCount += step;
    }
    SwitchNotiOnOff(type);
}

void DataManager::SwitchNotiOnOff(DataType type) {
    switch (type) {
        case DataType::build: SetBadge(Badge::build, !_markedRows[SideIndex(true)].empty()); break;
        case DataType::guardian: SetBadge(Badge::guardian, !_markedRows[SideIndex(false)].empty()); break;
        case DataType::rebirth: SetBadge(Badge::rebirth, _rebirthNotiCount > 0); break;
        case DataType::shop: SetBadge(Badge::shop, _shopNotiCount > 0); break;
        case DataType::treasure:
            // Enhancements share this dot, so only SetNoti can tell that it should go off.
            if (_treasureNotiCount > 0) SetBadge(Badge::treasure, true);
            break;
        default: break;
    }
}

void DataManager::IsGetRewardOn() {
    // Only the flag is set here. The dot follows when SetShopBadges next runs.
    isGatchaRewardNoti =
        HasRewardWaiting(collectRewardB, collectLvB) || HasRewardWaiting(collectRewardG, collectLvG);
}

void DataManager::SetUpgradeCardNoti(bool isBuild) {
    const auto canGrow = [&](const GatchaCardData& row) {
        const CardData& card = cardDatas[row.name];
        // A card that is the last of its line stops counting at cardMaxLv, while any other still
        // counts there once it has the experience.
        return row.IsBuild == isBuild && card.exp >= GetCardMaxExp(card.lv) &&
               !(row.IsLast && card.lv >= cardMaxLv);
    };
    (isBuild ? isGatchaUpgradeBuildNoti : isGatchaUpgradeGuardianNoti) =
        std::ranges::any_of(GatchaCardData::All(), canGrow);
}

void DataManager::NotiAchieveRenewal() {
    SetBadge(Badge::achieve, _link.AchieveNotiCount() > 0);
}

}  // namespace tavern
