/*
 * Builds the nodes of the information popup and stores pointers to them in the component, which
 * fills in the row's data when it is enabled. The introduction, the milestone and the figures hang
 * from the top at set offsets, while the strip of upgrades hangs from the bottom. Extra window
 * height therefore opens up between them, where the figures grow.
 */
#include "engine/ui/scroll_view.h"
#include "engine/ui/stack.h"
#include "flow/popup_host.h"
#include "production/information_popup.h"
#include "widgets/motions.h"

namespace tavern {
namespace {

using namespace widgets;

constexpr float kPortraitSide = 136;
constexpr float kLineHeight = 50;

void BuildIntroduction(InformationPopup& self, Node& area) {
    Node& portrait = area.AddChild("Portrait").Pin(anchor::left, {}, {kPortraitSide, kPortraitSide});
    self.portrait = &Picture(portrait);
    portrait.Add<Pulse>(1.03f, 1.2f);
    // The text begins 18 past the portrait, at 136 + 18 = 154.
    self.context = &Paragraph(area.AddChild("Context").Fill({.left = kPortraitSide + 18}), {}, Align::start);
    MirrorForArabic(area);
}

// The bar fills from the left in every language, so its two ends keep their sides.
void BuildMilestone(InformationPopup& self, Node& area) {
    self.lvNowAmount = &Text(area.AddChild("Level").Pin(anchor::topLeft, {4, 0}, {200, 34}), {},
                             {.size = 26, .color = theme::kInk, .align = Align::left});
    self.lvNextAmount = &Text(area.AddChild("NextLevel").Pin(anchor::topRight, {-4, 4}, {200, 30}), {},
                              {.color = theme::kWood, .align = Align::right});
    // The level text takes the top 34 of the 62 high area and the bar the bottom 26, which leaves
    // 2 between them.
    self.gauge = &Bar(area.AddChild("Gauge").Bottom(0, 26));
}

void BuildFigures(InformationPopup& self, Node& area) {
    // With its pivot at the top, the area keeps its place under the milestone and grows downwards.
    self.figures = &area.Pivot(anchor::top);
    // The area takes its height from its lines, and FitWindow adds that height to the window. The
    // three lines of a staff member come to 3 * 50 + 2 * 6 = 162.
    area.Add<Stack>(StackLayout{.gap = 6, .fit = true});
    // The lines are all created at the same place; the stack spreads them out.
    const auto line = [&area](const char* name) -> Node& { return area.AddChild(name).Top(0, kLineHeight); };

    Node& bonus = line("Bonus");
    Node& icon = bonus.AddChild("Icon").Pin(anchor::right, {-96, 0}, {34, 34});
    self.bonusIcon = &Picture(icon);
    self.bonus = NameValueRow(bonus, Tr("Info_Bonus"));
    self.product = NameValueRow(line("Product"));
    self.atk = NameValueRow(line("Power"));
    self.speed = NameValueRow(line("Speed"));
}

void BuildUpgradeStrip(InformationPopup& self, Node& area) {
    Text(area.AddChild("Title").Top(0, 32, 4, 4), Tr("Info_Upgrade"),
         {.color = theme::kWood, .align = Align::start});
    Node& well = area.AddChild("Well").Fill({.top = 34});
    Card(well, theme::kWell, 18);
    // Starts empty: the cells are added when a row first needs them.
    self.upgradeStrip = &well.AddChild("Strip").Fill(theme::kOutline).Add<ScrollView>(Axis::horizontal);
}

}  // namespace

void BuildInformationPopup(Node& host) {
    auto popup = Popup(host, "Information", {});
    auto& self = popup.Add<InformationPopup>();
    self.window = &popup.window;
    self.titleText = &popup.title;
    // The introduction ends at 148, the milestone runs from 152 to 214 and the figures begin at
    // 226, so a taller section means moving those below it.
    BuildIntroduction(self, popup.body.AddChild("Introduction").Top(4, kPortraitSide + 8));
    BuildMilestone(self, popup.body.AddChild("Milestone").Top(152, 62));
    BuildFigures(self, popup.body.AddChild("Figures").Top(226, kLineHeight));
    // Raised by the footer's height, so that the strip stays above the two buttons.
    BuildUpgradeStrip(self, popup.body.AddChild("Upgrades").Bottom(kFooterHeight + 16, 170));
    TextButton(FooterSlot(popup.body, "Detail", 1, 2), Tr("Info_Detail"), Tone::buy,
               [&self] { self.OnDetail(); });
    // The row opened this page through SubPageHandler, so it closes there, while the detail list
    // belongs to PopupHandler.
    TextButton(FooterSlot(popup.body, "Done", 0, 2), Tr("Btn_Close"), Tone::plain,
               [] { SubPageHandler::instance->ClosePopup(); });
}

}  // namespace tavern
