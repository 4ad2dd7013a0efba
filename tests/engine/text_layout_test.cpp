/*
 * Checks how shaped text is measured, wrapped, shrunk and ordered, and which fonts serve which
 * language. Most tests shape a string, fit it into a TextBox and compare lines or widths. Box
 * widths are measured from sample text, so the expected breaks don't depend on the exact metrics
 * of a font.
 */
#include "engine/text/text_layout.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/text/arabic_shaper.h"
#include "engine/text/fonts.h"
#include "engine/text/utf8.h"

namespace tavern {
namespace {

using testing::ElementsAre;

constexpr float kSize = 20;

// The least size equals the size and no width is given, so nothing shrinks or wraps.
float WidthOf(std::string_view text) {
    return TextLayout::Fit(ShapedText::Shape(text), {.size = kSize, .minSize = kSize}).extent.x;
}

// The lines, each from left to right, in a box that `widest` just fits.
std::vector<std::string> Wrapped(std::string_view text, std::string_view widest) {
    // The extra unit keeps rounding from pushing out the last character of `widest`.
    const ShapedText shaped = ShapedText::Shape(text);
    const auto layout = TextLayout::Fit(
        shaped, {.width = WidthOf(widest) + 1, .size = kSize, .minSize = kSize, .wrap = true});
    std::vector<std::string> lines(layout.lines.size());
    for (std::size_t i = 0; i < shaped.characters.size(); ++i) {
        // Characters are visited from left to right, and each place gives the line and the rank
        // within it. Ranks at or past the line's end, such as the space at a break, are left out.
        const auto place = layout.places[i];
        if (place.rank < layout.lines[place.line].end)
            AppendUtf8(lines[place.line], shaped.characters[i].code);
    }
    return lines;
}

TEST(TextLayout, BreaksLinesByTheRulesOfEachScript) {
    EXPECT_THAT(Wrapped("Hot and sweet\n\nyes", "Hot and sw"), ElementsAre("Hot and", "sweet", "", "yes"));
    // The box has room for "1,440/", yet the figure and its unit stay together. In the Chinese
    // case 了 moves down with the full stop, which may not begin a line. A word with no place to
    // break is split, as "mmmmm" shows.
    EXPECT_THAT(Wrapped("at 1,440/s", "at 1,440/"), ElementsAre("at", "1,440/s"));
    EXPECT_THAT(Wrapped("호떡을 굽습니다", "호떡을 굽습"), ElementsAre("호떡을", "굽습니다"));
    EXPECT_THAT(Wrapped("客人来了。欢迎", "客人来了"), ElementsAre("客人来", "了。欢迎"));
    EXPECT_THAT(Wrapped("mmmmm", "mmm"), ElementsAre("mmm", "mm"));
}

TEST(TextLayout, ArabicStartsOnTheTopLineAndSoDoesALatinPhraseInIt) {
    const auto shape = ArabicShaper::Shape;
    const std::string top = shape("مرحبا 1,250 بكم Good");
    // Shaped Arabic is stored from left to right as seen, so its first words are at the end of the
    // string. Filling lines from the front would put the last words on top.
    EXPECT_THAT(Wrapped(shape("مرحبا 1,250 بكم Good Old Inn هنا"), top),
                ElementsAre(top, shape("Old Inn هنا")));
}

TEST(TextLayout, ArabicIsRevealedFromTheRightButItsNumbersFromTheLeft) {
    // Seen from the left, the characters are 1, 2, a space and three letters. Reading takes the
    // letters from the right, 5 to 3, then the space, then the digits forward as 0 and 1.
    EXPECT_THAT(ShapedText::Shape(ArabicShaper::Shape("باب 12")).readingOrder, ElementsAre(5, 4, 3, 2, 0, 1));
}

TEST(TextLayout, ShrinksJustEnoughAndRatherThanSplitAWord) {
    const ShapedText word = ShapedText::Shape("Wiedergeburt");
    // The word fits at 20 × 0.77 = 15.4, so the largest whole size is 15.
    TextBox box{
        .width = WidthOf("Wiedergeburt") * 0.77f, .height = 200, .size = kSize, .minSize = 10, .wrap = true};
    const auto fitted = TextLayout::Fit(word, box);
    EXPECT_EQ(fitted.size, 15);
    EXPECT_EQ(fitted.lines.size(), 1u);
    EXPECT_FALSE(fitted.overflows);

    // Even the least size is too wide for 30 units, so the fit stops at 10 and reports the
    // overflow.
    box.width = 30;
    box.height = kSize;
    EXPECT_EQ(TextLayout::Fit(word, box).size, 10);
    EXPECT_TRUE(TextLayout::Fit(word, box).overflows);
}

TEST(TextLayout, KernsPairsKeepsDigitsEvenAndFollowsSizeTags) {
    EXPECT_LT(WidthOf("AV"), WidthOf("A") + WidthOf("V") - 0.1f);
    EXPECT_FLOAT_EQ(WidthOf("1111"), WidthOf("8074"));
    EXPECT_FLOAT_EQ(WidthOf("<size=40>H</size>"), 2 * WidthOf("H"));
}

TEST(Fonts, CoverEveryLanguageAndGiveEachItsOwnHanCharacters) {
    std::vector<FontFace*> hanFaces;
    for (const auto preference : {FontPreference::korean, FontPreference::japanese,
                                  FontPreference::simplifiedChinese, FontPreference::traditionalChinese}) {
        Fonts::SetPreference(preference);
        EXPECT_TRUE(Fonts::HasCharacters("한국어 똠 日本語 简体 繁體 Français ğİış ß ¿ñ العربية ★→\n"));
        // The faces are kept in the order Japanese, simplified, traditional, and neighbours must
        // differ.
        if (preference != FontPreference::korean) hanFaces.push_back(Fonts::FaceFor(U'骨'));
    }
    // The preference is shared by all text, so it is set to Latin for the tests that follow.
    Fonts::SetPreference(FontPreference::latin);
    EXPECT_NE(hanFaces[0], hanFaces[1]);
    EXPECT_NE(hanFaces[1], hanFaces[2]);
    EXPECT_FALSE(Fonts::HasCharacter(U'\U0010FFF0'));
}

}  // namespace
}  // namespace tavern
