/*
 * Lays out scrolling columns and the usual row inside them. Both functions expect a node that is
 * already placed, and ListRow returns references to its parts for the caller to fill.
 */
#include "widgets/lists.h"

namespace tavern::widgets {

ScrollView& List(Node& node, float margin) {
    auto& view = node.Add<ScrollView>();
    Node& content = view.content();
    content.size.x = -2 * margin;
    // Makes up for the pivot, so the margins come out equal: with margin 20 the width shrinks by
    // 40, and a pivot of 0.5 gives position 20 - 20 = 0, a pivot of 0 gives 20.
    content.position.x = margin + content.pivot.x * content.size.x;
    content.Add<Stack>(StackLayout{.gap = theme::kGap, .padding = {0, 4, 0, theme::kGap}, .fit = true});
    return view;
}

RowParts ListRow(Node& node, const char* actionName, float pictureWidth) {
    constexpr float kPad = 12;
    const float left = pictureWidth + 2 * kPad + 2;
    const float right = kRowButtonSize.x + 2 * kPad;
    Shape& plate = Card(node, theme::kRow);
    Node& picture =
        node.AddChild("Picture").Pin(anchor::left, {kPad, 0}, {pictureWidth, node.Size().y - 2 * kPad});
    Node& name = node.AddChild("Name").Top(12, 34, left, right);
    Node& details = node.AddChild("Details").Fill({left, 46, right, 10});
    Node& action = node.AddChild(actionName).Pin(anchor::right, {-kPad, 0}, kRowButtonSize);
    MirrorForArabic(node);
    return {plate, picture, details, action,
            Text(name, {}, {.size = theme::kNameSize, .align = Align::start})};
}

}  // namespace tavern::widgets
