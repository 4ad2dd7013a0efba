#pragma once

#include "engine/ui/scroll_view.h"
#include "engine/ui/stack.h"
#include "widgets/basics.h"

namespace tavern::widgets {

inline constexpr float kRowHeight = 122;
inline constexpr Vec2 kRowButtonSize{170, 86};

// A scrolling column: add rows to its content() with `.Top(0, height)`, and it lines them up.
ScrollView& List(Node& node, float margin = theme::kMargin);

// The parts of the usual row: a picture, then a name over whatever else is to be said, then a button.
struct RowParts {
    Shape& plate;
    // Empty nodes, placed and mirrored for Arabic.
    Node& picture;
    Node& details;
    Node& action;
    Label& name;
};

// `actionName` is the name of the button's node.
RowParts ListRow(Node& node, const char* actionName = "Buy", float pictureWidth = 100);

}  // namespace tavern::widgets
