/*
 * Maps a side, facility or staff, to its fields in DataManager, so that card screens can serve
 * both with the same code. A CardSide holds only the flag; each call reads the current state, and
 * the methods that return plain references let callers change it in place. BonusChange pairs a
 * factor from before a change with the present one for the toast.
 */
#include "cards/card_side.h"

#include <algorithm>
#include <cmath>

#include "flow/game_manager.h"
#include "services/sdk_manager.h"
#include "state/data_manager.h"

namespace tavern {
namespace {

// DataManager::instance must be set before any CardSide method that reads the state is called.
DataManager& Data() {
    return *DataManager::instance;
}

}  // namespace

bool BonusChange::HasChanged() const {
    // Factors are floating point, so a difference of 0.001 percentage points or less counts as
    // none.
    constexpr double kLeastChange = 1e-5;
    return std::abs(before - after) > kLeastChange;
}

void BonusChange::ShowToast(bool isShort) const {
    // The enum value goes out as a number, so the order of CardBonus must match what the toast
    // expects.
    GameManager::instance->StartIncreaseEffect(isShort, static_cast<int>(bonus), BonusPercent(before),
                                               BonusPercent(after));
}

void BonusChange::ShowToastIfChanged() const {
    if (HasChanged()) ShowToast();
}

int CardSide::CollectLv() const {
    return isBuild ? Data().collectLvB : Data().collectLvG;
}

int& CardSide::CollectExp() const {
    return Data().collectExp[SideIndex(isBuild)];
}

int& CardSide::GiftCount() const {
    return Data().adGetCardCount[SideIndex(isBuild)];
}

int& CardSide::GiftTimer() const {
    return Data().adGetCardTimer[SideIndex(isBuild)];
}

bool CardSide::IsGiftReady() const {
    // Needs a gift left and a timer that has run out; isNoAd rules the gift out regardless of
    // both.
    return GiftCount() > 0 && GiftTimer() <= 0 && !SDKManager::instance->isNoAd;
}

std::vector<std::string>& CardSide::Slots() const {
    return Data().CardEquipList(isBuild);
}

bool CardSide::IsEquipped(std::string_view card) const {
    return std::ranges::count(Slots(), card) > 0;
}

std::vector<std::string>& CardSide::NewCards() const {
    return isBuild ? Data().newCardBuild : Data().newCardGuardian;
}

bool CardSide::CanEnhance() const {
    return isBuild ? Data().isGatchaUpgradeBuildNoti : Data().isGatchaUpgradeGuardianNoti;
}

double CardSide::GetFactor() const {
    return isBuild ? Data().cardGetBonusB : Data().cardGetBonusG;
}

double CardSide::EquipFactor() const {
    return isBuild ? Data().cardEquipBonusB : Data().cardEquipBonusG;
}

BonusChange CardSide::GetChange(double before) const {
    // The present factor is read during this call, so `before` has to be taken ahead of the change
    // and this called after it.
    return {isBuild ? CardBonus::buildGet : CardBonus::guardianGet, before, GetFactor()};
}

BonusChange CardSide::EquipChange(double before) const {
    return {isBuild ? CardBonus::buildEquip : CardBonus::guardianEquip, before, EquipFactor()};
}

void CardSide::Renew() const {
    if (isBuild) {
        Data().RenewIncomes();
    } else {
        Data().RenewAttacks();
    }
}

bool IsSlotShut(std::string_view slot) {
    // An open slot without a card, kSlotNone, is not shut.
    return slot == kSlotLock || slot == kSlotReady;
}

// Amount texts drop the fraction, so 14.999... must not stand for 15.
double BonusPercent(double factor) {
    // A factor of 1.15 gives 14.99999999999999 after the subtraction, which the slack lifts to 15,
    // while a true 14.99 still floors to 14.
    constexpr double kRoundingSlack = 1e-7;
    return std::floor((factor - 1) * 100 + kRoundingSlack);
}

}  // namespace tavern
