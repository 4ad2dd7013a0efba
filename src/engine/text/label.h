#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/graphic.h"
#include "engine/math.h"

namespace tavern {

enum class TextAlign { left, center, right };
enum class TextVerticalAlign { top, middle, bottom };

// Text in its node's rectangle, with the tags of rich_text.h. Changing anything is only an assignment: the
// text is shaped and laid out when it is next drawn or measured, and then kept.
class Label : public Graphic {
public:
    Label();
    ~Label() override;

    void SetText(std::string_view text);
    const std::string& Text() const { return _text; }
    // The text without its tags.
    std::string PlainText() const;

    // The room that the text takes at full size. With `wrap` its lines are no longer than the node is wide.
    Vec2 PreferredSize() const;
    // The same for lines no longer than `maxWidth`; 0 leaves them unbroken.
    Vec2 PreferredSize(float maxWidth) const;
    // The size that the text is drawn at, after shrinking.
    float FittedSize() const;
    // Whether the text leaves its rectangle even so.
    bool Overflows() const;

    // How many characters there are to reveal, not counting tags and line feeds.
    int CharacterCount() const;
    // A line of no width, in the node's coordinates, where the character after the first `count` would go.
    Rect CaretRect(int count) const;

    void Draw(DrawList& list, const DrawState& state) const override;

    float size = 24;
    Color outlineColor{0, 0, 0, 1};
    float outlineWidth = 0;
    TextAlign align = TextAlign::center;
    TextVerticalAlign verticalAlign = TextVerticalAlign::middle;
    float lineSpacing = 1;
    // A side of the rectangle that has no length sets no limit to wrapping and shrinking.
    bool wrap = true;
    bool shrinkToFit = true;
    float minSize = 12;
    // Shows only this many characters, in the order they are read, without moving any.
    std::optional<int> visibleCharacters;

private:
    struct Cache;

    Cache& Shaped() const;
    const Cache& LaidOut(Vec2 room) const;
    void DrawGlyphs(DrawList& list, const DrawState& state, float outline) const;
    // Where the line's left end meets its baseline.
    Vec2 LineOrigin(const Rect& rect, int line) const;

    std::string _text;
    mutable bool _isShaped = false;
    mutable std::unique_ptr<Cache> _cache;
};

}  // namespace tavern
