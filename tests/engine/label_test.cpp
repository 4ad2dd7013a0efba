/*
 * Checks when a label shapes its text and how it fits, aligns, reveals and reports problems. Draw
 * sends the label to a draw list and returns the box around its vertices, so the tests can tell
 * where the glyphs went without an image.
 */
#include "engine/text/label.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/engine.h"
#include "engine/render/draw_list.h"
#include "engine/text/arabic_shaper.h"
#include "engine/text/font_face.h"
#include "engine/text/shaped_text.h"

namespace tavern {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class LabelTest : public testing::Test {
protected:
    // The pixels that the label's glyphs span.
    Rect Draw() {
        list.Begin({640, 640});
        label.Draw(list, {.rect = label.node().LocalRect()});
        // Starts with the corners swapped, so that the first vertex sets both.
        Vec2 min{640, 640}, max;
        for (const Vertex& vertex : list.Vertices()) {
            min = {std::min(min.x, vertex.position.x), std::min(min.y, vertex.position.y)};
            max = {std::max(max.x, vertex.position.x), std::max(max.y, vertex.position.y)};
        }
        return Rect::Between(min, max);
    }

    Engine engine;
    Label& label = engine.scene().AddChild("Label").Sized({200, 60}).Pivot(anchor::topLeft).Add<Label>();
    // Has to come before the draw list that refers to it.
    Atlas atlas;
    DrawList list{atlas};
};

TEST_F(LabelTest, IsShapedOnlyWhenANewTextIsLookedAt) {
    const auto before = ShapedText::ShapeCount();
    label.SetText("1");
    label.SetText("482,310");
    engine.Step(0.1);
    // Neither setting a text nor a step shapes it. The text "1" was replaced before a draw and
    // costs nothing.
    EXPECT_EQ(ShapedText::ShapeCount(), before);

    Draw();
    // The same text, a new size and a narrower box are dealt with by fitting what is already
    // shaped, so the count rises by one for both draws.
    label.SetText("482,310");
    label.size = 30;
    label.node().size.x = 50;
    Draw();
    EXPECT_LT(label.FittedSize(), 30);
    EXPECT_EQ(ShapedText::ShapeCount(), before + 1);
}

TEST_F(LabelTest, StaysInItsBoxAtTheChosenSide) {
    label.SetText("Alle Aufwertungen der Taverne werden für immer ein wenig günstiger");
    // The wrapped text is higher than the box of 60 at its chosen size, so it can fit only by
    // shrinking.
    EXPECT_GT(label.PreferredSize().y, 60);
    EXPECT_FALSE(label.Overflows());
    EXPECT_LE(Draw().Right(), 201);
    EXPECT_LE(Draw().Bottom(), 62);
    label.shrinkToFit = false;
    EXPECT_TRUE(label.Overflows());

    label.SetText("H");
    // The box of 200 by 60 has its centre at (100, 30).
    EXPECT_NEAR(Draw().Center().x, 100, 1);
    EXPECT_NEAR(Draw().Center().y, 30, 1);
    label.align = TextAlign::right;
    label.verticalAlign = TextVerticalAlign::top;
    EXPECT_NEAR(Draw().Right(), 200, 3);
    EXPECT_NEAR(Draw().Center().y, 15, 1);
}

TEST_F(LabelTest, RevealsArabicFromTheRight) {
    label.SetText(ArabicShaper::Shape("مرحبا بكم"));
    const Rect whole = Draw();
    // The first characters to be read stand at the right: the right edge stays, and three letters
    // do not reach back to the middle.
    label.visibleCharacters = 3;
    EXPECT_EQ(Draw().Right(), whole.Right());
    EXPECT_GT(Draw().x, whole.Center().x);
}

TEST_F(LabelTest, AMissingGlyphOrFontIsOneLineThatNamesIt) {
    ClearProblems();
    label.SetText("a\U0010FFF0\U0010FFF0");
    Draw();
    // Each of the three characters draws a quad of four vertices, the missing ones too, but the
    // repeated one is reported once.
    EXPECT_EQ(list.Vertices().size(), 3u * 4);
    EXPECT_EQ(FontFace::Open({"No Such Font", "Bold", "fonts-none"}), nullptr);
    EXPECT_THAT(Problems(), ElementsAre(HasSubstr("U+10FFF0"), HasSubstr("No Such Font")));
    ClearProblems();
}

}  // namespace
}  // namespace tavern
