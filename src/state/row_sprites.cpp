/*
 * Turns names from the design tables into sprite paths made of a folder, a slash and a name. Table
 * names go through InFolder, while card frames and slots go through OfGrade, which puts a number
 * at the end. Nothing here checks that a sprite exists. The skin methods of DataManager build on
 * GetGoldImage and add a letter for the two variants.
 */
#include "state/row_sprites.h"

#include <algorithm>

#include <fmt/format.h>

#include "state/data_manager.h"
#include "tables/content_tables.h"
#include "tables/economy_tables.h"

namespace tavern {
namespace {

// A table may borrow a picture from another folder by giving its whole name.
std::string InFolder(std::string_view folder, std::string_view name) {
    // In the folder "icon", "bell" becomes "icon/bell", while "card/bell" stays as it is.
    return name.find('/') == std::string_view::npos ? fmt::format("{}/{}", folder, name) : std::string(name);
}

// A grade outside the range falls back to the lowest: 0 gives "card/frame_1", but
// "card/slot_staff_0" where the lowest is 0.
std::string OfGrade(std::string_view family, int grade, int lowest = 1) {
    return fmt::format("card/{}_{}", family, grade >= lowest && grade <= kCardGradeCount ? grade : lowest);
}

}  // namespace

std::string RowSprites::GetBgImage(std::string_view name) {
    return InFolder("icon", name);
}

std::string RowSprites::GetIcon(std::string_view name) {
    return InFolder("icon", name);
}

std::string RowSprites::GetGrade(std::string_view name) {
    return InFolder("icon", name);
}

std::string RowSprites::GetBeefUpIcon(std::string_view name) {
    return name.starts_with("Gold_") ? GetGoldImage(name) : InFolder("enhance", name);
}

// The prefix decides the folder: "E12" gives "facility/E12", and a name without the E, other than
// "None", is looked for under scenery.
std::string RowSprites::GetBuildImage(std::string_view name) {
    const bool isFacility = name.starts_with('E') || name == "None";
    return InFolder(isFacility ? "facility" : "scenery", name);
}

std::string RowSprites::GetGoldImage(std::string_view name) {
    return InFolder("hotteok", name);
}

std::string RowSprites::GetThmImage(std::string_view name) {
    return InFolder("story", name);
}

std::string RowSprites::GetCardBuildImage(std::string_view name) {
    return InFolder("card", name);
}

std::string RowSprites::GetCardGuardianImage(std::string_view name) {
    return InFolder("card", name);
}

std::string RowSprites::GetCardBgImage(int index) {
    return OfGrade("frame", index);
}

std::string RowSprites::GetCardBgImageS(int index) {
    return OfGrade("small", index);
}

std::string RowSprites::GetCardBgImageR(int index) {
    return OfGrade("slot_build", index);
}

std::string RowSprites::GetCardBgImageG(int index) {
    return OfGrade("slot_staff", index, 0);
}

// A skin that the tables no longer have is shown as the first.
std::string DataManager::currentGold() const {
    // Scenery steps stand in the same table, so finding the row is not enough; one marked isBuild
    // falls back to the first skin too.
    const BeefUpData* kind = BeefUpData::GetEntity(currentGoldIcon);
    return GetGoldImage(kind && !kind->isBuild ? currentGoldIcon : kFirstSkin);
}

std::string DataManager::currentGoldB() const {
    return currentGold() + "B";
}

std::string DataManager::currentGoldP() const {
    return currentGold() + "P";
}

}  // namespace tavern
