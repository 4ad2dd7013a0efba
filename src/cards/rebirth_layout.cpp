/*
 * Builds the node trees of the rebirth tab, the offer page, the confirmation and the details
 * popup. The main builders add a component to a node, make labels and buttons under it, and store
 * pointers to them in the component's public fields, which its own methods later fill and switch.
 * Buttons call back into that component through lambdas that hold a reference to it. BuildRebirth
 * is the entry, and its order matters because the offer page borrows the red dot that the tab
 * makes.
 */
#include "cards/rebirth_count_popup.h"
#include "cards/rebirth_fx.h"
#include "cards/rebirth_info.h"
#include "cards/rebirth_popup.h"
#include "cards/rebirth_scenery.h"
#include "cards/rebirth_state.h"
#include "cards/rebirth_terms.h"
#include "cards/rebirth_upgrade.h"
#include "flow/game_manager.h"
#include "flow/layouts.h"
#include "tables/economy_tables.h"
#include "widgets/lists.h"
#include "widgets/motions.h"
#include "widgets/sparkles.h"

namespace tavern {
namespace {

using namespace widgets;

constexpr float kHeaderHeight = 240;
// The calm part of the header's picture.
constexpr float kHeaderTextWidth = 320;

// The guide and the two day lines take the same place, 98 to 154 from the top.
// RebirthState::OnEnable shows one and hides the other, so both pointers have to be set.
void BuildDays(RebirthState& self, Node& column) {
    constexpr float kTop = 98, kHeight = 56, kSide = 12;
    self.rebirthGuide = &column.AddChild("Guide").Top(kTop, kHeight, kSide, kSide);
    Text(*self.rebirthGuide, Tr("R_Guide"),
         {.size = theme::kSmallSize, .color = theme::kCream, .align = Align::start, .wrap = true});

    Node& info = column.AddChild("Days").Top(kTop, kHeight, kSide, kSide);
    self.rebirthInfo = &info;
    // Makes one line of caption and value. The value starts empty and its label is returned, as
    // RebirthState writes the day into it later. Two lines of 27 take 54 of the 56 available.
    const auto day = [&info](const char* name, float y, const char* key, Color color) {
        Node& line = info.AddChild(name).Top(y, 27);
        Node& caption = line.AddChild("Name").Fill({.right = 130});
        Node& value = line.AddChild("Day").Pin(anchor::right, {}, {126, 27});
        MirrorForArabic(line);
        Text(caption, Tr(key), {.size = theme::kSmallSize, .color = theme::kMuted, .align = Align::start});
        return &Text(value, {}, {.size = 20, .color = color, .align = Align::end});
    };
    self.currentDayText = day("Current", 0, "R_Current", theme::kWhite);
    self.beforeDayText = day("Before", 27, "RP_Before", theme::kMuted);
}

RebirthState& BuildHeader(Node& header) {
    auto& self = header.Add<RebirthState>();
    // The picture is flipped by itself for right-to-left text, so that its calm part stays under
    // the words when the Offer column is mirrored.
    Picture(header, "rebirth/header", Image::Fit::cover).flipX = IsRightToLeft();
    Node& column = header.AddChild("Offer").Box(20, 0, kHeaderTextWidth, kHeaderHeight);
    Node& petals = header.AddChild("Petals").Pin(anchor::bottomRight, {-40, -30}, {200, 60});
    Node& count = header.AddChild("Count").Pin(anchor::bottomRight, {-52, -8}, {180, 30});
    MirrorForArabic(header);
    RisingPetals(petals, 1.2f, 40);
    Card(count, theme::kBar, Shape::kRound);
    self.rebirthCountText = &Text(count.AddChild("Text").Fill({10, 0, 10, 0}), {},
                                  {.size = theme::kSmallSize, .color = theme::kLantern});

    Text(column.AddChild("Title").Top(10, 34), Tr("R_Title"),
         {.size = 26, .color = theme::kCream, .align = Align::start, .outline = true});
    // The plate runs from 46 to 160 and is added first, so it lies behind the points (48 to 98)
    // and the days (98 to 154).
    Panel(column.AddChild("Plate").Top(46, 114), theme::kBar.WithAlpha(0.8f), 16);
    Node& offer = column.AddChild("Points").Top(48, 50);
    // The name ends at 12 + 92 = 104 and the amount starts at 106, so a long name wraps rather
    // than running into the number.
    Node& name = offer.AddChild("Name").Box(12, 0, 92, 50);
    Node& amount = offer.AddChild("Value").Fill({106, 0, 12, 0});
    MirrorForArabic(offer);
    Text(name, Tr("R_PointName"), {.size = 17, .color = theme::kMuted, .align = Align::start, .wrap = true});
    self.rebirthAmountText =
        IconAndAmount(amount, "ui/lotus", {.size = 30, .color = theme::kLantern, .align = Align::end}).amount;
    BuildDays(self, column);

    Node& button = column.AddChild("Begin").Bottom(12, 62);
    TextButton(button, Tr("R_BtnRebirth"), Tone::selected, [&self] { self.RebirthStart(); });
    self.notiIcon = &RedDot(button);
    return self;
}

// The row's name in the table is also the stem of its picture and texts: R004 needs icon/R004,
// R004_Name and R004_Context. A new row in the table needs all three.
void BuildUpgradeRow(Node& node, const RebirthData& data) {
    auto& self = node.Add<RebirthUpgrade>(data);
    self.row = LevelRow::On(node, {.icon = "icon/" + data.name,
                                   .name = Tr(data.name + "_Name"),
                                   .description = Tr(data.name + "_Context"),
                                   .caption = Tr("R_BtnUpgrade"),
                                   .currency = "ui/lotus",
                                   .onBuy = [&self] { self.OnUpgrade(); },
                                   .onInfo = [&self] { self.CallInfo(); }});
    // The Info node comes from LevelRow::On, so the gauge can only be added after it. On other
    // rows baseGauge stays null, which RebirthUpgrade checks before drawing.
    if (IsDoublingRow(data)) self.baseGauge = &Bar(node.Find("Info")->AddChild("Tens").Bottom(-3, 11, 6, 6));
}

RebirthState& BuildTab(Node& page) {
    // The header is a row of the same list as the upgrades, so it scrolls away with them.
    // RebirthHandler goes on the list's own node because it looks up the ScrollView there.
    Node& list = page.AddChild("List").Fill({.top = 7});
    Node& rows = List(list).content();
    list.Add<RebirthHandler>();
    RebirthState& header = BuildHeader(rows.AddChild("Header").Top(0, kHeaderHeight));
    for (const RebirthData& data : RebirthData::All()) {
        BuildUpgradeRow(rows.AddChild(data.name).Top(0, LevelRow::kHeight), data);
    }
    return header;
}

// A window onto the pond, where the bud waits.
void BuildBudPicture(Node& frame) {
    Card(frame, theme::kBar, 6);
    Node& view = frame.AddChild("View").Fill(theme::kOutline);
    // The sky is 720 high in a frame that BuildOfferPage makes 220 high, so without clipping it
    // would spill over the page.
    view.clips = true;
    Picture(view.AddChild("Sky").At({0, -60}).Sized({540, 720}), "rebirth/sky");
    Node& halo = view.AddChild("Halo").Sized({300, 300});
    Picture(halo, "rebirth/halo");
    halo.Add<SpinEffect>(30.0f);
    Picture(view.AddChild("Pad").At({0, 76}).Sized({256, 80}), "rebirth/pad");
    // The pivot lies 0.86 of the way down, about 181 of 210, so the pulse swells the bud up from
    // its foot instead of about its middle.
    Node& bud = view.AddChild("Bud").At({0, 2}).Sized({320, 210}).Pivot({0.5f, 0.86f});
    Picture(bud, "rebirth/lotus_1");
    bud.Add<Pulse>(1.05f, 1.6f);
    RisingPetals(view.AddChild("Petals").Fill({.top = 120}), 2, 60);
}

void BuildTerms(Node& line, Sprite icon, const char* key) {
    Node& picture = line.AddChild("Icon").Pin(anchor::left, {4, 0}, {52, 52});
    Node& words = line.AddChild("Text").Fill({.left = 70});
    MirrorForArabic(line);
    Picture(picture, std::move(icon));
    Paragraph(words, Tr(key), Align::start);
}

// Lays the page out by fixed offsets: picture 6 to 226, the two terms 238 to 328 and 332 to 422,
// then the reward or the refusal. A change to one height means moving what follows.
void BuildOfferPage(Node& host, Node& tabDot) {
    auto popup = Popup(host, "Rebirth", {.title = "RP_Title", .width = 588, .height = 826});
    auto& self = popup.Add<RebirthPopup>();
    Node& body = popup.body;
    BuildBudPicture(body.AddChild("Picture").Top(6, 220));
    BuildTerms(body.AddChild("Lost").Top(238, 90), "ui/refresh", "RP_Context_N");
    BuildTerms(body.AddChild("Kept").Top(332, 90), "ui/heart", "RP_Context1_N");

    self.reward = &body.AddChild("Reward").Top(430, 194);
    Text(self.reward->AddChild("Title").Top(0, 36), Tr("RP_Reward"), {.size = 23, .color = theme::kWood});
    self.dayAmountText = NameValueRow(self.reward->AddChild("Day").Top(42, 58), Tr("RP_CurrentDay")).value;
    self.dayAmountText->size = 28;
    Node& points = self.reward->AddChild("Points").Top(108, 82);
    Card(points, theme::kPage, 16);
    Text(points.AddChild("Name").Top(5, 26, 12, 12), Tr("RP_Rebirth"),
         {.size = theme::kSmallSize, .color = theme::kMuted});
    self.rebirthAmountText = IconAndAmount(points.AddChild("Value").Top(30, 46, 12, 12), "ui/lotus",
                                           {.size = 32, .color = theme::kLantern})
                                 .amount;

    // Takes the reward's place while no rebirth is possible; RebirthPopup::OnEnable shows just one
    // of them. Its text is made here, so the table with the first rebirth day has to be loaded
    // before this runs.
    self.noReward = &body.AddChild("NoReward").Top(436, 184);
    Panel(*self.noReward, theme::kPaper, 16);
    Picture(self.noReward->AddChild("Lock").Pin(anchor::top, {0, 18}, {64, 64}), "ui/lock");
    Paragraph(self.noReward->AddChild("Text").Fill({18, 86, 18, 12}), RebirthTooEarlyText()).size = 23;

    TextButton(FooterSlot(body, "Cancel", 0, 2), Tr("Btn_Close"), Tone::plain,
               [&host] { host.Get<PopupOwner>()->ClosePopup(); });
    Node& button = FooterSlot(body, "Confirm", 1, 2);
    self.btnRebirth =
        &TextButton(button, Tr("RP_BtnRebirth"), Tone::selected, [&self] { self.RebirthStart(); });
    self.beforeRebirthText = &Text(self.btnRebirth->face->AddChild("StartDay").Bottom(1, 24, 8, 8), {},
                                   {.size = 17, .color = theme::kLantern, .outline = true});
    // Only a pointer to the tab's dot: the popup copies its state on opening, so the dot must live
    // as long as this page.
    self.baseNoti = &tabDot;
    self.popupNoti = &RedDot(button);
}

// Returns the component so that BuildRebirth can set rebirthFX, which has to be there before a
// rebirth is confirmed.
RebirthAD& BuildConfirmation(Node& host) {
    auto popup = Popup(host, "RebirthAD", {.title = "RAP_Title", .width = 530, .height = 590});
    auto& self = popup.Add<RebirthAD>();
    Node& body = popup.body;
    Rays(body.AddChild("Rays").Pin(anchor::top, {0, -12}, {220, 220}), theme::kLantern);
    Node& spirit = body.AddChild("Spirit").Pin(anchor::top, {0, 4}, {190, 190});
    Picture(spirit, "spirit/fly_0");
    spirit.Add<Bob>();

    Node& gift = body.AddChild("Gift").Top(206, 92, 50, 50);
    Card(gift, theme::kPage, 16);
    Text(gift.AddChild("Name").Top(6, 28, 12, 12), Tr("RAP_Name"), {.size = 19, .color = theme::kMuted});
    self.amountText = IconAndAmount(gift.AddChild("Value").Top(34, 52, 12, 12), "ui/lotus",
                                    {.size = 36, .color = theme::kLantern})
                          .amount;
    Paragraph(body.AddChild("Context").Top(304, 96), Tr("RAP_Context"));
    TextButton(FooterSlot(body, "Confirm"), Tr("RAP_RebirthAd"), Tone::selected,
               [&self] { self.OnAdRebirth(); });
    return self;
}

}  // namespace

void BuildRebirth(GameManager& hub) {
    const MainScreen& screen = hub.screen;
    // The tab is an argument and so is built before the offer page that needs its dot.
    BuildOfferPage(*screen.subPages, *BuildTab(*screen.rebirthPage).notiIcon);
    BuildConfirmation(*screen.popups).rebirthFX = &BuildRebirthFX(*screen.covers);
    BuildRebirthCountPopup(*screen.popups);
    // RebirthInfo keeps its own copy of these handles, so this local may go out of scope.
    const RangePopup details = RangePopup::On(*screen.endPopups, "RebirthInfo");
    details.node->Add<RebirthInfo>(details);
}

}  // namespace tavern
