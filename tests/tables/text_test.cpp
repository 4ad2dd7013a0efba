/*
 * Tests how numbers and texts are made ready for the player: number formats, placeholders, the
 * choice of a language from a locale's name, and the TextManager that looks texts up in the loaded
 * tables. The TextService fixture writes a few texts in several languages into a DataCopy, loads
 * them and leaves each test to add a TextManager with the saved language and locale it needs.
 * Failed lookups are collected in the list of Problems, which is cleared after loading so that a
 * test can count its own.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <locale>

#include "amount/big_amount.h"
#include "engine/engine.h"
#include "engine/problems.h"
#include "engine/text/arabic_shaper.h"
#include "engine/text/fonts.h"
#include "engine/text/label.h"
#include "tables/cell_parsers.h"
#include "tables/content_tables.h"
#include "tables/data_copy.h"
#include "tables/localized.h"
#include "tables/text_manager.h"

namespace tavern {
namespace {

TEST(TextFormat, WritesNumbers) {
    // Halves are rounded away from zero: 2.5 gives 3 and -999999.5 gives -1,000,000, while -0.2
    // loses its minus sign along with its digits. As a double, 1.005 lies slightly below its
    // written value and must still give 1.01. FormatShortest hides such noise too: 3 * 0.1 is a
    // little more than 0.3, and 1.1f must not show the digits it gains as a double.
    const std::pair<std::string, const char*> cases[] = {
        {FormatN0(0), "0"},
        {FormatN0(999), "999"},
        {FormatN0(2.5), "3"},
        {FormatN0(-999999.5), "-1,000,000"},
        {FormatN0(-0.2), "0"},
        {FormatN0(2147483647), "2,147,483,647"},
        {FormatN0(1e18), "1,000,000,000,000,000,000"},
        {FormatN2(1234.5), "1,234.50"},
        {FormatN2(1.005), "1.01"},
        {FormatN2(0.005), "0.01"},
        {FormatN2(0.0004), "0.00"},
        {FormatF4(1234.00005), "1234.0001"},
        {FormatShortest(3 * 0.1), "0.3"},
        {FormatShortest(1.1f), "1.1"},
        {FormatShortest(2500000.0), "2500000"},
        {FormatShortest(1e15), "1E+15"},
    };
    for (const auto& [text, expected] : cases) EXPECT_EQ(text, expected);
}

// A locale that writes 1.234,5 as Germans do, for the whole process while it lives.
class CommaLocale {
public:
    // The locale owns the new facet and deletes it when the last locale using it is gone. Setting
    // the global locale returns the former one, which the destructor puts back.
    CommaLocale() : _before(std::locale::global(std::locale(std::locale::classic(), new Punctuation))) {}
    // A copy would set the former locale a second time, at the end of its own life.
    CommaLocale(const CommaLocale&) = delete;
    CommaLocale& operator=(const CommaLocale&) = delete;
    ~CommaLocale() { std::locale::global(_before); }

private:
    struct Punctuation : std::numpunct<char> {
        char do_decimal_point() const override { return ','; }
        char do_thousands_sep() const override { return '.'; }
        // The grouping is given as character values, not digits: a character of value 3 means
        // groups of three.
        std::string do_grouping() const override { return "\3"; }
    };
    std::locale _before;
};

TEST(TextFormat, IsTheSameUnderEveryLocale) {
    // Needs a name: an unnamed object would be destroyed at the end of this line, and the checks
    // would run under the former locale.
    const CommaLocale german;
    EXPECT_EQ(FormatN0(1234567.5), "1,234,568");
    EXPECT_EQ(FormatN2(1234.5), "1,234.50");
    EXPECT_EQ(FormatF4(0.5), "0.5000");
    EXPECT_EQ(FormatShortest(2.5), "2.5");
    EXPECT_EQ(Format("{0} x {1}", 1.5, 1234567), "1.5 x 1234567");
    EXPECT_EQ(BigAmount(1234567.0).ToGroupedText(), "1,234,567");
    // 25 followed by 19 zeros is 2.5e20, so the point was read as the decimal sign although this
    // locale uses a comma.
    EXPECT_EQ(BigAmount::Parse("2.5e20"), BigAmount::FromDigits(25, 19));
    double cell = 0;
    EXPECT_TRUE(ParseCell("2.5e20", cell));
    EXPECT_EQ(cell, 2.5e20);
    EXPECT_FALSE(ParseCell("2,5", cell));
}

TEST(TextFormat, FillsPlaceholdersAndLeavesBadOnesStanding) {
    // An argument that looks like a placeholder is not filled in again, so the {1} that comes from
    // argument 0 stays as it is.
    EXPECT_EQ(Format("{1} x {0}, {1}", "{1}", 2.5), "2.5 x {1}, 2.5");
    // Doubled braces give single ones. The three in a row are read as one such pair and the start
    // of {0}, which gives {7}.
    EXPECT_EQ(Format("{{0}} {{{0}}}", 7), "{0} {7}");
    // Only argument 0 exists here, so even the well-formed {1} has nothing to take. The last case
    // is a number too large for any integer type.
    for (const char* bad : {"{1}", "{", "a}", "{0", "{}", "{-0}", "{x}", "{99999999999999999999999}"}) {
        EXPECT_EQ(Format(bad, 7), bad);
    }
}

TEST(Language, FollowsTheLocale) {
    using enum Language;
    // Upper or lower case, hyphen or underscore make no difference. For Chinese the script counts
    // before the region, so zh-Hans-HK is simplified, and zh alone is too vague and gives English,
    // as does a language the game lacks.
    const std::pair<const char*, Language> cases[] = {
        {"ko_KR.UTF-8", ko},  {"de", de},          {"AR-eg", ar},    {"zh_CN", zhs},
        {"zh_TW.UTF-8", zht}, {"zh-Hans-HK", zhs}, {"zh-Hant", zht}, {"zh", en},
        {"pt_BR", en},        {"C", en},           {"", en},         {"id_ID", id}};
    for (const auto& [locale, language] : cases) EXPECT_EQ(LanguageOfLocale(locale), language) << locale;
}

class TextService : public testing::Test {
protected:
    void SetUp() override {
        // T_EnglishOnly is left out of the other languages to show the fallback on English.
        data.Write("text/en/test.csv", "key,text\nT_Day,Day {0}\nT_EnglishOnly,Tea\n");
        data.Write("text/ar/test.csv", "key,text\nT_Day,اليوم {0}\n");
        data.Write("text/de/test.csv", "key,text\nT_Day,Tag {0}\n");
        data.Write("text/de/story/test.csv", "key,text\nDia_0002.1,Eins\nDia_0002.2,Zwei\n");
        data.Write("text/de/speech/test.csv", "key,text\nEnemy.1,Hunger\n");
        ASSERT_EQ(data.Load(), "");
        ClearProblems();
    }

    // The engine owns the manager, so the reference is good only as long as the fixture's engine
    // lives.
    TextManager& Add(std::optional<Language> saved, std::string_view locale) {
        return engine.persistent().AddChild("Text").Add<TextManager>(saved, locale);
    }

    DataCopy data;
    Engine engine;
};

TEST_F(TextService, AFirstStartSpeaksTheSystemsLanguageAndFallsBackOnEnglish) {
    const TextManager& text = Add({}, "de_AT");
    EXPECT_EQ(text.Format("T_Day", 12), "Tag 12");
    EXPECT_EQ(text.Text("T_EnglishOnly"), "Tea");
    EXPECT_EQ(text.Dialog("Dia_0002"), "Eins");
    // The lines of a scene are rows that follow one another: Dia_0002.2 belongs to the row after
    // the one that has the scene's name.
    EXPECT_EQ(text.Dialog(DialogData::GetEntity("Dia_0002")->Index + 1), "Zwei");
    EXPECT_EQ(text.Speech(SpeechText::GetEntity("Enemy")->Index), "Hunger");
    EXPECT_THAT(Problems(), testing::IsEmpty());
}

TEST_F(TextService, SavedArabicWinsAndIsShapedOnlyForTheScreen) {
    const TextManager& text = Add(Language::ar, "ko_KR");
    EXPECT_EQ(text.GetCurrentLanguage(), Language::ko);
    EXPECT_EQ(Fonts::Preference(), FontPreference::arabic);
    EXPECT_EQ(text.TextNoArabic("T_Day"), "اليوم {0}");
    // The number is filled in before the shaping, so the result equals the shaped form of the
    // whole sentence, while TextNoArabic returns the text as it was written.
    EXPECT_EQ(text.Format("T_Day", 12), ArabicShaper::Shape("اليوم 12"));
}

TEST_F(TextService, ASavedLanguageThatDoesNotExistReadsAsEnglish) {
    TextManager& text = Add(Language::en, "de");
    // The values just below and just above the valid range.
    for (const int saved : {-1, kLanguageCount}) {
        text.language = static_cast<Language>(saved);
        EXPECT_EQ(text.Text("T_Day"), "Day {0}");
    }
}

TEST_F(TextService, WhatIsMissingShowsAsAnErrorAndIsReported) {
    const TextManager& text = Add({}, "en");
    EXPECT_EQ(text.Text("T_None"), "Text Error");
    // The count is one more than the last index, so this is the first row number that does not
    // exist.
    EXPECT_EQ(text.Dialog(DialogData::CountEntities()), "Dialog Text Error");
    EXPECT_EQ(text.Speech(-1), "Speech Text Error");
    ASSERT_EQ(Problems().size(), 3);
    EXPECT_THAT(Problems().front(), testing::HasSubstr("T_None"));
}

TEST_F(TextService, ScenePiecesTakeTheLanguageAtStart) {
    Add(Language::de, "ko");
    Node& root = engine.persistent().AddChild("Pieces");
    auto& label = root.Add<Label>();
    root.Add<LocalizeTextPieces>("T_Day", std::vector{&label});
    auto& logos = root.Add<LanguageLogoObj>();
    logos.ko = &root.AddChild("ko").Hidden();
    logos.en = &root.AddChild("en").Hidden();
    // The pieces take their language when the engine steps, so the label and the logos can be
    // checked only afterwards. The label keeps its {0}, as nothing fills it in, and German shows
    // the English logo.
    engine.Step(1.0 / 60);

    EXPECT_EQ(label.Text(), "Tag {0}");
    EXPECT_TRUE(logos.en->activeSelf());
    EXPECT_FALSE(logos.ko->activeSelf());
}

}  // namespace
}  // namespace tavern
