/*
 * Builds the window that popups share: a full-size hidden node, the framed window in it, and a
 * body for the caller's widgets. Popup does the work and Page calls it with a fixed look;
 * GrowWithScreen and FooterSlot then adjust or fill what it returned. Closing is passed to a
 * callback or to the PopupOwner above.
 */
#include "widgets/popup.h"

#include "widgets/motions.h"

namespace tavern::widgets {
namespace {

constexpr float kHeadHeight = 72;
constexpr float kRim = 9;
constexpr float kPadding = 24;
constexpr Color kRoof = Color::Hex(0x46538a);

// A wooden frame under a little tiled roof, which carries the title.
Label& Frame(Node& window, const PopupLook& look) {
    Card(window, theme::kWood, theme::kCorner + 6);
    // Starts at 72 - 20 = 52, so its upper edge is tucked under the roof, which reaches down to
    // 72.
    Card(window.AddChild("Sheet").Fill({kRim, kHeadHeight - 20, kRim, kRim}),
         look.dark ? theme::kPage : theme::kCream, 18);

    Node& roof = window.AddChild("Roof").Top(0, kHeadHeight, -8, -8);
    Node& eaves = roof.AddChild("Eaves").Bottom(-9, 22, 14, 14);
    // A width of 570 gives 19 tiles with anchors 1/18 apart, from 0 to 1. The division below needs
    // at least two tiles, so a width of 60 or more.
    const int tiles = static_cast<int>(look.width / 30);
    for (int i = 0; i < tiles; ++i) {
        Node& tile = eaves.AddChild("Tile").Pin({i / (tiles - 1.0f), 0.5}, {}, {22, 22});
        Card(tile, Color::Hex(0x6f7fb8), Shape::kRound);
    }
    Card(roof.AddChild("Slope").Fill(), kRoof, theme::kCorner + 4).bottomColor = Color::Hex(0x353f6e);
    Panel(roof.AddChild("Ridge").Top(8, 5, 26, 26), theme::kWhite.WithAlpha(0.2f), Shape::kRound);
    return Text(roof.AddChild("Title").Fill({72, 10, 72, 4}), look.title.empty() ? "" : Tr(look.title),
                {.size = theme::kTitleSize, .color = theme::kCream, .outline = true, .wrap = true});
}

}  // namespace

PopupFrame Popup(Node& host, std::string name, PopupLook look) {
    Node& node = host.AddChild(std::move(name)).Hidden().Fill();
    if (look.dim) Dim(node);
    Node& window = node.AddChild("Window").Sized({look.width, look.height});
    BlockTouches(window);
    if (look.popsIn) window.Add<PopIn>();
    Label& title = Frame(window, look);
    Node& body = window.AddChild("Body").Fill({kPadding, kHeadHeight + 14, kPadding, kPadding - 2});

    // The owner is looked up at the tap, not now, so its component may be added to the node after
    // Popup returns. The lambda refers to the node itself, which holds the button.
    if (!look.onClose) look.onClose = [&node] { node.GetInParents<PopupOwner>()->ClosePopup(); };
    return {node, window, body, title,
            look.closeButton ? &CloseButton(window, std::move(look.onClose)) : nullptr};
}

PopupFrame Page(Node& host, std::string name, std::string_view title, OnClick onClose) {
    return Popup(host, std::move(name),
                 {.title = title, .width = 616, .height = 980, .dark = true, .onClose = std::move(onClose)});
}

void GrowWithScreen(Node& window) {
    constexpr float kShare = 0.7f;
    constexpr float kShortestCanvas = 1136;
    // The anchors become 0.15 and 0.85, so the height follows 0.7 of the canvas. Taking off 0.7 *
    // 1136 keeps it unchanged on the shortest one: a height of 980 stays 980 at 1136 and becomes
    // 1120 at 1336. Call it once per window, since each call takes that amount off again.
    window.anchorMin.y = (1 - kShare) / 2;
    window.anchorMax.y = (1 + kShare) / 2;
    window.size.y -= kShare * kShortestCanvas;
}

Node& CloseButton(Node& window, OnClick onClose) {
    Node& close = window.AddChild("Close").Pin(anchor::topRight, {-6, 10}, {52, 52});
    close.sortOrder = 1;
    IconButton(close, "ui/close", std::move(onClose));
    // Has to follow IconButton, as it recolours the Shape found on the finished button.
    close.Get<Shape>()->color = theme::kRose;
    return close;
}

Node& FooterSlot(Node& body, std::string name, int index, int count) {
    constexpr float kWidest = 280;
    // One gap is added to the width because each button gives up one gap of its pitch; the outer
    // buttons then end at the body's edges, unless the cap keeps them narrower. `count` must not
    // be 0.
    const float pitch = std::min(kWidest, (body.Size().x + theme::kGap) / count);
    // Steps from the middle: three buttons get -1, 0 and 1, two get -0.5 and 0.5, and Arabic turns
    // the signs round.
    const float place = (index - (count - 1) / 2.0f) * (IsRightToLeft() ? -1 : 1);
    return body.AddChild(std::move(name))
        .Pin(anchor::bottom, {place * pitch, 0}, {pitch - theme::kGap, kFooterHeight});
}

}  // namespace tavern::widgets
