/*
 * Builds the nodes of the enhancement page and of its cards, and leaves pointers to the changing
 * parts in BeefUp and BeefUpList. BuildBeefUp makes the hidden page with its head, figures, tabs
 * and shelves. BeefUp::Awake later calls BuildBeefUpCard for each table row and puts the cards
 * into those shelves. The scroll views and gold icons must therefore be set before Awake runs.
 * Most texts and pictures that depend on the player's progress stay empty here and are filled by
 * the components.
 */
#include "engine/ui/scroll_view.h"
#include "flow/main_screen.h"
#include "production/beef_up.h"
#include "production/beef_up_list.h"
#include "state/data_manager.h"
#include "tables/economy_tables.h"
#include "widgets/motions.h"
#include "widgets/popup.h"
#include "widgets/readouts.h"

namespace tavern {
namespace {

// Just below the tabs, which start at 155 and are 64 high, so end at 219. The figures above them
// run from 72 to 144.
constexpr float kCardsTop = 222;

// One of `count` equal boxes across the sheet.
Node& Column(Node& line, const char* name, int index, int count) {
    Node& node = line.AddChild(name).Fill({theme::kGap / 2, 0, theme::kGap / 2, 0});
    // Box 1 of 3 spans 1/3 to 2/3 of the line. Half a gap on either side of a box leaves a whole
    // gap between neighbours; the cast keeps the division from being cut to 0.
    node.anchorMin.x = static_cast<float>(index) / count;
    node.anchorMax.x = static_cast<float>(index + 1) / count;
    return node;
}

widgets::IconAmount Figure(Node& node, std::string_view nameKey, Sprite icon, Color color) {
    widgets::Panel(node, theme::kWell, 16);
    widgets::Text(node.AddChild("Name").Top(4, 26, 8, 8), Tr(nameKey), {.size = 17, .color = theme::kMuted});
    return widgets::IconAndAmount(node.AddChild("Value").Bottom(6, 36, 8, 8), std::move(icon),
                                  {.size = 24, .color = color});
}

void BuildFigures(BeefUp& self) {
    Node& line = self.sheet->AddChild("Figures").Top(72, 72, theme::kGap / 2, theme::kGap / 2);
    self.gradeAmount = Figure(Column(line, "Grade", 0, 3), "Info_Jumak", "ui/star", theme::kLantern).amount;
    // The icon has no sprite yet: BeefUp::SetIcon gives it one through goldIcons.
    const auto income = Figure(Column(line, "Income", 1, 3), "Info_Product", {}, theme::kIncome);
    self.gold.amount = income.amount;
    self.goldIcons.push_back(income.icon);
    self.build.amount = Figure(Column(line, "Power", 2, 3), "Info_Atk", "ui/power", theme::kAmber).amount;
    widgets::MirrorForArabic(line);
}

void BuildSet(BeefUp& self, Node& tabs, bool isBuild) {
    BeefUp::Set& set = isBuild ? self.build : self.gold;
    // isBuild doubles as the column's index: false is 0, true is 1.
    Node& tab = Column(tabs, isBuild ? "Looks" : "Hotteok", isBuild, 2);
    // The tone is provisional, as SelectTab sets both tabs each time the page opens.
    set.tab =
        &widgets::BlankButton(tab, widgets::Tone::selected, [&self, isBuild] { self.SelectTab(isBuild); });
    // Both tabs start with this icon; the gold tab's is replaced once BuildBeefUp has added it to
    // goldIcons.
    const auto caption = widgets::IconAndAmount(set.tab->face->AddChild("Caption").Fill({10, 4, 10, 0}),
                                                "ui/tab_build", {.size = 23, .outline = true});
    caption.amount->SetText(Tr(isBuild ? "BeefUp_Atk" : "BeefUp_Gold"));
    set.tab->icon = caption.icon;
    DataManager::BindBadge(isBuild ? Badge::upgradeBuild : Badge::upgradeGold, widgets::RedDot(tab));
    // The shelves of both sets lie in the same place, and SelectTab leaves one of their rows
    // active.
    Node& shelf = self.sheet->AddChild("Shelf").Fill({.top = kCardsTop});
    // The corner pivot goes with BeefUp::FitCards, which scales this row and narrows its far
    // anchor to match.
    set.scroll = &shelf.AddChild("Cards").Fill().Pivot(anchor::topLeft).Add<ScrollView>(Axis::horizontal);
}

}  // namespace

void BuildBeefUp(MainScreen& screen) {
    Node& node = screen.mainPages->AddChild("BeefUp").Hidden().Fill();
    auto& self = node.Add<BeefUp>();
    self.panel = screen.panel;
    widgets::BlockTouches(node);

    self.sheet = &node.AddChild("Sheet").Fill();
    widgets::Panel(*self.sheet, theme::kPage, 0);
    // The negative insets let the head reach past both sides of the sheet by kCorner.
    Node& head = self.sheet->AddChild("Head").Top(0, 62, -theme::kCorner, -theme::kCorner);
    widgets::Card(head, Color::Hex(0x46538a), 0).bottomColor = Color::Hex(0x353f6e);
    widgets::Text(head.AddChild("Title").Fill({100, 0, 100, 0}), Tr("BeefUp_Title"),
                  {.size = theme::kTitleSize, .color = theme::kCream, .outline = true});
    // The owner is looked up at the press, so the page need not know it while it is being built.
    widgets::CloseButton(*self.sheet, [&node] {
        node.GetInParents<widgets::PopupOwner>()->ClosePopup();
    }).position += {-4, -5};

    BuildFigures(self);
    Node& tabs = self.sheet->AddChild("Sets").Top(155, 64, theme::kGap / 2, theme::kGap / 2);
    BuildSet(self, tabs, false);
    BuildSet(self, tabs, true);
    widgets::MirrorForArabic(tabs);
    // Has to follow BuildSet for the gold set, which creates the tab and its icon.
    self.goldIcons.push_back(self.gold.tab->icon);
}

// Lays out the fixed parts of a card; BeefUpList::SetBtn fills in the rest. The card keeps a
// reference to the row, so the row must outlive it. Of the 418 units of height the window takes 9
// to 161, the name 170 to 260, the effect 272 to 316 and the button 330 to 406.
BeefUpList& BuildBeefUpCard(Node& node, const BeefUpData& row) {
    auto& self = node.Add<BeefUpList>(row);
    widgets::Card(node, theme::kRow);
    Node& window = node.AddChild("Window").Top(9, 152, 9, 9);
    // The scenery's pictures bring their own sky; a hotteok floats on a glow.
    if (!row.isBuild) {
        widgets::Card(window, Color::Hex(0x6a5aa8), 14).bottomColor = Color::Hex(0xf0b36b);
        widgets::Picture(window.AddChild("Glow").Fill(), "fx/glow").color = theme::kCream.WithAlpha(0.5f);
    }
    self.icon = &widgets::Picture(window.AddChild("Picture").Fill());
    self.ownedMark = &node.AddChild("Owned").Pin(anchor::topRight, {-12, 12}, {36, 36});
    widgets::Picture(*self.ownedMark, "ui/check");
    self.ownedMark->Add<PopIn>(0);

    self.titleName =
        &widgets::Text(node.AddChild("Name").Top(170, 90, 10, 10), {}, {.size = 22, .wrap = true});
    Node& effect = node.AddChild("Effect").Top(272, 44, 12, 12);
    widgets::Panel(effect, theme::kBar, Shape::kRound);
    self.effectText = widgets::IconAndAmount(effect.AddChild("Bonus").Fill({8, 0, 8, 0}),
                                             row.isBuild ? "ui/power" : "ui/hotteok",
                                             {.color = row.isBuild ? theme::kAmber : theme::kIncome})
                          .amount;

    self.button = &widgets::PriceButton(node.AddChild("Buy").Bottom(12, 76, 9, 9), {}, {}, widgets::Tone::buy,
                                        [&self] { self.OnTouch(); });
    // The node around the amount, so that SetBtn can hide the price as a whole and show the
    // caption on the same face.
    self.price = self.button->amount->node().parent();
    self.button->caption = &widgets::Text(self.button->face->AddChild("Caption").Fill({8, 4, 8, 0}), {},
                                          {.size = 22, .outline = true, .wrap = true});
    return self;
}

}  // namespace tavern
