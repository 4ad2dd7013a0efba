/*
 * Builds the node trees of the jade page and of the panel shown when a payment lacks jade, and
 * stores the nodes that their components work with. Both hold the same offer tile, and the tile's
 * buttons call OnTouch on the one CashPopup wherever the tile stands. The page therefore has to
 * exist before the panel, which takes it by reference, and has to outlive both tiles.
 */
#include <fmt/format.h>

#include <array>

#include "flow/jade_balance.h"
#include "services/free_jade.h"
#include "services/no_cash_popup.h"
#include "services/shop_layouts.h"
#include "tables/economy_tables.h"
#include "widgets/list_heading.h"
#include "widgets/lists.h"
#include "widgets/motions.h"
#include "widgets/no_network_panel.h"
#include "widgets/popup.h"
#include "widgets/readouts.h"

namespace tavern {
namespace {

using namespace widgets;

constexpr float kTileHeight = 240;

using HintIcons = std::array<const char*, 6>;
// The order matters: BuildHints pairs the first icon with the text numbered 1, the second with 2,
// and so on.
constexpr HintIcons kUses = {"icon/S001", "icon/S002", "icon/S004", "icon/S006", "icon/S008", "ui/cards"};
constexpr HintIcons kSources = {"ui/star",  "ui/achievements", "ui/growth_pass",
                                "ui/album", "ui/axe",          "ui/challenge"};

void BuildPouch(Node& stage) {
    const auto ring = [&](Sprite sprite, float side, float secondsATurn) {
        Node& node = stage.AddChild("Ring").Sized({side, side});
        Picture(node, std::move(sprite));
        node.Add<SpinEffect>(secondsATurn);
    };
    ring("rebirth/halo", 224, 3);
    ring("pond/ring", 216, 5);
    Node& pouch = stage.AddChild("Pouch").Sized({156, 156});
    Picture(pouch, "pile/jade_2");
    pouch.Add<Bob>();
}

// The three faces fill the same slot and none is hidden here, so the tile has to keep just one of
// them active. They also share one handler: a tap on the waiting or the done face reaches OnTouch
// too. The red dot hangs on the slot and not on a face, so switching faces does not take it away.
void BuildFaces(FreeJadeTile& self, Node& slot, CashPopup& offer) {
    const auto take = [&offer] { offer.OnTouch(); };
    self.costBtn = &slot.AddChild("Ready").Fill();
    TextButton(*self.costBtn, Tr("Cash_Free"), Tone::buy, take);
    self.timerBtn = &slot.AddChild("Waiting").Fill();
    // The amount starts empty because it is the countdown, written later through timerText.
    self.timerText = PriceButton(*self.timerBtn, {}, "ui/clock", Tone::unavailable, take).amount;
    self.doneBtn = &slot.AddChild("Done").Fill();
    TextButton(*self.doneBtn, Tr("Cash_Done"), Tone::unavailable, take);
    self.notiIcon = &RedDot(slot);
}

FreeJadeTile& BuildFreeJadeTile(Node& node, CashPopup& offer) {
    constexpr float kPictureWidth = 250;
    constexpr float kPad = 20;
    auto& self = node.Add<FreeJadeTile>();
    Card(node, Color::Hex(0x1d5f63)).bottomColor = Color::Hex(0x2f9478);
    BuildPouch(node.AddChild("Stage").Pin(anchor::left, {}, {kPictureWidth, kTileHeight}));
    Text(node.AddChild("Name").Top(16, 40, kPictureWidth, kPad), Tr("Cash_Name1"),
         {.size = 27, .color = theme::kLantern, .outline = true});
    IconAndAmount(node.AddChild("Gift").Top(58, 52, kPictureWidth, kPad), "ui/jade",
                  {.size = 38, .outline = true})
        .amount->SetText(FormatN0(BaseData::Get("CashRewardFree")));
    self.adCountText = &Text(node.AddChild("Count").Top(112, 30, kPictureWidth, kPad), {}, {.size = 19});
    // The button keeps 250 + 8 = 258 free on the left for the pouch and 20 + 8 = 28 on the right.
    BuildFaces(self, node.AddChild("Take").Bottom(18, 74, kPictureWidth + 8, kPad + 8), offer);
    MirrorForArabic(node);
    return self;
}

// A heading and its lines, which together are as high as the list's glide.
void BuildHints(Node& rows, std::string_view key, const HintIcons& icons) {
    // Solves kHeadingHeight + kGap + 6 * (height + kGap) = 720 for the height, so the second
    // block's heading falls on kSourcesOffset. Another number of icons changes the row height and
    // not that offset.
    const float height =
        (CashPopup::kSourcesOffset - kHeadingHeight - theme::kGap) / icons.size() - theme::kGap;
    ListHeading(rows, Tr(fmt::format("{}s", key)));
    int number = 0;
    for (const char* icon : icons) {
        Node& row = rows.AddChild("Hint").Top(0, height);
        Panel(row, theme::kWell);
        Picture(row.AddChild("Icon").Pin(anchor::left, {14, 0}, {76, 76}), icon);
        // Counts from 1, so "Cash_Use" gives Cash_Use1 to Cash_Use6 under the heading Cash_Uses.
        Text(row.AddChild("Text").Fill({108, 6, 16, 6}), Tr(fmt::format("{}{}", key, ++number)),
             {.align = Align::start, .wrap = true});
        MirrorForArabic(row);
    }
}

}  // namespace

CashPopup& BuildCashPopup(Node& host) {
    constexpr float kTileTop = 62;
    auto page = Page(host, "Cash", "Cash_Title");
    GrowWithScreen(page.window);
    auto& self = page.Add<CashPopup>();
    Node& goods = page.body.AddChild("Goods").Fill();
    self.goods = &goods;
    BuildJadeBalance(goods.AddChild("Jade").Pin(anchor::top, {0, 6}, {180, 44}));
    BuildFreeJadeTile(goods.AddChild("FreeJade").Top(kTileTop, kTileHeight), self);
    self.list = &List(goods.AddChild("List").Fill({.top = kTileTop + kTileHeight + 8}), 0);
    // The uses must come first, since kSourcesOffset is the height of this one block.
    BuildHints(self.list->content(), "Cash_Use", kUses);
    BuildHints(self.list->content(), "Cash_Source", kSources);
    self.noWifiObj = &NoNetworkPanel(page.body, [&self] { self.OnRetry(); });
    return self;
}

NoCashPopup& BuildNoCashPopup(Node& layer, CashPopup& offer) {
    constexpr float kWidth = 568;
    // OnEnable works on titleT, cashT and btnT, so the node starts hidden and must stay so until
    // all three are set.
    Node& node = layer.AddChild("NoCash").Hidden().Fill();
    auto& self = node.Add<NoCashPopup>();
    Dim(node).Get<Shape>()->color.a = 0.98f;

    Node& title = node.AddChild("Heading").At({0, -200}).Sized({kWidth, 380});
    self.titleT = &title;
    Picture(title.AddChild("Velka").Pin(anchor::top, {}, {240, 276}), "velka/welcome");
    Text(title.AddChild("Title").Top(274, 52), Tr("Noti_NoCash"),
         {.size = 38, .color = theme::kLantern, .outline = true});
    Text(title.AddChild("Context").Top(324, 56), Tr("NoCash_Context"), {.wrap = true});

    // Heading, tile and buttons are separate blocks because OnEnable scales each by itself. Around
    // their centres the heading spans -390 to -10 and the tile 0 to 240.
    self.cashT = &node.AddChild("FreeJade").At({0, 120}).Sized({kWidth, kTileHeight});
    FreeJadeTile& tile = BuildFreeJadeTile(*self.cashT, offer);
    tile.isAlwaysMarked = true;
    tile.isLabelAlwaysFirst = true;

    self.btnT = &node.AddChild("Buttons").At({0, 310}).Sized({kWidth, kFooterHeight});
    TextButton(FooterSlot(*self.btnT, "Close"), Tr("Btn_Close"), Tone::plain, [&self] {
        PlayUi("PopupOff");
        self.OnClose();
    });
    return self;
}

}  // namespace tavern
