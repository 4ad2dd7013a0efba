/*
 * Builds the collection popup: a share bar above a recycling grid, with the parts handed to the
 * ObjectListPopup that fills them.
 */
#include "engine/ui/recycling_list.h"
#include "production/object_list_popup.h"
#include "widgets/popup.h"

namespace tavern {

ObjectListPopup& BuildObjectList(Node& host) {
    constexpr float kNarrowest = 616;
    constexpr float kSideMargin = 12;
    constexpr float kBarHeight = 44;
    auto popup = widgets::Popup(host, "ObjectList",
                                {.width = kNarrowest, .height = 980, .dark = true, .popsIn = false});
    // As wide as the screen, so that a wider one shows more columns.
    popup.window.anchorMin.x = 0;
    popup.window.anchorMax.x = 1;
    // With the anchors at both edges the width is relative to the host: -24 leaves 12 units on
    // each side.
    popup.window.size.x = -2 * kSideMargin;
    widgets::GrowWithScreen(popup.window);

    auto& self = popup.Add<ObjectListPopup>();
    self.window = &popup.window;
    self.titleText = &popup.title;
    self.progressBar = &widgets::Bar(popup.body.AddChild("Share").Top(6, kBarHeight), theme::kJade);
    self.progressBar->text->size = theme::kBodySize;

    // Runs for each cell the list makes, and the returned function shows another item in it later.
    // The tap reads the cell's name when it happens, since SetData renames a reused cell.
    const auto buildCell = [&self](Node& cell) -> RecyclingList::ShowItem {
        widgets::Tappable(cell, [&self, &cell] { self.OnTouch(cell.name); });
        const auto icon = widgets::GradedIcon::On(cell.AddChild("Icon").Sized({106, 106}));
        Node& secret = cell.AddChild("Secret").Sized({60, 60});
        widgets::Text(secret, "?", {.size = 40, .color = theme::kMuted.WithAlpha(0.35f)});
        return [&self, view = ObjectListList{&cell, icon, &secret}](int index) { self.SetData(view, index); };
    };
    self.scroll = &popup.body.AddChild("Grid")
                       .Fill({.top = kBarHeight + 16})
                       .Add<RecyclingList>(CellLayout{}, buildCell);
    return self;
}

}  // namespace tavern
