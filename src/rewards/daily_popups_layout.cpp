/*
 * Lays out the pond's three popups and connects them to their components. Each builder makes a
 * frame under a name, adds the component, and stores pointers to the parts that change later.
 * Other code opens the popups by those names. Counts and reset times are read while building,
 * whereas the prize shown in the buff popup is filled in each time it opens.
 */
#include "flow/game_manager.h"
#include "flow/popup_host.h"
#include "rewards/daily_layouts.h"
#include "rewards/daily_popups.h"
#include "rewards/daily_prize.h"
#include "tables/economy_tables.h"
#include "widgets/motions.h"
#include "widgets/sparkles.h"

namespace tavern {
namespace {

using namespace widgets;

void Close() {
    PopupHandler::instance->ClosePopup();
}

void SpiritPicture(Node& body, const char* sprite) {
    // The picture starts 26 above the body and is 230 high, so it ends at 204, about where the
    // text below it begins.
    Node& place = body.AddChild("Spirit").Pin(anchor::top, {0, -26}, {230, 230});
    Rays(place.AddChild("Rays").Fill({20, 36, 20, 4}), theme::kLantern);
    Node& figure = place.AddChild("Figure").Fill();
    Picture(figure, sprite);
    figure.Add<Bob>(4.0f);
}

void AddBonusRow(Node& body, DailyRewardRewardsPopup& self, RewardType type, const char* key, int count) {
    // The place follows from the rows already added: 290, then 370, then 450. Rows are 72 high,
    // which leaves a gap of 8.
    const float y = 290 + 80 * static_cast<float>(self.rows.size());
    // The outer node holds the place and the inner one fills it, resting at 0. The popup slides
    // the inner node from an offset back to 0, so it needs no knowledge of where the row stands.
    Node& row = body.AddChild(key).Top(y, 72).AddChild("Row").Fill();
    Panel(row, theme::kPaper, 14);
    Picture(row.AddChild("Icon").Pin(anchor::left, {10, 0}, {64, 64}), DailyPrizeIcon(type));
    Text(row.AddChild("Name").Fill({86, 4, 110, 4}), Tr(key),
         {.size = theme::kNameSize, .color = theme::kInk, .align = Align::start, .wrap = true});
    // Axes to throw are topped up to their count; the others are added.
    Text(row.AddChild("Count").Pin(anchor::right, {-20, 0}, {84, 44}),
         InReadingOrder({type == RewardType::ticketAxe ? "" : "+", std::to_string(count)}),
         {.size = 32, .color = theme::kRose, .align = Align::end});
    MirrorForArabic(row);
    self.rows.push_back(&row);
}

void BuildDayBonus(Node& host, DailyRewardPopup& page) {
    // The component plays its own entrance on the window, so the frame's is turned off. There is
    // no close button because the page waits for OnTouch, which the Get button calls, before it
    // shows its own buttons.
    PopupFrame popup = Popup(host, "DailyBonus",
                             {.title = "DailyR_Title", .height = 724, .closeButton = false, .popsIn = false});
    auto& self = popup.Add<DailyRewardRewardsPopup>();
    self.page = &page;
    self.panel = &popup.window;
    SpiritPicture(popup.body, "spirit/rise_both");
    Paragraph(popup.body.AddChild("Context").Top(202, 82),
              Tr("DailyR_Context", GameManager::instance->GetResetTimeStirng()));
    // The order of these calls sets the rows from top to bottom, the order in which they appear,
    // and the number of the sound that goes with them.
    AddBonusRow(popup.body, self, RewardType::goldAxe, "DailyR_Gold", BaseData::Get("Daily_Get_Gold"));
    AddBonusRow(popup.body, self, RewardType::silverAxe, "DailyR_Silver", BaseData::Get("Daily_Get_Silver"));
    // GrantDayBonus sets the axes from the same function, so the row shows what is really given,
    // purchased extras included.
    AddBonusRow(popup.body, self, RewardType::ticketAxe, "DailyR_Ticket", DailyTicketAllowance());
    // The popup scales the slot, and the button inside it comes along.
    self.btn = &FooterSlot(popup.body, "Get");
    TextButton(self.btn->AddChild("Button").Fill(), Tr("Rs_BtnGet"), Tone::buy, [&self] { self.OnTouch(); });
}

void BuildManual(Node& host) {
    PopupFrame popup = Popup(host, "DailyManual", {.title = "Daily_Manual_Title", .height = 760});
    popup.Add<DailyManual>();
    SpiritPicture(popup.body, "spirit/rise_gold");
    // The bottom inset keeps the text clear of the footer button.
    Paragraph(popup.body.AddChild("Context").Fill({8, 206, 8, kFooterHeight + theme::kGap}),
              Tr("Daily_Manual_Context", GameManager::instance->GetResetTimeStirng()), Align::start);
    TextButton(FooterSlot(popup.body, "Confirm"), Tr("Btn_Confirm"), Tone::buy, Close);
}

// Builds one of the two offers and returns its amount label, empty until the popup opens. `isAD`
// picks the wording, colours and rays, and is passed on to OnTouch, where it decides between the
// gift and the plain buff.
Label& BuildBuffOption(Node& card, DailyBuffPopup& self, bool isAD) {
    Card(card, isAD ? Color::Hex(0xd5f3e3) : theme::kPaper);
    Text(card.AddChild("Name").Top(10, 32, 12, 12), Tr(isAD ? "DailyF_Gift" : "DailyF_Context2"),
         {.color = theme::kInk});
    Node& prize = card.AddChild("Prize").Pin(anchor::top, {0, 46}, {88, 88});
    if (isAD) Rays(prize.AddChild("Rays").Fill(-22), theme::kWhite);
    // This list also holds the icon in the popup's head. The order does not matter, since OnEnable
    // gives them the same sprite.
    self.icons.push_back(&Picture(prize.AddChild("Icon").Fill()));
    TextButton(card.AddChild("Get").Bottom(14, 68, 14, 14), Tr(isAD ? "DailyF_GetAD" : "DailyF_Get"),
               isAD ? Tone::jade : Tone::buy, [&self, isAD] { self.OnTouch(isAD); });
    return Text(card.AddChild("Amount").Top(136, 38, 12, 12), {}, {.size = 30, .color = theme::kRose});
}

void BuildPowders(Node& panel, DailyBuffPopup& self) {
    constexpr float kPitch = 58;
    const int count = DailyBuffAllowance();
    // For 3 buffs the panel is 186 wide: the last slot runs from 126 to 176, leaving 10 at the end
    // as at the start.
    self.powderPanel = &panel.Pin(anchor::top, {0, 174}, {count * kPitch + 12, 62});
    Panel(panel, theme::kWell, Shape::kRound);
    for (int i = 0; i < count; ++i) {
        Node& slot = panel.AddChild("Slot").Pin(anchor::left, {10 + i * kPitch, 0}, {50, 50});
        // The slot has its own backing, which stays when OnEnable makes the powder in it
        // transparent.
        Panel(slot, theme::kBar, Shape::kRound);
        self.powders.push_back(&Picture(slot.AddChild("Powder").Fill(2), "pond/powder"));
    }
    MirrorForArabic(panel);
}

void BuildBuff(Node& host) {
    // CallBuffPopup opens this popup by exactly this name, so the spelling has to stay the same in
    // both places.
    PopupFrame popup =
        Popup(host, "DiailyBuff", {.title = "DailyF_Title", .height = 712, .closeButton = false});
    auto& self = popup.Add<DailyBuffPopup>();
    Node& head = popup.body.AddChild("Prize").Top(6, 96, 70, 70);
    Panel(head, theme::kPaper);
    self.icons.push_back(&Picture(head.AddChild("Icon").Pin(anchor::left, {14, 0}, {84, 84})));
    self.rewardName = &Text(head.AddChild("Name").Top(12, 32, 114, 12), {},
                            {.size = theme::kNameSize, .color = theme::kInk, .align = Align::start});
    self.amount = &Text(head.AddChild("Amount").Top(46, 38, 114, 12), {},
                        {.size = 30, .color = theme::kRose, .align = Align::start});
    MirrorForArabic(head);
    Paragraph(popup.body.AddChild("Context").Top(108, 60), Tr("DailyF_Context"));
    BuildPowders(popup.body.AddChild("Powders"), self);

    Node& options = popup.body.AddChild("Options").Top(250, 264);
    self.freeAmount =
        &BuildBuffOption(options.AddChild("Free").Pin(anchor::left, {}, {254, 264}), self, false);
    self.offerAmount =
        &BuildBuffOption(options.AddChild("Gift").Pin(anchor::right, {}, {254, 264}), self, true);
    MirrorForArabic(options);
    TextButton(FooterSlot(popup.body, "Close"), Tr("Btn_Cancle"), Tone::plain, Close);
}

}  // namespace

void BuildDailyPopups(Node& host, DailyRewardPopup& page) {
    BuildDayBonus(host, page);
    BuildManual(host);
    BuildBuff(host);
}

}  // namespace tavern
