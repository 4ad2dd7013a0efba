/*
 * Builds the growth pass popup and its rows, and fills the pointers that GrowPackage and GrowList
 * work through. BuildGrowPackage makes the frame with its banner, ladder and page buttons, while
 * BuildGrowList is called by GrowPackage::Awake, once for each row of the pool. Column names,
 * stems and rows take their places from the same two column helpers, so they stand on one grid.
 * Whatever depends on the page or on the player's progress is left blank here and set by those
 * components.
 */
#include <fmt/format.h>

#include "engine/ui/scroll_view.h"
#include "services/grow_package.h"
#include "services/shop_layouts.h"
#include "widgets/motions.h"
#include "widgets/no_network_panel.h"
#include "widgets/phrases.h"
#include "widgets/popup.h"

namespace tavern {
namespace {

using namespace widgets;

// Serves as node name and as the end of the text key, as in Grow_Free. The order is that of the
// track index.
constexpr const char* kTrackNames[GrowList::kTrackCount] = {"Free", "Normal", "Premium"};
constexpr float kDayWidth = 128;
// The tracks start at x = 128, 269 and 410, and each is narrower than the pitch by one gap.
constexpr float kTrackPitch = 141;
constexpr float kBannerHeight = 165;
constexpr float kColumnsHeight = 62;

Node& DayColumn(Node& line, std::string name, Vec2 size) {
    // Centres the node in the day column: a medal 104 wide starts at 12, the emblem of 72 at 28
    // and the stem of 12 at 58, so they share one axis.
    return line.AddChild(std::move(name)).Pin(anchor::left, {(kDayWidth - size.x) / 2, 0}, size);
}

Node& TrackColumn(Node& line, int track, float height) {
    const float x = kDayWidth + static_cast<float>(track) * kTrackPitch;
    return line.AddChild(kTrackNames[track]).Pin(anchor::left, {x, 0}, {kTrackPitch - theme::kGap, height});
}

GrowList::Track BuildTrack(Node& node, int index, OnClick onClick) {
    PushButton& button = BlankButton(node, Tone::buy, std::move(onClick));
    // The pile and the amount belong to the button's face, while the tick and the dot are added to
    // the node around it. The index counts from 0 and the pictures from 1.
    button.icon = &Picture(button.face->AddChild("Pile").Pin(anchor::left, {0, 2}, {64, 64}),
                           fmt::format("pile/jade_{}", index + 1));
    Label& amount =
        Text(button.face->AddChild("Amount").Fill({60, 0, 4, 0}), {}, {.size = 24, .outline = true});
    Node& tick = node.AddChild("Tick").Hidden().Pin(anchor::left, {12, -2}, {48, 48});
    Picture(tick, "ui/check");
    // The order has to match the fields of Track.
    return {&button, &amount, &tick, &RedDot(node)};
}

// The picture and the first text differ by page, so they are kept for Dress to fill. The second
// text is the same on both and needs no pointer.
void BuildBanner(GrowPackage& self, Node& node) {
    self.banner = &Picture(node);
    self.contextText = &Text(node.AddChild("Context").Box(20, 10, 300, 84), {},
                             {.size = 23, .align = Align::start, .outline = true, .wrap = true});
    Text(node.AddChild("Context2").Box(20, 92, 290, 56), Tr("Grow_Context2"),
         {.size = theme::kSmallSize,
          .color = theme::kPaper,
          .align = Align::start,
          .outline = true,
          .wrap = true});
}

void BuildColumnNames(Node& line) {
    Panel(line.AddChild("Plate").Fill(4), theme::kBar.WithAlpha(0.55f), 16);
    Node& emblem = DayColumn(line, "Emblem", {72, 72});
    Node& ring = emblem.AddChild("Ring").Fill();
    Picture(ring, "pond/ring");
    ring.Add<SpinEffect>(6.0f);
    Picture(emblem.AddChild("Icon").Fill(14), "ui/growth_pass");
    for (int track = 0; track < GrowList::kTrackCount; ++track) {
        Text(TrackColumn(line, track, 40), Tr(fmt::format("Grow_{}", kTrackNames[track])),
             {.color = theme::kLantern, .outline = true});
    }
    MirrorForArabic(line);
}

// The stem that the day medals hang on.
void BuildStem(Node& stretch, Color color) {
    Node& stem = DayColumn(stretch, "Stem", {12, 0});
    // Anchored to both ends with no height of its own, the stem grows with its parent. SetList
    // therefore only has to resize the progress node.
    stem.anchorMin.y = 0;
    stem.anchorMax.y = 1;
    Panel(stem, color, 0);
    MirrorForArabic(stretch);
}

Node& BuildScrollBar(Node& frame, ScrollView& list) {
    constexpr float kThumbHeight = 110;
    // The thumb hangs from its top edge, so the bar ends one thumb's height early. At the end of
    // the list the thumb then stops 14 above the frame's lower edge instead of running out of it.
    Node& bar = frame.AddChild("ScrollBar").Fill({.top = kColumnsHeight + 6, .bottom = 14 + kThumbHeight});
    Node& thumb = bar.AddChild("Thumb").Sized({6, kThumbHeight}).At({IsRightToLeft() ? 9.0f : -9.0f, 0});
    thumb.pivot = anchor::top;
    Panel(thumb, theme::kWhite.WithAlpha(0.45f), Shape::kRound);
    list.onScroll.Subscribe(thumb, [&thumb, &list] {
        // The position is the thumb's anchor, so 0.5 puts its top halfway down the bar. The clamp
        // holds it on the bar while the list springs past an end.
        thumb.anchorMin =
            thumb.anchorMax = {IsRightToLeft() ? 0.0f : 1.0f, Clamp01(list.NormalizedPosition())};
    });
    return bar;
}

void BuildLadder(GrowPackage& self, Node& frame) {
    self.ground = &Card(frame, {});
    Node& view = frame.AddChild("List").Fill({3, kColumnsHeight, 3, 10});
    self.list = &view.Add<ScrollView>();
    Node& content = self.list->content();
    BuildStem(content.AddChild("Ladder").Fill(), theme::kBar);
    self.progress = &content.AddChild("Progress");
    BuildStem(*self.progress, theme::kLantern);
    self.cover = &content.AddChild("Cover");
    // The rows are added later, in Awake, so the cover needs a higher order to lie over them.
    self.cover->sortOrder = 1;
    Panel(*self.cover, theme::kBar.WithAlpha(0.45f), 0);
    // Inset by 3 on both sides like the list above, or the names would not stand over their
    // columns.
    BuildColumnNames(frame.AddChild("Columns").Top(2, kColumnsHeight, 3, 3));
    self.scrollBar = &BuildScrollBar(frame, *self.list);
}

void BuildPageButtons(GrowPackage& self, Node& body) {
    const auto button = [&](const char* name, const char* caption, bool isAdvanced) -> PushButton& {
        // Both buttons take the same place, and Dress shows one at a time.
        Node& node = body.AddChild(name).Pin(anchor::bottom, {}, {380, 66});
        PushButton& made = TextButton(node, Tr(caption), Tone::selected,
                                      [&self, isAdvanced] { self.ChangePage(isAdvanced); });
        made.caption->node().Fill({48, 4, 48, 0});
        // True for the next page in a left-to-right language and for the previous one in a
        // right-to-left language.
        const bool pointsRight = isAdvanced != IsRightToLeft();
        Node& arrow = made.face->AddChild("Arrow");
        arrow.Pin(pointsRight ? anchor::right : anchor::left, {pointsRight ? -12.0f : 12.0f, 2}, {32, 32});
        Picture(arrow, "ui/arrow").flipX = !pointsRight;
        return made;
    };
    self.beforeBtn = &button("Previous", "Grow_Title", false);
    self.beforeNoti = &RedDot(self.beforeBtn->node());
    self.nextBtn = &button("Next", "Grow2_Title", true);
    self.nextNoti = &RedDot(self.nextBtn->node());

    Node& lock = self.nextBtn->face->AddChild("Lock").Pin(anchor::topLeft, {-30, -22}, {150, 32});
    self.nextLock = &lock;
    Card(lock, theme::kBar, Shape::kRound);
    Picture(lock.AddChild("Icon").Pin(anchor::left, {-4, -2}, {38, 38}), "ui/lock");
    // The limit itself does not open the page, so the lock names the day after it, 1501.
    Text(lock.AddChild("Day").Fill({34, 0, 10, 0}), DayText(GrowPackage::kLastNormalStage + 1),
         {.size = theme::kSmallSize});
}

}  // namespace

GrowList& BuildGrowList(Node& content, int slot) {
    // A row's place is fixed by its slot, so slot 3 stays at 336 whichever milestone it shows.
    Node& node =
        content.AddChild("Milestone").Top(static_cast<float>(slot) * GrowList::kPitch, GrowList::kPitch);
    auto& self = node.Add<GrowList>();
    Node& medal = DayColumn(node, "Day", {104, 56});
    self.medal = &Card(medal, theme::kRow, Shape::kRound);
    self.dayText = &Text(medal.AddChild("Text").Fill({8, 0, 8, 0}), {}, {.size = 23, .outline = true});
    // The handler copies the index, because it outlives the loop, and refers to the row that owns
    // the button.
    for (int index = 0; index < GrowList::kTrackCount; ++index)
        self.tracks[index] =
            BuildTrack(TrackColumn(node, index, 88), index, [&self, index] { self.OnTouch(index); });
    MirrorForArabic(node);
    return self;
}

void BuildGrowPackage(Node& host) {
    // The popup's own entrance is off because GrowPackage::OnEnable slides the window in.
    auto page = Popup(host, "GrowPackage", {.width = 616, .height = 1040, .dark = true, .popsIn = false});
    GrowWithScreen(page.window);
    auto& self = page.Add<GrowPackage>();
    self.window = &page.window;
    self.titleText = &page.title;
    BuildBanner(self, page.body.AddChild("Banner").Top(4, kBannerHeight));
    // The 86 left at the bottom clears the page buttons, which are 66 high.
    BuildLadder(self, page.body.AddChild("Milestones").Fill({.top = kBannerHeight + 14, .bottom = 86}));
    BuildPageButtons(self, page.body);
    self.noWifiObj = &NoNetworkPanel(page.body, [&self] { self.OnRetry(); });
}

}  // namespace tavern
