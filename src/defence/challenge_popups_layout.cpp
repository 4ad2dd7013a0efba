/*
 * Builds the popups of the challenge: the ticket bonus, the manual, the defeat screen, the upgrade
 * page and the info popup. Each builder makes the frame, adds the component that runs it and hands
 * that component the nodes it will change; texts that stay the same are filled in at once. Closing
 * goes through PopupHandler, except on the defeat screen, whose button calls
 * HurdleDefeat::OnTouch. Nothing is opened here, so the names given to the frames are what other
 * code opens them by, such as "HurdleManual" and "HurdleUpgrade" on the challenge page.
 */
#include "defence/challenge_layouts.h"
#include "defence/hurdle_popups.h"
#include "defence/hurdle_upgrade_list.h"
#include "flow/game_manager.h"
#include "flow/jade_balance.h"
#include "flow/popup_host.h"
#include "state/data_manager.h"
#include "widgets/motions.h"
#include "widgets/sparkles.h"

namespace tavern {
namespace {

using namespace widgets;

void ClosePopup() {
    PopupHandler::instance->ClosePopup();
}

// Takes the whole hub rather than a host node, because the text also needs the reset time from it.
void BuildBonus(GameManager& hub) {
    PopupFrame popup = Popup(*hub.screen.popups, "HurdleBonus",
                             {.title = "DailyR_Title", .height = 540, .closeButton = false, .popsIn = false});
    auto& self = popup.Add<HurdleBonus>();
    Node& body = popup.body;
    self.page = &popup.window;

    Node& prize = body.AddChild("Prize").Top(0, 190);
    Rays(prize.AddChild("Glow").Sized({220, 220}), theme::kLantern);
    // `place` runs -1, 0, 1, which centres three bundles: x is -118, 0 and 118, the outer two sit
    // 18 units lower, and the tilt is -14, 0 and 14. It steps on in the rotation line, so any
    // other use of it has to come before that.
    for (int place = -1; Node * &bundle : self.bundles) {
        bundle = &prize.AddChild("Bundle").At({place * 118.0f, 0});
        Node& ticket = bundle->AddChild("Ticket").At({0, place == 0 ? -4.0f : 14.0f}).Sized({136, 136});
        ticket.rotation = 14.0f * place++;
        Picture(ticket, "ui/ticket");
    }
    // The same sum that gives the challenge page its number of ticket slots; the two have to
    // agree.
    const int count = DataManager::instance->hTicketMax + HurdleBonus::kExtraTickets;
    NameValueRow(body.AddChild("Count").Top(196, 50), Tr("Hurdle_Ticket"))
        .value->SetText(std::to_string(count));
    Paragraph(body.AddChild("Context").Top(254, 92), Tr("DailyR_Context", hub.GetResetTimeStirng()));
    self.btn = &FooterSlot(body, "Get");
    // The click only closes the popup; no ticket is handed out by this callback.
    TextButton(*self.btn, Tr("Rs_BtnGet"), Tone::buy, ClosePopup);
}

void BuildManual(Node& host) {
    PopupFrame popup = Popup(host, "HurdleManual", {.title = "Hurdle_M_Title", .height = 860});
    Node& body = popup.body;
    Picture(body.AddChild("Banner").Top(6, 220), "challenge/banner");
    // The text is left empty for HurdleManual to fill. It begins 10 units under the banner, which
    // ends at 226, and stops 10 above the footer.
    popup.Add<HurdleManual>().manualContext =
        &Paragraph(body.AddChild("Context").Fill({6, 236, 6, kFooterHeight + 10}), {}, Align::start);
    TextButton(FooterSlot(body, "Confirm"), Tr("Btn_Confirm"), Tone::plain, ClosePopup);
}

// The icon ends at 56 and the text starts at 66. Callers give the line a height of 62, which
// leaves 7 units above and below the icon.
void BuildTip(Node& line, const char* icon, const char* key) {
    Panel(line, theme::kPaper, 12);
    Picture(line.AddChild("Icon").Pin(anchor::left, {8, 0}, {48, 48}), icon);
    Paragraph(line.AddChild("Text").Fill({66, 2, 10, 2}), Tr(key), Align::start).size = 19;
    MirrorForArabic(line);
}

void BuildDefeat(Node& host) {
    PopupFrame popup = Popup(host, "HurdleDefeat",
                             {.title = "Hurdle_Fail", .height = 800, .closeButton = false, .popsIn = false});
    popup.Add<HurdleDefeat>().window = &popup.window;
    Node& body = popup.body;

    Picture(body.AddChild("Velka").Pin(anchor::top, {-140, -8}, {220, 253}), "velka/sad");
    Node& zeze = body.AddChild("Zeze").Pin(anchor::top, {140, -8}, {220, 253});
    // Flipped so that the picture faces the other way, toward Velka on the left.
    Picture(zeze, "zeze/taunt").flipX = true;
    zeze.Add<Bob>(5.0f, 0.35f);

    Node& refund = body.AddChild("Refund").Top(248, 92);
    Node& ticket = refund.AddChild("Ticket").Pin(anchor::right, {}, {132, 60});
    // The right margin of 144 is the ticket's 132 and a gap of 12.
    Paragraph(refund.AddChild("Context").Fill({4, 0, 144, 0}), Tr("Hurdle_F_Context"), Align::start);
    MirrorForArabic(refund);
    Panel(ticket, theme::kWell, Shape::kRound);
    // The amount is fixed text. It has to match what is really given back, which is not decided
    // here.
    IconAndAmount(ticket.AddChild("Count").Fill(6), "ui/ticket", {.size = 30})
        .amount->SetText(InReadingOrder({"+", " ", "1"}));

    Text(body.AddChild("Advice").Top(348, 38), Tr("Hurdle_F_Context2"),
         {.size = theme::kNameSize, .color = theme::kRose});
    BuildTip(body.AddChild("Cards").Top(392, 62), "ui/cards", "Hurdle_F_Gatcha");
    BuildTip(body.AddChild("Rebirth").Top(462, 62), "ui/lotus", "Hurdle_F_Rebirth");
    BuildTip(body.AddChild("Days").Top(532, 62), "ui/power", "Hurdle_F_Stage");
    TextButton(FooterSlot(body, "Close"), Tr("Btn_Close"), Tone::plain, HurdleDefeat::OnTouch);
}

void BuildUpgradeHeader(HurdleUpgrade& self, Node& header) {
    Card(header, Color::Hex(0x2a2a66)).bottomColor = Color::Hex(0x5a3f8f);
    Node& view = header.AddChild("View").Pin(anchor::left, {6, 0}, {250, header.Size().y - 6});
    Node& context = header.AddChild("Context").Fill({262, 8, 14, 8});
    // Comes after the view and the text are placed but before the scene is built, so the tavern
    // and the wall are not yet there to be mirrored.
    MirrorForArabic(header);
    view.clips = true;
    self.jumak = &view.AddChild("Tavern").Fill();
    Picture(self.jumak->AddChild("Picture").Pin(anchor::bottomLeft, {0, 16}, {200, 160}), "scenery/Jumak_03");
    self.wall = &view.AddChild("Wall").Fill();
    // Both halves get the same box, so the two pictures must line up as drawn. They share the
    // parent `wall`, and moving that moves them together.
    for (const char* half : {"scenery/Wall_03", "scenery/Wall_03F"}) {
        Picture(self.wall->AddChild("Half").Pin(anchor::bottomRight, {0, 44}, {76, 160}), half);
    }
    Text(context, Tr("Hurdle_U_Context"), {.size = 20, .color = theme::kCream, .wrap = true});
}

// Everything the row shows hangs on `listName`, which the component must have set by the time Add
// returns. A name "X" needs the picture "icon/X" and the texts "Hurdle_U_X" and "Hurdle_U_XC". The
// currency is asked for once, here, so a row keeps its icon and tone.
HurdleUpgradeList& BuildUpgradeRow(Node& node, int index) {
    auto& self = node.Add<HurdleUpgradeList>(index);
    node.name = self.listName;
    const std::string key = "Hurdle_U_" + self.listName;
    self.row = LevelRow::On(node, {.icon = "icon/" + self.listName,
                                   .name = Tr(key),
                                   .description = Tr(key + "C"),
                                   .caption = Tr("Guardian_Buy2"),
                                   .currency = self.IsGold() ? "ui/hotteok" : "ui/jade",
                                   .tone = self.IsGold() ? Tone::buy : Tone::jade,
                                   .onBuy = [&self] { self.OnUpgrade(); },
                                   .onInfo = [&self] { self.OnInfo(); }});
    return self;
}

void BuildUpgrades(Node& host) {
    // The header ends at 170 and the two balances at 224, which leaves 12 units above the first
    // row.
    constexpr float kRowsTop = 236;
    PopupFrame popup = Page(host, "HurdleUpgrade", "Hurdle_Upgrade");
    auto& self = popup.Add<HurdleUpgrade>();
    Node& body = popup.body;
    BuildUpgradeHeader(self, body.AddChild("Header").Top(6, 164));
    self.gold = Pill(body.AddChild("Hotteok").Pin(anchor::top, {-92, 182}, {230, 42}), "ui/hotteok");
    BuildJadeBalance(body.AddChild("Jade").Pin(anchor::top, {124, 182}, {166, 42}));
    for (int index = 0; index < HurdleUpgradeList::kindCount; ++index) {
        const float y = kRowsTop + index * (LevelRow::kHeight + theme::kGap);
        // Rows are stored in index order, so a position in `rows` is also the kind of upgrade.
        self.rows.push_back(&BuildUpgradeRow(body.AddChild("Row").Top(y, LevelRow::kHeight), index));
    }
}

}  // namespace

void BuildHurdlePopups(GameManager& hub) {
    BuildBonus(hub);
    BuildManual(*hub.screen.popups);
    BuildDefeat(*hub.screen.popups);
    BuildUpgrades(*hub.screen.popups);
    // Goes to the endPopups layer, unlike the others, and its component receives the finished
    // popup instead of single nodes.
    const RangePopup info = RangePopup::On(*hub.screen.endPopups, "HurdleInfo");
    info.node->Add<HurdleInfo>(info);
}

}  // namespace tavern
