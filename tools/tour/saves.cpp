/*
 * Builds the saves that the legs start from. A short fixed set of keys makes the early one, while
 * the late one is filled from the content tables so that it covers every row. SaveOfEra lays the
 * caller's keys over either and hands the result to MidGameSave. The tables must be loaded before
 * a late save is asked for.
 */
#include "tour/saves.h"

#include <nlohmann/json.hpp>

#include "driver/mid_game.h"
#include "state/state_types.h"
#include "tables/content_tables.h"
#include "tables/economy_tables.h"

namespace tavern {
namespace {

using Json = nlohmann::ordered_json;

Json EarlyKeys() {
    return Json::parse(R"({
        "stageNum": 27, "ach_bestStageNum": 27, "nowCash": 125, "ach_touchCount": 640, "ach_playTimer": 2400,
        "buildLv": {"E000": 24, "E001": 18, "E002": 7}, "guardianLv": {"G001": 6, "G002": 2}})");
}

Json LateKeys() {
    Json keys = Json::parse(R"({
        "stageNum": 4321, "ach_bestStageNum": 4444, "nowCash": 98765, "nowRebirthPoint": 8.76e14,
        "ach_touchCount": 1234567, "ach_enemyCount": 7654321, "ach_playTimer": 3600000, "ach_playDayCount": 123,
        "ach_rebirthCount": 128, "ach_touchRewardAd": 2345, "hClearStage": 37, "beforeDayRecord": 4400,
        "profileName": "Hotteok Master", "adGoldTimer": 30000, "adAtkTimer": 3000})");
    // Levels fall with the index, 888, 857, 826 and so on, so the rows show different numbers.
    for (const auto& row : BuildData::All()) keys["buildLv"][row.name] = 888 - 31 * row.Index;
    for (const auto& row : GuardianData::All()) keys["guardianLv"][row.name] = 777 - 29 * row.Index;
    for (const auto& row : RebirthData::All()) keys["rebirthLv"][row.name] = std::min(row.MaxLv, 48);
    for (const auto& row : ShopData::All()) keys["shopLv"][row.name] = std::min(row.MaxLv, 18);
    for (const auto& row : HurdleData::All()) keys["hurdleLv"][row.name] = std::min(row.MaxLv, 128);
    for (const auto& row : AchieveData::All()) keys["achieveList"][row.name] = AchieveState::reached;
    for (const auto& row : GatchaCardData::All()) {
        // Levels run from 1 to 9 and experience stays below 40: index 10 gives level 2 and 70 % 40
        // = 30.
        keys["cardDatas"][row.name] = {
            {"isGet", true}, {"lv", 1 + row.Index % 9}, {"exp", row.Index * 7 % 40}};
    }
    for (const auto& row : BeefUpData::All()) {
        // One in sixteen, from index 15 on, stays unbought, so the late game still has some on
        // offer.
        const bool isForSale = row.Index % 16 == 15;
        keys[row.isBuild ? "upgradeBuild" : "upgradeGold"][row.name] = !isForSale;
    }
    for (const auto& row : UpgradeData::All()) {
        const bool isForSale = !row.name.starts_with("U_A") && row.Index % 10 == 0;
        // The buy-all upgrade gets no entry at all, neither owned nor for sale.
        if (row.name != kBuyAllUpgrade) keys["upgradeOpen"][row.name] = !isForSale;
    }
    return keys;
}

}  // namespace

std::string SaveOfEra(Era era, std::string_view keys) {
    Json save = era == Era::late ? LateKeys() : EarlyKeys();
    // A merge patch goes into nested objects: {"rebirthLv": {"R008": 0}} changes R008 and keeps
    // the other levels. A null would remove its key.
    save.merge_patch(Json::parse(keys));
    return MidGameSave({.save = save.dump(), .hotteok = era == Era::late ? 8.888e88 : 482'310});
}

}  // namespace tavern
