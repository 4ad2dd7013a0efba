/*
 * Makes up the starting games for the trials and names the places of their save files. RandomSetup
 * draws a device and, unless the career is fresh, a save from CareerSave. That one draws progress
 * within the bounds of a Reach, has MidGameSave build a save from it, and then may take back some
 * of the story scenes already seen. All chance comes from the caller's generator, so the same seed
 * and the same order of draws give the same game.
 */
#include "stress/saves.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>

#include "driver/mid_game.h"
#include "platform/save_value.h"
#include "state/cloud_save_client.h"
#include "tables/content_tables.h"
#include "tables/economy_tables.h"
#include "tables/language.h"
#include "tables/table_store.h"

namespace tavern::stress {
namespace {

constexpr std::array<WindowSize, 3> kWindows = {{{360, 640}, {480, 640}, {300, 700}}};

// The upper ends of what a career holds.
struct Reach {
    int day;
    int rows;
    int level;
    int hotteokExponent;
    int jade;
    int rebirths;
};
constexpr Reach kMiddle = {
    .day = 120, .rows = 6, .level = 80, .hotteokExponent = 16, .jade = 400, .rebirths = 2};
constexpr Reach kLate = {
    .day = 6000, .rows = 99, .level = 3000, .hotteokExponent = 400, .jade = 90'000, .rebirths = 300};

template <class Row>
OrderedMap<int> OwnedRows(const Reach& reach, Random& chance) {
    // Every row gets an entry. With rows at 6, Index 5 is owned at level 1 or more and Index 6
    // stays at 0.
    OrderedMap<int> levels;
    for (const Row& row : Row::All())
        levels[row.name] = row.Index < reach.rows ? chance.Int(1, reach.level) : 0;
    return levels;
}

// Some end at their highest level, where a row behaves differently.
template <class Row>
OrderedMap<int> BoughtRows(Random& chance) {
    // For a MaxLv of 10 the draw runs from 0 to 14, and the five draws from 10 up all become 10,
    // so a third of such rows are complete.
    OrderedMap<int> levels;
    for (const Row& row : Row::All())
        levels[row.name] = std::min(chance.Int(0, row.MaxLv * 3 / 2), row.MaxLv);
    return levels;
}

SaveValue Cards(Random& chance) {
    SaveValue cards;
    for (const GatchaCardData& row : GatchaCardData::All()) {
        // One card in four is left out of the save altogether instead of being stored as not
        // owned.
        if (chance.Int(0, 4) == 0) continue;
        SaveValue card;
        card.Set("isGet", true);
        card.Set("lv", chance.Int(1, BaseData::Get("CardMaxLv") + 1));
        card.Set("exp", chance.Int(0, 60));
        cards.Set(row.name, card);
    }
    return cards;
}

std::string CareerSave(bool isLate, Random& chance) {
    // The rows and BaseData are read below, before any game has started, so the tables must be
    // loaded here.
    TableStore::LoadShipped();
    const Reach& reach = isLate ? kLate : kMiddle;
    const int day = chance.Int(reach.day / 20, reach.day);
    SaveValue keys;
    keys.Set("stageNum", day);
    // Added to the day, so that the best day is never behind the current one.
    keys.Set("ach_bestStageNum", day + chance.Int(0, reach.day / 4));
    keys.Set("ach_playTimer", day * kSecondsPerMinute);
    keys.Set("ach_rebirthCount", chance.Int(0, reach.rebirths));
    keys.Set("nowCash", chance.Int(0, reach.jade));
    keys.Set("nowRebirthPoint", chance.Int(0, reach.jade));
    keys.Set("buildLv", OwnedRows<BuildData>(reach, chance));
    keys.Set("guardianLv", OwnedRows<GuardianData>(reach, chance));
    if (isLate) {
        keys.Set("rebirthLv", BoughtRows<RebirthData>(chance));
        keys.Set("shopLv", BoughtRows<ShopData>(chance));
        keys.Set("hurdleLv", BoughtRows<HurdleData>(chance));
        keys.Set("hClearStage", chance.Int(0, 200));
        keys.Set("cardDatas", Cards(chance));
        keys.Set("collectExp", std::array{chance.Int(0, 5000), chance.Int(0, 5000)});
    }

    // The exponent is drawn from a quarter of the bound upwards: 4 to 15 for a middle career, 100
    // to 399 for a late one, which goes beyond the range of a double.
    MidGame game{.save = keys.ToJson(),
                 .hotteok = BigAmount(10).Pow(chance.Int(reach.hotteokExponent / 4, reach.hotteokExponent))};
    // Features that are still to be bought open their pages and tell their scenes in the middle of play.
    if (chance.Int(0, 3) == 0) game.features = {"U_A0001", "U_A0002", "U_A0008"};
    SaveValue save = SaveValue::FromJson(MidGameSave(game));
    // In one save of four the scenes other than tutorials count as unseen and can be told again.
    if (chance.Int(0, 3) == 0) {
        auto seen = save.Get<std::vector<std::string>>("dialogList");
        for (const DialogList& scene : DialogList::All()) {
            if (scene.Type != DialogOpenType::tuto) std::erase(seen, scene.DialogId);
        }
        save.Set("dialogList", seen);
    }
    return save.ToJson();
}

}  // namespace

GameSetup RandomSetup(Career career, Random& chance) {
    // Designated initializers are evaluated in order, so the save takes its draws before the
    // language, the seed and the window.
    return {.save = career == Career::fresh ? "" : CareerSave(career == Career::late, chance),
            .settings = {"share.pictures_folder='pictures'"},
            .language = std::string(chance.Pick(kLanguageCodes)),
            .staysOnTitle = true,
            .seed = chance.Next(),
            .size = chance.Pick(kWindows)};
}

std::filesystem::path SaveFileIn(const std::filesystem::path& home, int age) {
    // at() throws for an age other than 0, 1 or 2.
    return home / std::array{"save.dat", "save.dat.bac", "save.dat.bac.bac"}.at(age);
}

std::filesystem::path CloudFolderIn(const std::filesystem::path& home) {
    return home / "cloud";
}

std::filesystem::path CloudFileIn(const std::filesystem::path& home) {
    return CloudFolderIn(home) / fmt::format("{}.slot", kCloudSlot);
}

}  // namespace tavern::stress
