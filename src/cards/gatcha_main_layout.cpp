/*
 * Builds the collection page: the equip racks on top, then the two totals, the card grid and the
 * footer buttons, with the change panel in the same place as the grid. The nodes that GatchaMain
 * works with later are stored in its fields, and taps call back into it. Both racks are built
 * hidden up front, and the page shows the one for its side. They share the same building code and
 * differ mainly by their RackLook.
 */
#include <fmt/format.h>

#include "cards/card_layouts.h"
#include "cards/card_rack.h"
#include "cards/gatcha_card_list.h"
#include "cards/gatcha_main.h"
#include "engine/ui/recycling_list.h"
#include "state/state_types.h"
#include "widgets/motions.h"
#include "widgets/popup.h"
#include "widgets/sparkles.h"

namespace tavern {

using namespace widgets;

namespace {

constexpr float kBodyWidth = 592;
constexpr float kRackHeight = 158;
constexpr float kTotalsHeight = 70;
// This follows from the parts above: the racks span 2 to 160, the totals 168 to 238, and the grid
// starts at 158 + 70 + 18 = 246, so the gaps are 8 each. A change to either height moves the grid
// along.
constexpr float kGridTop = kRackHeight + kTotalsHeight + 18;
constexpr float kGridBottom = kFooterHeight + 10;

// Where the parts of a slot stand, measured down from the point that it swings about.
struct RackLook {
    int slotCount;
    const char* furniture;
    float furnitureY;  // this and the next from the middle of the rack
    float slotY;
    Vec2 size;
    float bgY;
    float iconY;
    float iconSide;
    float levelY;
};

// On the beam a plate 120 high is centred 56 below the swing point, so it spans -4 to 116 and
// hangs from its top edge. On the shelf the plate is centred on that point and spans -36 to 36,
// with the level at 44, across its lower edge.
constexpr RackLook kBeam{kBuildSlotCount, "card/beam", -58, -52, {80, 120}, 56, 56, 62, 94};
constexpr RackLook kShelf{kGuardianSlotCount, "card/shelf", 42, -6, {72, 72}, 0, 0, 54, 44};

// Lets a hanging plaque stir in the draught.
class Sway : public ShownMotion {
public:
    explicit Sway(double seconds) : _seconds(seconds) {}

private:
    Tween Make() override {
        // One pass goes from -2 to 2 and the yoyo loop returns the same way, so a full swing takes
        // twice _seconds.
        return tween::Rotate(node(), 2, _seconds)
            .From(-2)
            .SetEase(Ease::inOutSine)
            .SetLoops(kForever, Loop::yoyo);
    }

