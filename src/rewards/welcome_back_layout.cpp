/*
 * Lays out the page that greets a returning player with the earnings made meanwhile, and the popup
 * that offers larger shares of them. The page's left button opens that popup and its right one
 * goes straight for the doubled amount; the popup has a card for the gift, a card paid in jade and
 * a plain button below. The builders create the widgets and store pointers in the two components,
 * which fill in the amounts. The page goes under subPages and the choice under popups, so both can
 * be open together.
 */
#include "flow/game_manager.h"
#include "flow/jade_balance.h"
#include "rewards/bonus_popup.h"
#include "rewards/gift_layouts.h"
#include "rewards/welcome_back_popup.h"
#include "services/btn_call_cash_popup.h"
#include "tables/economy_tables.h"
#include "widgets/motions.h"
#include "widgets/popup.h"
#include "widgets/sparkles.h"

namespace tavern {
namespace {

using namespace widgets;

void BuildGreeting(Node& node) {
    Node& sky = GiftSky(node);
    Picture(sky.AddChild("PileLeft").Pin(anchor::bottom, {-165, -2}, {150, 150}), "pile/hotteok_3");
    Picture(sky.AddChild("PileRight").Pin(anchor::bottom, {165, -2}, {150, 150}), "pile/hotteok_2");
    // Pivoted at her feet, so that the pulse stretches her upwards and she stays on the ground.
    Node& velka = sky.AddChild("Velka").Pin(anchor::bottom, {0, 6}, {226, 260}).Pivot(anchor::bottom);
    Picture(velka, "velka/welcome");
    velka.Add<Pulse>(1.03f, 0.9f);
}

void BuildDays(Node& row, WelcomeBackPopup& self) {
    Panel(row, theme::kPaper, theme::kButtonCorner);
    Text(row.AddChild("Name").Pin(anchor::left, {18, 0}, {180, 48}), Tr("Back_Day"),
         {.color = theme::kInk, .align = Align::start, .wrap = true});
    // The columns are measured from the right edge: the new day takes 18 to 138, the arrow 146 to
    // 172 and the old day 182 to 312. Widening one of them means shifting those to its left.
    self.dayBefore = &Text(row.AddChild("Before").Pin(anchor::right, {-182, 0}, {130, 44}), {},
                           {.color = theme::kWood, .align = Align::end});
    // The picture is flipped separately, so that after the row is mirrored the arrow still points
    // from the old day to the new one.
    Picture(row.AddChild("Arrow").Pin(anchor::right, {-146, 0}, {26, 26}), "ui/arrow").flipX =
        IsRightToLeft();
    self.dayAfter = &Text(row.AddChild("After").Pin(anchor::right, {-18, 0}, {120, 44}), {},
                          {.size = theme::kNameSize, .color = theme::kInk});
    MirrorForArabic(row);
}

void BuildPage(Node& host) {
    // There is no close button, since the earnings are paid on the way out and must not be passed
    // over.
    auto popup = Popup(host, "WelcomeBack", {.title = "Back_Title", .height = 820, .closeButton = false});
    auto& self = popup.Add<WelcomeBackPopup>();
    Node& body = popup.body;

    BuildGreeting(body.AddChild("Sky").Top(10, 260));
    Paragraph(body.AddChild("Context").Top(276, 86), Tr("Back_Context"));
    self.timerText = &Text(body.AddChild("Timer").Top(362, 34), {}, {.color = theme::kWood});
    BuildDays(body.AddChild("Days").Top(404, 60), self);
    self.goldLine = GiftLine::On(body.AddChild("Plain").Top(474, 60), Tr("Back_Gold"), false);
    self.bonusLine = GiftLine::On(body.AddChild("Bonus").Top(544, 72), Tr("Back_Ad"), true);

    // Opens the choice without paying, so the page remains underneath until Pay closes both.
    TextButton(FooterSlot(body, "Choose", 0, 2), Tr("Back_BtnGet"), Tone::plain,
               &WelcomeBackPopup::CallBonusPopup);
    TextButton(FooterSlot(body, "Double", 1, 2), Tr("Back_BtnAdGet"), Tone::buy, [&self] { self.OnTouch(); });
}

// What differs between the two cards. The values below are given by position, so the order of
// these fields matters.
struct ChoiceLook {
    const char* name;
    const char* titleKey;
    const char* bonusKey;
    int multiple;
    Color sky;
    // Where each plate of hotteok stands.
    std::vector<Vec2> plates;
};

// Its button is left for the caller to dress.
BonusPopup::Choice BuildChoice(Node& row, Vec2 side, BonusPopup& self, const ChoiceLook& look) {
    Node& card = row.AddChild(look.name).Pin(side, {}, {262, 420});
    Card(card, theme::kPage).bottomColor = look.sky;
    Text(card.AddChild("Title").Top(12, 56, 12, 12), Tr(look.titleKey),
         {.size = theme::kNameSize, .outline = true, .wrap = true});

    // A point without size, 156 below the top of the card. The rays and plates are placed around
    // it, so moving it moves the whole helping.
    Node& imageBg = card.AddChild("Helping").Pin(anchor::top, {0, 156}, {});
    Rays(imageBg.AddChild("Rays").Sized({250, 250}), theme::kLantern.WithAlpha(0.7f));
    for (const Vec2 place : look.plates) {
        // Both cards append to the same list. With the calls in their present order, index 0 is
        // the gift's plate and 1 and 2 are the feast's.
        self.hotteokImages.push_back(&Picture(imageBg.AddChild("Hotteok").At(place).Sized({160, 160})));
    }
    Label& amount = Text(card.AddChild("Amount").Top(244, 44, 12, 12), {},
                         {.size = 32, .color = theme::kLantern, .outline = true});
    // A multiple of 2 is shown as "x2", with its parts put in reading order for right-to-left
    // languages.
    Text(card.AddChild("Multiple").Top(288, 32, 12, 12),
         Tr(look.bonusKey, Tr("DailyF_Hotteok"), InReadingOrder({"x", std::to_string(look.multiple)})),
         {.outline = true});

    Node& button = card.AddChild("Take").Bottom(16, kFooterHeight, 16, 16);
    button.Add<PopIn>();
    return {&imageBg, &amount, &button};
}

void BuildBonusChoice(Node& host) {
    auto popup =
        Popup(host, "BonusPopup", {.title = "RAP_Title", .width = 584, .height = 830, .closeButton = false});
    auto& self = popup.Add<BonusPopup>();
    Node& body = popup.body;

    Paragraph(body.AddChild("Context").Top(8, 84), Tr("Bonus_Context"));
    Node& balance = body.AddChild("Balance").Top(530, 52);
    BuildJadeBalance(balance.AddChild("Jade").Sized({170, 44}));
    // Shares the line with the jade balance and stays hidden until SetBtn is called.
    self.getJade = &BuildBtnCallCashPopup(balance);

    // The cards take 100 to 520 and the balance line begins at 530, which leaves 10 between them.
    Node& row = body.AddChild("Choices").Top(100, 420);
    self.gift = BuildChoice(row, anchor::left, self,
                            {"Gift",
                             "Bonus_AD",
                             "Bonus_AD_Bonus",
                             WelcomeBackPopup::kGiftMultiple,
                             Color::Hex(0xc9577f),
                             {{0, 0}}});
    self.cash = BuildChoice(row, anchor::right, self,
                            {"Feast",
                             "Bonus_Cash",
                             "Bonus_Cash_Bonus",
                             BonusPopup::kCashMultiple,
                             Color::Hex(0x2b8a78),
                             {{-36, -14}, {34, 12}}});
    // Needs both cards in the row, as it exchanges their sides.
    MirrorForArabic(row);
    // Both cards call OnTouch; true stands for the gift and false for the choice paid in jade.
    TextButton(*self.gift.button, Tr("Bonus_BtnFree"), Tone::buy, [&self] { self.OnTouch(true); });
    // The price is read from the table once, while the popup is being built.
    PriceButton(*self.cash.button, {}, "ui/jade", Tone::jade, [&self] {
        self.OnTouch(false);
    }).amount->SetText(std::to_string(BaseData::Get("Bonus_Welcome")));

    // The label beside the hotteok icon is kept, because the plain amount is not known until there
    // are earnings to show.
    Node& plain = body.AddChild("Plain").Pin(anchor::bottom, {0, -16}, {320, 96});
    self.plainAmountT =
        PriceButton(plain, Tr("Bonus_BtnPlain"), "ui/hotteok", Tone::plain, &BonusPopup::OnCancle).amount;
}

}  // namespace

void BuildWelcomeBack(GameManager& hub) {
    BuildPage(*hub.screen.subPages);
    BuildBonusChoice(*hub.screen.popups);
}

}  // namespace tavern
