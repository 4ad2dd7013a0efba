#pragma once

#include <string>

#include "tables/language.h"
#include "tables/table.h"

namespace tavern {

// The lifetime counters that achievements are measured against.
enum class Achieve : int {
    touchCount,
    bestIncGold,
    bestGetGold,
    lvUpCountAdd,
    bestStageNum,
    enemyCount,
    upgradeCount,
    touchRewardAd,
    watchRewardAd,
    playDayCount,
    playTimer,
    rebirthCount,
    accumulateRebirthPoint,
    bestGetCash,
    complateAchCount,
};

inline constexpr int kAchieveCount = 15;
inline constexpr int kCardGradeCount = 7;

// The kind of event that opens a story scene.
enum class DialogOpenType : int { tuto, stage, upgrade, build, guardian, rebirth, hurdle };

// An interface text; its name is the key. Read it through TextManager.
struct TransText : Table<TransText> {
    LocalText text;
};

// A story scene's trigger; its name says which event of its Type it waits for.
struct DialogList : Table<DialogList> {
    std::string DialogId;
    DialogOpenType Type = DialogOpenType::tuto;
    std::string Thm;  // thumbnail in the album
};

// One line of a story scene. A scene is a run of rows with one name.
struct DialogData : Table<DialogData> {
    std::string Bg;
    std::string Image;     // portrait; its first four characters identify the speaker
    std::string NameText;  // text key of the speaker's name
    LocalText text;
};

// One line of a speech bubble. A speaker's pool is a run of rows with one name.
struct SpeechText : Table<SpeechText> {
    bool isShout = false;
    LocalText text;
};

// One tier of an achievement. The tiers of a counter stand in rising order.
struct AchieveData : Table<AchieveData> {
    double Value = 0;
    Achieve Type = Achieve::touchCount;
    std::string BgImage;
    std::string IconImage;
    std::string GradeImage;
};

// A card, with its bonuses in percent. Unless it is the last of its chain it evolves into the next row.
struct GatchaCardData : Table<GatchaCardData> {
    bool IsLast = false;
    bool IsBuild = false;
    int Grade = 0;
    double GetBase = 0;
    double GetUp = 0;
    double EquipBase = 0;
    double EquipUp = 0;
};

// A level of the card draw, with each grade's share in millionths. Row i is level i + 1.
struct GatchaPercentData : Table<GatchaPercentData> {
    int MaxEXP = 0;
    int RewardCash = 0;
    int Grade1 = 0;
    int Grade2 = 0;
    int Grade3 = 0;
    int Grade4 = 0;
    int Grade5 = 0;
    int Grade6 = 0;
    int Grade7 = 0;

    // The share of a grade from 1 to 7; 0 for any other.
    int Share(int grade) const;
};

// A milestone of the growth pass, with the jade of its three tracks.
struct GrowPurchaseData : Table<GrowPurchaseData> {
    bool IsNormal = false;
    int Day = 0;
    int Free = 0;
    int Normal = 0;
    int Premium = 0;
};

// A place beyond the tavern. Loaded and checked, but no screen reads it.
struct AreaData : Table<AreaData> {
    double OpenLike = 0;
    int WaitTime = 0;
    int GoldRatio = 0;
    int TreasureRatio = 0;
    int CashRatio = 0;
    int CashAmount = 0;
};

// A find from one of the areas. Loaded and checked, but no screen reads it.
struct TreasureData : Table<TreasureData> {
    std::string Area;
    std::string TargetID;
    int Value = 0;
};

}  // namespace tavern
