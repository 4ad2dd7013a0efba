/*
 * Tests the way from files to tables, from the bottom up: lookup in a table, the CSV reader,
 * single cells, the loader's complaints and the building of texts. The tests of the loader and the
 * texts each change files in a DataCopy and call Load, which returns an empty string on success
 * and otherwise a text naming the faults. After a successful Load the texts are read from the
 * static tables, and whatever did not stop the load is found in TableStore's remarks.
 */
#include <fmt/format.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "tables/cell_parsers.h"
#include "tables/content_tables.h"
#include "tables/csv.h"
#include "tables/data_copy.h"
#include "tables/economy_tables.h"

namespace tavern {
namespace {

using testing::AllOf;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

// A row type of its own, so that the test can replace its rows without touching a table of the
// game.
struct Sample : Table<Sample> {};

TEST(Table, FindsTheFirstRowOfAnExactNameAndNothingOutsideItself) {
    std::vector<Sample> rows(4);
    // Rows 0 and 2 stay unnamed, yet a search for an empty name must find neither. No Index is set
    // here either: the table has to number its rows itself.
    rows[1].name = rows[3].name = "twin";
    Sample::Replace(rows);

    EXPECT_EQ(Sample::GetEntity("twin"), Sample::GetEntity(1));
    EXPECT_EQ(Sample::GetEntity(3)->Index, 3);
    EXPECT_EQ(Sample::GetEntity("Twin"), nullptr);
    EXPECT_EQ(Sample::GetEntity(""), nullptr);
    EXPECT_EQ(Sample::GetEntity(-1), nullptr);
    EXPECT_EQ(Sample::GetEntity(Sample::CountEntities()), nullptr);
}

TEST(Csv, ReadsWhatASpreadsheetWritesAndKnowsEachRowsLine) {
    DataFaults faults;
    const auto records =
        ParseCsv("\xEF\xBB\xBFx,y\r\n\"1,\"\"2\"\"\r\n3\",\r\n,\r\n\nlast,\"\"", "f", faults);
    EXPECT_THAT(faults.Messages(), IsEmpty());
    ASSERT_EQ(records.size(), 3);
    EXPECT_THAT(records[0].cells, ElementsAre("x", "y"));
    EXPECT_THAT(records[1].cells, ElementsAre("1,\"2\"\n3", ""));
    EXPECT_THAT(records[2].cells, ElementsAre("last", ""));
    EXPECT_EQ(records[2].line, 6);
}

TEST(Cells, AKindIsItsNameOrItsCodeAndTheNinthMemberIsOutOfLine) {
    // A staff code is a hundred for the kind plus the member's number: g008 is 308 and g010_S is
    // 510. The ninth member breaks this, with 319 and 419 where 309 and 409 would be expected.
    const std::pair<const char*, int> cases[] = {{"clearBossEffect", 7}, {"e017", 118},   {"g008", 308},
                                                 {"g009", 319},          {"g009_B", 419}, {"g010_S", 510},
                                                 {"e000_P", 1010},       {"life", 200},   {"309", 309}};
    for (const auto& [cell, code] : cases) {
        UpgradeE effect{};
        EXPECT_TRUE(ParseCell(cell, effect)) << cell;
        EXPECT_EQ(static_cast<int>(effect), code) << cell;
    }
    EXPECT_EQ(StaffSpeedOf(UpgradeE::g009_S), 9);
    // A bare number such as 309 is accepted as a cell, but it is the code of no member, so the way
    // back gives an empty optional.
    EXPECT_EQ(StaffPowerOf(static_cast<UpgradeE>(309)), std::nullopt);
}

// One way to spoil a file: the line that begins with lineStart is replaced as a whole, and reason
// is a part of the message that must follow.
struct Spoilage {
    const char* file;
    const char* lineStart;
    const char* replacement;
    const char* reason;
};

TEST(Loader, NamesTheFileLineAndReasonOfABadRow) {
    // Where a replacement begins with another name than the line it replaces, the name is the
    // fault: it repeats an earlier row, stands in the wrong place or has no text. In the other
    // cases the row keeps its name and a cell, the number of cells or the quoting is wrong.
    const Spoilage cases[] = {
        {"tables/BaseData.csv", "Grade,", "Grade,0", "must be at least 1"},
        {"tables/BaseData.csv", "Grade,", "Grade,1.5", "Value cannot be \"1.5\""},
        {"tables/BaseData.csv", "Grade,", "Grade,99999999999", "Value cannot be"},
        {"tables/BaseData.csv", "Grade,", "Grade,1,2", "3 cells instead of 2"},
        {"tables/BaseData.csv", "Grade,", "Grade,\"1", "never closed"},
        {"tables/BaseData.csv", "Grade,", "MaxUpgrade,5", "an earlier row has this name"},
        {"tables/BaseData.csv", "Daily_TicketResetCount,", "Daily_TicketResetCount,1", "must be at least 2"},
        {"tables/BuildData.csv", "name,", "name,Product,Buy,BuyPercent", "the first row must be"},
        {"tables/BuildData.csv", "E003,", "E003,10,1,110", "BuyPercent must be 115"},
        {"tables/BuildData.csv", "E003,", "E004,10,1,115", "\"E003\" belongs here"},
        {"tables/GuardianData.csv", "G018,", "G018,1e40,1e40,1,1,115", "G_Upgrade cannot be"},
        {"tables/UpgradeData.csv", "U_A0002,", "U_A0002,nowStage,2,open,2,1,false,a,b,c", "must be eternal"},
        {"tables/UpgradeData.csv", "U_B0101,", "U_B0101,e018,2,e001,2,1,false,a,b,c", "Type cannot be"},
        {"tables/UpgradeData.csv", "U_B0102,", "U_New,e001,2,e001,2,1,false,a,b,c", "no text \"U_New_C\""},
        {"tables/BeefUpData.csv", "Gold_02,", "Wall_09,true,1,1,1", "before all kinds of hotteok"},
        {"tables/RebirthData.csv", "R004,", "R004,100,CostSale,1,1,1", "less than 100 percent"},
        {"tables/AchieveData.csv", "Ach_01_02,", "Ach_01_02,1,touchCount,a,b,c", "must rise"},
        {"tables/GatchaCardData.csv", "G_Build035,", "G_Build035,false,true,7,1,1,1,1", "a card of its side"},
        {"tables/GatchaPercentData.csv", "Level2,", "Level2,9,9,1,1,1,1,1,1,1", "add up to 7"},
        {"tables/GrowPurchaseData.csv", "Grow03,", "Grow03,true,1,1,1,1", "Day must rise"},
        {"tables/DialogList.csv", "R_1,", "R_1,Dia_none,rebirth,a", "no scene \"Dia_none\""},
        {"tables/DialogList.csv", "Tuto_1,", "Tuto_1,Dia_0001,tuto,a", "the tutorial waits for"},
        {"tables/SpeechText.csv", "G002,", "Nobody,true", "no English text \"Nobody.1\""},
        {"text/en/facilities.csv", "E001_Context,", "E001_Context,{@Nothing}", "no text \"Nothing\""},
        {"text/en/facilities.csv", "E001_Context,", "E001_Context,{@E001_Context}", "in a circle"},
    };
    for (const Spoilage& spoilage : cases) {
        // A new copy for each case keeps the faults of earlier cases out of the message.
        const DataCopy data;
        const int line = data.ReplaceLine(spoilage.file, spoilage.lineStart, spoilage.replacement);
        EXPECT_THAT(data.Load(), AllOf(HasSubstr(fmt::format("{}:{}: ", spoilage.file, line)),
                                       HasSubstr(spoilage.reason)));
    }
}

TEST(Loader, ListsEverythingThatIsMissingAtOnce) {
    const DataCopy data;
    // An empty replacement takes the row away. Both gaps are made before the one Load, which must
    // report them together.
    data.ReplaceLine("tables/BaseData.csv", "CardLockG8,", "");
    data.ReplaceLine("tables/UpgradeData.csv", "U_A0110,", "");
    EXPECT_THAT(data.Load(), AllOf(HasSubstr("BaseData.csv: the game needs a row \"CardLockG8\""),
                                   HasSubstr("UpgradeData.csv: the game needs a row \"U_A0110\"")));

    // The two gaps are still in this copy, so only a part of the message is compared.
    std::filesystem::remove(data.root / "tables/ShopData.csv");
    EXPECT_THAT(data.Load(), HasSubstr("ShopData.csv: the file cannot be read"));
}

TEST(Texts, ASharedTextIsBuiltInEachLanguageThatHasAllItsPieces) {
    const DataCopy data;
    data.Write("text/en/test.csv", "key,text\nT_Of,{$1} of {$2}: {0}\\n\nT_A,tea\nT_B,Hak\n");
    // The reference takes T_Of and puts T_A in place of {$1} and T_B in place of {$2}. In English
    // that gives "tea of Hak: {0}", a newline and "II". German has the slots the other way round,
    // hence "Haks Tee". The {0} is left for later formatting.
    data.Write("text/shared/test.csv", "key,text\nT_Whole,{@T_Of|T_A|T_B}II\n");
    data.Write("text/de/test.csv", "key,text\nT_Of,{$2}s {$1}: {0}\nT_A,Tee\nT_B,Hak\n");
    // French has no T_Of, so the shared text is not built in French and the English one is read
    // instead.
    data.Write("text/fr/test.csv", "key,text\nT_A,thé\nT_B,\n");
    ASSERT_EQ(data.Load(), "");

    const LocalText& whole = TransText::GetEntity("T_Whole")->text;
    EXPECT_EQ(whole.In(Language::de), "Haks Tee: {0}II");
    EXPECT_FALSE(whole.Has(Language::fr));
    EXPECT_EQ(whole.In(Language::fr), "tea of Hak: {0}\nII");
    // T_B is given in French, though empty, so it does not fall back on the English "Hak".
    EXPECT_EQ(TransText::GetEntity("T_B")->text.In(Language::fr), "");
}

TEST(Texts, StrayKeysAreRemarkedOnAndTheFirstOfTwinsCounts) {
    const DataCopy data;
    data.Write("text/en/test.csv", "key,text\nT_A,first\nT_A,second\n");
    data.Write("text/de/test.csv", "key,text\nT_Typo,oh\n");
    data.Write("text/en/story/test.csv", "key,text\nDia_0001.99,unheard\n");
    ASSERT_EQ(data.Load(), "");

    EXPECT_EQ(TransText::GetEntity("T_A")->text.In(Language::en), "first");
    EXPECT_THAT(TableStore::Remarks(), AllOf(Contains(HasSubstr("en/test.csv:3: \"T_A\" is already given")),
                                             Contains(HasSubstr("de/test.csv:2: \"T_Typo\" has no English")),
                                             Contains(HasSubstr("story/test.csv:2: DialogData has no row"))));
}

}  // namespace
}  // namespace tavern
