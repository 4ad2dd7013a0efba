/*
 * Checks how text is prepared for drawing: Arabic becomes joined letter forms in left-to-right
 * drawing order, and rich-text tags are parsed, stripped or made harmless. The two meet in both
 * parts, since the shaper has to keep tags around their words when it turns a line round, and
 * LiteralText shapes Arabic too.
 */
#include "engine/text/arabic_shaper.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/text/rich_text.h"

namespace tavern {
namespace {

// "Door" and "no", as typed and as drawn from the left.
const std::string kDoor = "\u0628\u0627\u0628";
// The letters run backwards: the last one in its isolated form, because the alef before it does
// not join onwards, then the alef's final form, then the first letter's initial form.
const std::string kDoorShaped = "\uFE8F\uFE8E\uFE91";
const std::string kNo = "\u0644\u0627";
// Lam and alef merge into a single glyph.
const std::string kNoShaped = "\uFEFB";

TEST(ArabicShaper, GivesDisplayOrderAndKeepsWhatIsNotArabic) {
    // Pieces change places but Latin words, numbers and placeholders keep their inner order.
    // Brackets still enclose their word, and a line break separates lines that are reordered on
    // their own.
    const std::pair<std::string, std::string> cases[] = {
        {kDoor + " " + kNo, kNoShaped + " " + kDoorShaped},
        {kDoor + " 1,234.5K", "1,234.5K " + kDoorShaped},
        {kDoor + " Good Tavern " + kNo, kNoShaped + " Good Tavern " + kDoorShaped},
        {"{0} " + kDoor + " {1:N2} {2}", "{2} {1:N2} " + kDoorShaped + " {0}"},
        {kDoor + " +{0}%", "%{0}+ " + kDoorShaped},
        {kDoor + " (" + kNo + ")!", "!(" + kNoShaped + ") " + kDoorShaped},
        {kDoor + "\nLv 1.\n" + kNo + ".", kDoorShaped + "\nLv 1.\n." + kNoShaped},
        {"<color=#F72469FF>" + kDoor + " <size=22>12</size></color> " + kNo,
         kNoShaped + " <color=#F72469FF><size=22>12</size> " + kDoorShaped + "</color>"},
        {"Day <b> 3", "Day <b> 3"},
        {"", ""},
    };
    for (const auto& [logical, display] : cases) {
        EXPECT_EQ(ArabicShaper::Shape(logical), display);
        // Text may pass through the shaper more than once, so its own output must come back
        // unchanged.
        EXPECT_EQ(ArabicShaper::Shape(display), display) << "shaped twice";
    }
}

TEST(RichText, TagsNestAndUnknownOnesAreText) {
    // The closing tags cross here: the colour ends before "d" while the size opened inside it
    // still holds. A colour without alpha becomes opaque.
    const RichText text = RichText::Parse("a<color=#102030>b<size=50%>c</color>d</size></size>e");
    const auto style = [&](int i) { return text.styles[text.characters.at(i).style]; };
    EXPECT_EQ(style(0).rgba, std::nullopt);
    EXPECT_EQ(style(2).rgba, 0x102030FFu);
    EXPECT_EQ(style(3).rgba, std::nullopt);
    EXPECT_EQ(style(3).scale, 0.5f);
    EXPECT_EQ(style(4).scale, 1);

    for (const char* plain : {"1 < 2 > 0", "<color=#12>", "<size=0>", "<size=99999999999>", "<", "<>"}) {
        EXPECT_EQ(StripTags(plain), plain);
    }
    // The stray byte gives one replacement character, and the two bytes of an unfinished sequence
    // give one together.
    EXPECT_EQ(StripTags("a\xFF\xE4\xB8"), "a\uFFFD\uFFFD");
}

TEST(RichText, OutsideTextCannotOpenOrCloseATag) {
    const std::string name = "</color><size=900><lt>벨카<";
    const std::string tagged = "<color=#FF0000>" + LiteralText(name) + "</color>";
    EXPECT_EQ(StripTags(tagged), name);
    const RichText text = RichText::Parse(tagged);
    // Equal styles at both ends show that the closing tag inside the name did not end the colour
    // around it.
    EXPECT_EQ(text.characters.front().style, text.characters.back().style);
    EXPECT_EQ(LiteralText(kDoor), kDoorShaped);
}

}  // namespace
}  // namespace tavern
