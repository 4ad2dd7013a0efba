#pragma once

#include <string>
#include <string_view>

#include "tables/table.h"
#include "tables/upgrade_kinds.h"

namespace tavern {

// A named design constant.
struct BaseData : Table<BaseData> {
    int Value = 0;

    // The constant of that name. The loader has checked the names that the game uses; any other throws.
    static int Get(std::string_view constant);
};

// A facility. Row i is run by the staff member in GuardianData row i + 1; row 0 is the hotteok stand.
struct BuildData : Table<BuildData> {
    double Buy = 0;        // price of the first level
    double Product = 0;    // hotteok per level: a second, or for the stand a tap
    float BuyPercent = 0;  // price growth per level
};

// A staff member. Row 0 is "Life", the wall, which runs no facility.
struct GuardianData : Table<GuardianData> {
    double G_Open = 0;    // price to hire
    float G_Upgrade = 0;  // base price of a level
    float Atk = 0;
    float AtkSpeed = 0;  // seconds between two throws
    float BuyPercent = 0;
};

// A one-time upgrade: offered when the counter Type reaches T_Value.
struct UpgradeData : Table<UpgradeData> {
    Upgrade Type = Upgrade::nowStage;
    int T_Value = 0;
    UpgradeE Effect = UpgradeE::open;
    double E_Value = 0;
    double Cost = 0;
    bool isEternal = false;  // survives a rebirth
    std::string BgImage;
    std::string IconImage;
    std::string GradeImage;
};

// An enhancement. Scenery steps (isBuild) raise serving power and all stand before the kinds of hotteok,
// which raise income.
struct BeefUpData : Table<BeefUpData> {
    bool isBuild = false;
    int Grade = 0;  // tavern grade needed
    int Value = 0;  // percent
    double Cost = 0;
};

// An upgrade bought with lotus.
struct RebirthData : Table<RebirthData> {
    int MaxLv = 0;
    std::string EffectId;
    int Value = 0;
    int UpgradeBase = 0;
    int UpgradeIncrese = 0;
};

// An upgrade or a hotteok pack bought with jade.
struct ShopData : Table<ShopData> {
    int MaxLv = 0;
    std::string EffectId;  // a note for designers
    int Value = 0;         // effect per level
    int UpgradeBase = 0;
    int UpgradeIncrease = 0;
    int BaseValue = 0;  // effect at level 0
};

// An upgrade of the challenge mode.
struct HurdleData : Table<HurdleData> {
    int MaxLv = 0;
    double ValueBase = 0;
    int ValueIncrease = 0;
    bool IsUpgradeCash = false;  // a note for designers
    double UpgradeBase = 0;
    int UpgradeIncrease = 0;
};

}  // namespace tavern
