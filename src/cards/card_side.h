#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace tavern {

// The four bonuses of the cards, numbered as the bonus toast knows them.
enum class CardBonus { buildEquip, buildGet, guardianEquip, guardianGet };

// How one of them changed, as factors.
struct BonusChange {
    CardBonus bonus = CardBonus::buildEquip;
    double before = 1;
    double after = 1;

    bool HasChanged() const;
    void ShowToast(bool isShort = true) const;
    void ShowToastIfChanged() const;
};

// The facility cards or the staff cards: reaches that side's half of the game state.
struct CardSide {
    bool isBuild = true;

    // The side that a host's `dataName` names, and back.
    static CardSide Named(std::string_view dataName) { return {dataName == "Build"}; }
    const char* Name() const { return isBuild ? "Build" : "Guardian"; }
    // The letter in text keys and event names.
    char Letter() const { return isBuild ? 'B' : 'G'; }
    const char* Emblem() const { return isBuild ? "card/side_build" : "card/side_staff"; }

    int CollectLv() const;
    int& CollectExp() const;
    int& GiftCount() const;
    int& GiftTimer() const;
    bool IsGiftReady() const;

    std::vector<std::string>& Slots() const;
    bool IsEquipped(std::string_view card) const;
    std::vector<std::string>& NewCards() const;
    bool CanEnhance() const;

    double GetFactor() const;
    double EquipFactor() const;
    // From an earlier factor to the present one.
    BonusChange GetChange(double before) const;
    BonusChange EquipChange(double before) const;
    // Recomputes the incomes or the attacks.
    void Renew() const;
};

// A slot that is locked, or earned and not yet opened.
bool IsSlotShut(std::string_view slot);
// What a factor adds, in whole percent.
double BonusPercent(double factor);

}  // namespace tavern
