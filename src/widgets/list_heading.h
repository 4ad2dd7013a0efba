#pragma once

#include "widgets/basics.h"

namespace tavern::widgets {

inline constexpr float kHeadingHeight = 40;

// Adds the name of a section to a list's rows.
inline void ListHeading(Node& rows, std::string_view text) {
    Node& node = rows.AddChild("Heading").Top(0, kHeadingHeight);
    Text(node.AddChild("Text").Fill({8, 2, 8, 4}), text,
         {.size = theme::kNameSize, .color = theme::kLantern, .align = Align::start});
    Panel(node.AddChild("Rule").Bottom(0, 3, 4, 4), theme::kLantern.WithAlpha(0.3f), Shape::kRound);
}

}  // namespace tavern::widgets
