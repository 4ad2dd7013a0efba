/*
 * Holds the shipped tables, the source code and the art folder to one another. One test turns
 * table rows into sprite names and asks for each sprite, another looks up the names quoted in the
 * sources, and the last compares file contents and row icons for duplicates. They share the
 * fixture, which loads the tables, and LayersOf, which lists the sprites behind an icon.
 * Expectations carry the row or file, so one run reports all failures.
 */
#include <gmock/gmock.h>

#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <sstream>

#include "engine/assets.h"
#include "state/row_sprites.h"
#include "tables/content_tables.h"
#include "tables/economy_tables.h"
#include "tables/table_store.h"
#include "widgets/graded_icon.h"

namespace tavern {
namespace {

// The layers of a row's icon, from the back.
template <class Row>
std::vector<std::string> LayersOf(const Row& row) {
    std::vector<std::string> layers = {RowSprites::GetBgImage(row.BgImage),
                                       RowSprites::GetIcon(row.IconImage),
                                       RowSprites::GetGrade(row.GradeImage)};
    // A rank of zero adds no layer, so such a row has three names; rank 2 puts a fourth,
    // "icon/Rank_2", on top.
    if (const int rank = widgets::GradedIcon::RankOf(row))
        layers.push_back(fmt::format("icon/Rank_{}", rank));
    return layers;
}

class ArtTest : public testing::Test {
protected:
    // Runs before each test body: the tests loop over Row::All(), and loops over empty tables
    // would check nothing.
    ArtTest() { TableStore::LoadShipped(); }

    static void ExpectDrawn(const TableRow& row, const std::vector<std::string>& sprites) {
        for (const std::string& sprite : sprites)
            EXPECT_TRUE(Sprite::Exists(sprite)) << row.name << ": " << sprite;
    }

    template <class Row>
    static void ExpectIconsOfTheirOwn() {
        // Keyed by the whole list of layers, so two rows may share an icon image as long as
        // background, grade or rank tells them apart.
        std::map<std::vector<std::string>, std::string> owners;
        for (const Row& row : Row::All()) {
            // try_emplace keeps the first owner of a look. If rows A and B have equal layers, B
            // finds A's name here and fails, while a row with a new look finds its own.
            EXPECT_EQ(owners.try_emplace(LayersOf(row), row.name).first->second, row.name);
        }
    }
};

TEST_F(ArtTest, EverySpriteThatATableNamesExists) {
    for (const auto& row : UpgradeData::All()) ExpectDrawn(row, LayersOf(row));
    for (const auto& row : AchieveData::All()) ExpectDrawn(row, LayersOf(row));
    for (const auto& row : BuildData::All()) ExpectDrawn(row, {RowSprites::GetBuildImage(row.name)});
    for (const auto& row : RebirthData::All()) ExpectDrawn(row, {RowSprites::GetIcon(row.name)});
    for (const auto& row : ShopData::All()) ExpectDrawn(row, {RowSprites::GetIcon(row.name)});
    for (const auto& row : HurdleData::All()) ExpectDrawn(row, {RowSprites::GetIcon(row.name)});
    for (const auto& row : DialogList::All()) ExpectDrawn(row, {RowSprites::GetThmImage(row.Thm)});
    for (const auto& row : DialogData::All()) ExpectDrawn(row, {"story/" + row.Bg, "bust/" + row.Image});
    for (const auto& row : GatchaCardData::All()) ExpectDrawn(row, {RowSprites::GetCardBuildImage(row.name)});
    for (const auto& row : GuardianData::All()) {
        ExpectDrawn(row, {"portrait/" + row.name, "portrait/" + row.name + "_cheer"});
    }
    for (const auto& row : BeefUpData::All()) {
        const std::string icon = RowSprites::GetBeefUpIcon(row.name);
        if (row.isBuild) ExpectDrawn(row, {icon, RowSprites::GetBuildImage(row.name)});
        if (!row.isBuild) ExpectDrawn(row, {icon, icon + "B", icon + "P"});
    }
}

TEST_F(ArtTest, EverySpriteThatTheCodeNamesExists) {
    const auto art = AssetPath("art");
    std::set<std::string> folders;
    for (const auto& entry : std::filesystem::directory_iterator(art))
        folders.insert(entry.path().filename());
    // A name that the code completes, such as "spirit/fly" with its frame, must begin some picture's name.
    const auto begins = [&art](const std::string& folder, const std::string& stem) {
        // The folder must exist, as directory_iterator throws otherwise; the loop below checks it
        // against folders first.
        return std::ranges::any_of(
            std::filesystem::directory_iterator(art / folder),
            [&stem](const auto& entry) { return entry.path().filename().string().starts_with(stem); });
    };
    // No closing quote is asked for, so a format string is cut at its first other character:
    // "icon/Rank_{}" yields the folder icon and the stem Rank_.
    const std::regex quoted(R"re("([a-z]+)/([A-Za-z0-9_]+)")re");
    int named = 0;
    for (const auto& entry :
         std::filesystem::recursive_directory_iterator(art.parent_path().parent_path() / "src")) {
        if (!entry.is_regular_file()) continue;
        std::ostringstream content;
        content << std::ifstream(entry.path()).rdbuf();
        const std::string code = content.str();
        for (std::sregex_iterator it(code.begin(), code.end(), quoted), end; it != end; ++it) {
            const std::string folder = (*it)[1], stem = (*it)[2];
            // Include paths such as "engine/assets.h" match the pattern too, and are dropped here
            // unless art has a folder of that name.
            if (!folders.contains(folder)) continue;
            ++named;
            EXPECT_TRUE(Sprite::Exists(folder + "/" + stem) || begins(folder, stem))
                << entry.path().filename() << ": " << it->str();
        }
    }
    // Keeps the test from passing on nothing, should the path to the sources or the pattern stop
    // matching.
    EXPECT_GT(named, 100);
}

TEST_F(ArtTest, NoPictureGoesByTwoNames) {
    // The key is a file's full content, so copies are caught whatever their names or folders.
    std::map<std::string, std::string> nameOfContent;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(AssetPath("art"))) {
        if (!entry.is_regular_file()) continue;
        std::ostringstream content;
        content << std::ifstream(entry.path()).rdbuf();
        const std::string name = entry.path().string();
        EXPECT_EQ(nameOfContent.try_emplace(content.str(), name).first->second, name);
    }
    ExpectIconsOfTheirOwn<UpgradeData>();
    ExpectIconsOfTheirOwn<AchieveData>();
}

}  // namespace
}  // namespace tavern
