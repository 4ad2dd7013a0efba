#pragma once

#include <string_view>

#include "engine/render/image.h"
#include "engine/render/shape.h"
#include "engine/text/label.h"
#include "widgets/theme.h"
#include "widgets/words.h"

// A widget dresses a node that the layout has named and placed, and returns the part that changes:
//
//     self.name = &widgets::Text(row.AddChild("Name").Box(160, 14, 260, 32), Tr("E001_Name"), {.size = 24});
namespace tavern::widgets {

// `start` is where reading begins: the left, or the right in Arabic.
enum class Align { start, center, end, left, right };

struct TextLook {
    float size = theme::kBodySize;
    Color color = theme::kWhite;
    Align align = Align::center;
    // In ink, for light text over pictures and buttons.
    bool outline = false;
    // Without it, a long text stays on one line and shrinks.
    bool wrap = false;
    TextVerticalAlign vertical = TextVerticalAlign::middle;
};

Label& Text(Node& node, std::string_view text = {}, const TextLook& look = {});
// Running text in ink, for paper.
Label& Paragraph(Node& node, std::string_view text = {}, Align align = Align::center);
Image& Picture(Node& node, Sprite sprite = {}, Image::Fit fit = Image::Fit::contain);
// A flat rounded area.
Shape& Panel(Node& node, Color color, float radius = theme::kCorner);
// The same with the ink outline.
Shape& Card(Node& node, Color color, float radius = theme::kCorner);

void BlockTouches(Node& node);
// A new child that darkens all of `parent` and keeps touches from what lies behind.
Node& Dim(Node& parent);

// A new, hidden child on the top right corner of `owner`.
Node& RedDot(Node& owner, Vec2 offset = {-6, 6});

// In Arabic, swaps the places of the node's children left for right. Call it when they are all placed.
void MirrorForArabic(Node& parent);

// A sound on the interface channel.
void PlayUi(std::string_view clip);

}  // namespace tavern::widgets