    double _seconds;
};

CardRack::Slot AddSlot(CardRack& rack, const RackLook& look, int index, GatchaMain& page) {
    const float pitch = (kBodyWidth - 8) / look.slotCount;
    CardRack::Slot slot;
    // The slots are spread evenly about the middle of the rack. With five of them the pitch would
    // be 584 / 5 = 116.8, slot 0 would stand at -233.6 and slot 2 at 0. Dividing by 2.0f keeps the
    // half step that an even count needs.
    slot.place =
        &rack.node().AddChild("Place").At({(index - (look.slotCount - 1) / 2.0f) * pitch, look.slotY});
    // The socket hangs on the place and not on the body, so it can be seen while the body is
    // hidden.
    Panel(slot.place->AddChild("Socket").At({0, look.iconY}).Sized({look.iconSide, look.iconSide}),
          theme::kBar.WithAlpha(0.45f), rack.side.isBuild ? 12 : Shape::kRound);

    slot.body = &slot.place->AddChild("Body").Hidden();
    // The hanger is a node apart from the swing, so it can be moved without disturbing the sway,
    // which turns the swing.
    slot.hanger = &slot.body->AddChild("Hanger");
    Node& swing = slot.hanger->AddChild("Swing");
    Node& plate = swing.AddChild(fmt::format("Slot{}", index + 1)).At({0, look.bgY}).Sized(look.size);
    slot.bg = &Picture(plate);
    Tappable(plate, [&page, index] { page.CallInfoPopup(index); });
    slot.icon = &Picture(plate.AddChild("Picture").Sized({look.iconSide, look.iconSide}));
    slot.none = &plate.AddChild("Empty").Sized({30, 30});
    Picture(*slot.none, "ui/plus").color.a = 0.7f;
    slot.lvText = &Text(swing.AddChild("Level").At({0, look.levelY}).Sized({pitch - 4, 24}), {},
                        {.size = 17, .outline = true});
    if (rack.side.isBuild) {
        // The factor runs 0, 3, 1, 4, 2 over the first five slots, which gives 1.3, 1.81, 1.47,
        // 1.98 and 1.64 seconds. Neighbours therefore drift out of step instead of swinging as
        // one.
        swing.Add<Sway>(1.3 + 0.17 * (index * 3 % 5));
        // The pin belongs to the body, so it holds still while the plaque sways below it.
        Picture(slot.body->AddChild("Pin").Sized({18, 18}), "card/pin");
    }
    return slot;
}

void AddLockBadge(CardRack& rack, const RackLook& look) {
    // One badge serves the whole rack. It stands in the middle, at the height of the icons: -52 +
    // 56 = 4 on the beam and -6 on the shelf.
    rack.lock = &rack.node().AddChild("Badge").Hidden().At({0, look.slotY + look.iconY});
    Node& badge = rack.lock->AddChild("Lock").Sized({72, 84});
    rack.lockBg = &Card(badge, theme::kRow, 14);
    Tappable(badge, [&rack] { rack.OnLock(); });
    rack.lockBob = &badge.Add<Bob>(16, 2);
    rack.lockIcon = &Picture(badge.AddChild("Icon").Top(6, 34));
    rack.lockText = &Text(badge.AddChild("Text").Bottom(3, 42, 3, 3), {}, {.size = 16, .wrap = true});
}

CardRack& AddRack(Node& equip, CardSide side, GatchaMain& page) {
    const RackLook& look = side.isBuild ? kBeam : kShelf;
    Node& node = equip.AddChild(side.Name()).Hidden().Fill();
    auto& rack = node.Add<CardRack>(side);
    Card(node, side.isBuild ? Color::Hex(0x6b3d55) : Color::Hex(0x2d3c7d), 16).bottomColor =
        side.isBuild ? Color::Hex(0xa3603f) : Color::Hex(0x3a6cab);
    Picture(node.AddChild("Furniture").At({0, look.furnitureY}).Sized({kBodyWidth - 6, 36}), look.furniture);
    // The slots are added in index order, so a slot's position in the rack is also the index that
    // its tap sends to CallInfoPopup.
    for (int i = 0; i < look.slotCount; ++i) rack.slots.push_back(AddSlot(rack, look, i, page));
    AddLockBadge(rack, look);
    rack.equipParticle = &Sparkles(node.AddChild("Sparkles"));
    return rack;
}

GatchaMain::Total AddTotal(Node& totals, const char* name, Vec2 end) {
    // Each plate is 592 / 2 - 4 = 292 wide and pinned to its own end, which leaves 8 between the
    // two.
    Node& plate = totals.AddChild(name).Pin(end, {}, {kBodyWidth / 2 - 4, kTotalsHeight});
    Panel(plate, theme::kWell, 14);
    return {&Text(plate.AddChild("Name").Top(5, 26, 8, 8), {},
                  {.size = theme::kSmallSize, .color = theme::kMuted}),
            IconAndAmount(plate.AddChild("Value").Bottom(4, 36, 8, 8), {},
                          {.size = 25, .color = theme::kLantern})};
}

void AddGrid(GatchaMain& self, Node& body) {
    const CellLayout layout{
        .size = {0, GatchaCardList::kSize.y}, .columns = 5, .gap = {0, 12}, .padding = {0, 8, 0, 8}};
    Node& grid = body.AddChild("Grid").Fill({.top = kGridTop, .bottom = kGridBottom});
    // The outer function builds a cell, and the one it returns fills that cell for a given index.
    // The names are looked up at that moment, so SetPage can refill the cards, but the list's
    // count must be kept in step with them.
    self.list = &grid.Add<RecyclingList>(layout, [&self](Node& cell) {
        auto& tile = cell.AddChild("Card").Sized(GatchaCardList::kSize).Add<GatchaCardList>();
        Tappable(tile.node(), [&tile] { tile.CallInfoPopup(); });
        return [&self, &tile](int index) { tile.SetCard(self.cards[index]); };
    });
}

void AddChangePanel(GatchaMain& self, Node& body) {
    // The margins are those of the grid, so the panel covers just the tiles and leaves the racks
    // above free for choosing a slot. Touches are blocked so that they don't reach the tiles
    // behind.
    Node& panel = body.AddChild("Change").Hidden().Fill({.top = kGridTop, .bottom = kGridBottom});
    self.changeObj = &panel;
    Panel(panel, theme::kBar.WithAlpha(0.93f), 16);
    BlockTouches(panel);
    panel.Add<FadeIn>();

    Node& arrow = panel.AddChild("Arrow").Pin(anchor::top, {0, 26}, {56, 56});
    Picture(arrow, "ui/arrow_up").color = theme::kLantern;
    arrow.Add<Bob>(12, 0.45f);
    Node& title = panel.AddChild("Title").Top(88, 76, 20, 20);
    self.changeText = &Text(title, {}, {.size = 28, .color = theme::kLantern, .wrap = true});
    title.Add<PopIn>(0.0f, 0.4f);

    Rays(panel.AddChild("Rays").Sized({420, 420}), theme::kLantern.WithAlpha(0.35f));
    Node& card = panel.AddChild("Card").Sized(GatchaCardList::kSize);
    // The tile is enlarged by scale, so its own layout still works at kSize.
    card.scale = {1.6f, 1.6f};
    self.changeCard = &card.Add<GatchaCardList>();
    // The panel is up only in change mode, where OnClose ends the mode and keeps the page open.
    TextButton(panel.AddChild("Cancel").Pin(anchor::bottom, {0, -50}, {240, kFooterHeight}), Tr("Btn_Cancle"),
               Tone::plain, [&self] { self.OnClose(); });
}

void AddButtons(GatchaMain& self, Node& body) {
    self.enhanceBtn = &TextButton(FooterSlot(body, "AllEnhance", 0, 2), Tr("CardMain_AllEnhance"), Tone::jade,
                                  [&self] { self.OnAllEnhance(); });
    self.drawBtn = &TextButton(FooterSlot(body, "Draw", 1, 2), {}, Tone::buy, [&self] { self.GoToGatcha(); });
    self.notiEnhance = &RedDot(self.enhanceBtn->node());
    self.notiGet = &RedDot(self.drawBtn->node());

    Node& other = self.page->AddChild("Switch").Pin(anchor::topLeft, {4, 4}, {64, 64});
    self.switchBtn = &IconButton(other, {}, [&self] { self.GoTo(); });
    self.switchBtn->icon->node().Fill(5);
    Picture(other.AddChild("Mark").Pin(anchor::bottomRight, {8, 4}, {28, 28}), "ui/refresh");
}

}  // namespace

GatchaMain& BuildGatchaMain(Node& host) {
    auto popup = Popup(host, "GatchaMain",
                       {.width = 622, .height = 1104, .dark = true, .closeButton = false, .popsIn = false});
    auto& self = popup.Add<GatchaMain>();
    // The page has to be set before AddButtons, which hangs the switch button on it.
    self.page = &popup.window;
    GrowWithScreen(popup.window);
    self.titleText = &popup.title;
    CloseButton(popup.window, [&self] { self.OnClose(); });

    Node& body = popup.body;
    // Brings the body to exactly kBodyWidth, which the slot pitch and the totals are worked out
    // from. A body 580 wide, for instance, gets 12 added.
    body.size.x += kBodyWidth - body.Size().x;
    Node& totals = body.AddChild("Totals").Top(kRackHeight + 10, kTotalsHeight);
    self.equipTotal = AddTotal(totals, "Equipped", anchor::left);
    self.getTotal = AddTotal(totals, "Owned", anchor::right);
    MirrorForArabic(totals);
    AddGrid(self, body);
    AddChangePanel(self, body);

    // The equip pointer goes to the inner node, which rests at 0. The slide can then move it from
    // 400 to 0 without knowing that the outer node stands 2 from the top.
    self.equip = &body.AddChild("Equip").Top(2, kRackHeight).AddChild("Racks").Fill();
    for (const bool isBuild : {true, false}) {
        self.racks[SideIndex(isBuild)] = &AddRack(*self.equip, CardSide{isBuild}, self);
    }
    AddButtons(self, body);
    return self;
}

}  // namespace tavern
