/*
 * Sends taps, keys, typing and compositions through Input to one TextField and checks its text,
 * its label and what it reports when editing ends. Input is queued first and takes effect in the
 * engine step that follows, so the helpers end with a step. Each finished edit adds the final text
 * to `finished`.
 */
#include "engine/ui/text_field.h"

#include <gtest/gtest.h>

#include "engine/engine.h"

namespace tavern {
namespace {

class TextFieldTest : public testing::Test {
protected:
    TextFieldTest() {
        Node& root = engine.scene().AddChild("Canvas");
        root.Add<Canvas>();
        field = &root.AddChild("Name").Box(0, 0, 400, 64).Add<TextField>();
        field->onEndEdit.Subscribe(*field, [this] { finished.push_back(field->Text()); });
        engine.Step(0.1);
    }

    void Tap(Vec2 pixel) {
        input.PointerDown(0, pixel);
        input.PointerUp(0, pixel);
        engine.Step(0.1);
    }

    // The text after the keys and then the typing.
    std::string Edit(std::initializer_list<Key> keys, std::string typed = {}) {
        for (const Key key : keys) input.KeyDown(key);
        if (!typed.empty()) input.Type(std::move(typed));
        engine.Step(0.1);
        return field->Text();
    }

    // Declared before the engine and so destroyed after it, since the field's callback pushes into
    // this list.
    std::vector<std::string> finished;
    Engine engine;
    Input input{engine};
    TextField* field;
};

TEST_F(TextFieldTest, EditsWholeCharactersAtTheCaretOnlyWhileSelected) {
    field->SetText("벨카");
    EXPECT_EQ(Edit({}, "x"), "벨카");
    Tap({20, 30});
    EXPECT_TRUE(input.textFocus);
    // The caret is at the start, so backspace and left do nothing. Next, forward delete removes 벨,
    // and the second right and delete find nothing past 카. Enter ends the last edit, so its "x" is
    // ignored.
    EXPECT_EQ(Edit({Key::backspace, Key::left}, "é"), "é벨카");
    EXPECT_EQ(Edit({Key::forwardDelete, Key::right, Key::right, Key::forwardDelete}, "!"), "é카!");
    EXPECT_EQ(Edit({Key::left, Key::backspace, Key::enter}, "x"), "é!");
    EXPECT_FALSE(input.textFocus);
    EXPECT_EQ(finished, std::vector<std::string>{"é!"});
}

TEST_F(TextFieldTest, APasteIsCleanedCutAndShownLiterally) {
    // The tag counts as 8 plain characters, which leaves room for 3 more. The line break and the
    // unprintable character are removed before the count.
    field->characterLimit = 11;
    field->BeginEditing();
    EXPECT_EQ(Edit({}, "<size=9>\n\U0010FFF0日本語です"), "<size=9>日本語");
    EXPECT_EQ(field->label().PlainText(), "<size=9>日本語");
}

TEST_F(TextFieldTest, ACompositionShowsAtOnceAndIsKeptWhenThePlayerTapsAway) {
    field->BeginEditing();
    input.Compose("ㅂ");
    input.Type("벨");
    input.Compose("카");
    // Backspace leaves 벨 alone while 카 is still being composed. Text() holds just the committed
    // part, and the label shows both.
    EXPECT_EQ(Edit({Key::backspace}), "벨");
    EXPECT_EQ(field->label().PlainText(), "벨카");
    Tap({300, 600});
    EXPECT_EQ(finished, std::vector<std::string>{"벨카"});
}

}  // namespace
}  // namespace tavern
