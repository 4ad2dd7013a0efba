/*
 * Builds the pond page: a hidden node that fills the screen, a head with two gauges, and a foot
 * with the row of axes and three buttons. BuildDailyGame puts the page component and its escrow on
 * that node first, then passes the page to the builders, which store pointers in it and route taps
 * back to it. The page's methods use those pointers without checking them, so the building has to
 * be complete before the page is first shown.
 */
#include "defence/ingame_camera_cont.h"
#include "flow/game_manager.h"
#include "flow/layouts.h"
#include "flow/popup_host.h"
#include "flow/safe_area.h"
#include "rewards/daily_layouts.h"
#include "rewards/daily_reward_popup.h"
#include "rewards/daily_stock.h"
#include "state/pond_haul.h"
#include "widgets/motions.h"
#include "widgets/phrases.h"

namespace tavern {
namespace {

using namespace widgets;

constexpr float kPageWidth = 640;
constexpr Color kPlate = theme::kBar.WithAlpha(0.78f);
constexpr Color kSilver = Color::Hex(0xa9c4ee);
// The row has a fixed number of slots; a separate label beside it is kept for what does not fit.
constexpr int kTicketSlots = 5;
constexpr float kTicketPitch = 60;

AxeGauge& BuildGauge(Node& node, DailyRewardPopup& page, bool isGold) {
    auto& self = node.Add<AxeGauge>(isGold);
    const Color metal = isGold ? theme::kAmber : kSilver;
    Panel(node, kPlate).SetOutline(theme::kOutline, metal);
    // The whole plate takes the tap, whether or not the gauge is full. GetReward does the checking
    // and answers a gauge short of its goal with a notice.
    Tappable(node, [&page, isGold] { page.GetReward(isGold); });

    Node& emblem = node.AddChild("Emblem").Box(8, 6, 84, 84);
    Node& ring = emblem.AddChild("Ring").Fill();
    Picture(ring, "pond/ring");
    ring.Add<SpinEffect>(isGold ? 6.0f : 8.0f);
    self.icon = &emblem.AddChild("Axe").Sized({108, 108});
    Picture(*self.icon, DailyPrizeIcon(isGold ? RewardType::goldAxe : RewardType::silverAxe));

    self.bar = &Bar(node.AddChild("Bar").Box(98, 54, 188, 30), metal);
    Node& jade = node.AddChild("Jade").Box(126, 14, 132, 36);
    // The jade amount is read once, while the page is being built.
    Pill(jade, "ui/jade", theme::kRow).amount->SetText(GainText(ToText(self.Jade())));
    jade.Add<Bob>(4.0f, 0.75f);
    MirrorForArabic(node);
    self.fullDot = &RedDot(node);
    return self;
}

void BuildHead(Node& head, DailyRewardPopup& page) {
    head.Add<PositonAutoSwitcher>(IngameCameraCont::changedSafe, false);
    Text(head.AddChild("Title").Top(14, 50, 84, 84), Tr("Daily_Title"),
         {.size = 38, .color = theme::kLantern, .outline = true});
    Text(head.AddChild("Context").Top(66, 52, 24, 24), Tr("Daily_Context"), {.outline = true, .wrap = true});
    IconButton(head.AddChild("Manual").Pin(anchor::topRight, {-16, 12}, {56, 56}), "ui/question",
               [&page] { page.OnManual(); });
    // The two gauges share the 640 wide head: silver covers 14 to 314 and gold 326 to 626, which
    // leaves 14 at either edge and 12 between them.
    page.silverGauge = &BuildGauge(head.AddChild("Silver").Box(14, 124, 300, 96), page, false);
    page.goldGauge = &BuildGauge(head.AddChild("Gold").Box(326, 124, 300, 96), page, true);
    MirrorForArabic(head);
}

TicketRow& BuildTickets(Node& node) {
    auto& self = node.Add<TicketRow>();
    Panel(node, kPlate, Shape::kRound);
    for (int i = 0; i < kTicketSlots; ++i) {
        Node& slot = node.AddChild("Slot").Pin(anchor::left, {10 + i * kTicketPitch, 0}, {52, 52});
        Panel(slot, theme::kRow, Shape::kRound);
        Node& ticket = slot.AddChild("Ticket").Fill();
        Panel(ticket, theme::kPaper, Shape::kRound);
        Picture(ticket.AddChild("Axe").Fill(2), DailyPrizeIcon(RewardType::ticketAxe));
        // The row keeps the inner ticket and not the slot, so an empty slot stays visible when its
        // ticket is hidden. The order in the list is the order of the slots.
        self.tickets.push_back(&ticket);
    }
    self.overflow = &Text(node.AddChild("More").Pin(anchor::right, {84, 0}, {80, 40}), {},
                          {.size = 30, .color = theme::kLantern, .outline = true});
    MirrorForArabic(node);
    return self;
}

// A button that pops in each time it is shown.
Node& PoppingButton(Node& node, std::string_view key, Tone tone, OnClick onClick) {
    // The outer node carries the entrance and is what the page switches on and off, while the real
    // button just fills it. It starts hidden because SetBtn decides which buttons are shown.
    node.Hidden().Add<PopIn>(0.0f, 0.3f);
    TextButton(node.AddChild("Button").Fill(), Tr(key), tone, std::move(onClick));
    return node;
}

void BuildFoot(Node& foot, DailyRewardPopup& page) {
    foot.Add<PositonAutoSwitcher>(IngameCameraCont::changedSafe, true);
    // Five slots at a pitch of 60 plus 12 make a plate 312 wide. The last slot runs from 250 to
    // 302, so the margin of 10 is the same at both ends.
    page.ticketRow =
        &BuildTickets(foot.AddChild("Tickets").Pin(anchor::top, {}, {kTicketSlots * kTicketPitch + 12, 64}));
    page.closeBtn = &PoppingButton(foot.AddChild("Close").Box(14, 84, 144, 72), "Btn_Close", Tone::plain,
                                   [] { SubPageHandler::instance->ClosePopup(); });
    page.throwBtn = &PoppingButton(foot.AddChild("Throw").Box(172, 76, 296, 88), "Daily_Btn_Throw", Tone::buy,
                                   [&page] { page.OnTouch(); });
    // The dot sits on the throw button's outer node and so hides with it. Renewal lights it while
    // there are axes left to throw.
    page.throwNoti = &RedDot(*page.throwBtn);
    page.skipBtn = &PoppingButton(foot.AddChild("Skip").Box(482, 84, 144, 72), "Dialog_Skip", Tone::plain,
                                  [&page] { page.OnSkip(); });
    MirrorForArabic(foot);
}

}  // namespace

void BuildDailyGame(GameManager& hub) {
    Node& node = hub.screen.subPages->AddChild("DaliyReward").Hidden().Fill();
    node.Add<FadeIn>();
    auto& page = node.Add<DailyRewardPopup>();
    // OnTouch writes the haul of a throw here and Credit empties it, both without a null check, so
    // the page needs its escrow before the first throw.
    page.escrow = &node.Add<PondEscrow>();
    BuildPondScene(page);
    BuildHead(node.AddChild("Head").Pin(anchor::top, {}, {kPageWidth, 220}), page);
    BuildFoot(node.AddChild("Foot").Pin(anchor::bottom, {}, {kPageWidth, 180}), page);
    BuildDailyPopups(*hub.screen.popups, page);
}

}  // namespace tavern
