/*
 * Fills the shop tab and builds the pages that go with it. BuildShop is the entry: it puts a
 * scrolling list on the hub's shop page, then adds the confirmation, the cash popups and the grow
 * package on their own layers. The list begins with the jade banner and the card draw, followed by
 * one row for each ShopData entry in table order. A row builder attaches a component to its node,
 * hands it the widgets it will update, and points the buttons back at that component.
 */
#include "cards/shop_gatcha.h"
#include "flow/game_manager.h"
#include "flow/layouts.h"
#include "services/free_jade.h"
#include "services/shop_confirm.h"
#include "services/shop_layouts.h"
#include "services/shop_rows.h"
#include "tables/economy_tables.h"
#include "widgets/gift_dot.h"
#include "widgets/list_heading.h"
#include "widgets/lists.h"
#include "widgets/motions.h"
#include "widgets/tens_gauge.h"

namespace tavern {
namespace {

using namespace widgets;

// The heading that stands above a row.
constexpr std::pair<std::string_view, std::string_view> kHeadings[] = {{"S000", "Shop_LineHotteok"},
                                                                       {"S002", "Shop_LineBooster"},
                                                                       {"S004", "Shop_LineRebirth"},
                                                                       {"S006", "Shop_LineAway"},
                                                                       {"S008", "Shop_LineSkill"}};

// The tab opens at the top of its list.
class ShopHandler : public Component {
public:
    // The scroll view is looked up on this same node, so the handler belongs on the node that was
    // passed to List.
    void OnEnable() override { node().Get<ScrollView>()->SetOffset(0); }
};

void BuildJadeBanner(Node& node) {
    auto& self = node.Add<ShopPurchase>();
    Card(node, Color::Hex(0x1d5f63)).bottomColor = Color::Hex(0x2f9478);
    // The ring is 230 units square, so clipping cuts off whatever reaches past a lower panel while
    // it spins.
    Node& prize = node.AddChild("Prize").Pin(anchor::right, {-20, 0}, {230, kShopGatchaHeight - 6});
    prize.clips = true;
    Node& ring = prize.AddChild("Ring").Sized({230, 230});
    Picture(ring, "rebirth/halo");
    ring.Add<SpinEffect>(5.0f);
    Picture(prize.AddChild("Chest").Sized({148, 148}), "pile/jade_4");

    Text(node.AddChild("Title").Box(22, 10, 330, 36), Tr("Shop_Name"),
         {.size = 28, .color = theme::kLantern, .align = Align::start, .outline = true});
    Text(node.AddChild("Context").Box(22, 46, 330, 46), Tr("Shop_Text"),
         {.size = theme::kSmallSize, .align = Align::start, .wrap = true});
    Node& button = node.AddChild("Open").Box(20, 94, 220, 56);
    TextButton(button, Tr("Shop_BtnIAP"), Tone::buy, [] { GameManager::instance->OpenShopPopup(); });
    self.notiIcon = &GiftDot(button);
}

void BuildPackRow(Node& node, const ShopData& data) {
    auto& self = node.Add<ShopGetGold>(data);
    const RowParts parts = ListRow(node, "Buy", 96);
    parts.name.SetText(Tr(data.name + "_Name"));

    Node& info = parts.picture;
    info.name = "Info";
    Tappable(info, [&self] { self.CallInfo(); });
    // This picture is also what ShopGetGold::OnTouch passes on to the confirmation page.
    self.thmBase = &Picture(info, "icon/" + data.name);
    Picture(info.AddChild("Mark").Pin(anchor::topLeft, {-5, -5}, {28, 28}), "ui/info");

    Text(parts.details.AddChild("Description").Top(-4, 38), Tr(data.name + "_Text"),
         {.size = 17, .color = theme::kMuted, .align = Align::start, .wrap = true});
    const IconAmount gain = IconAndAmount(parts.details.AddChild("Gain").Bottom(0, 32), "ui/hotteok",
                                          {.size = 23, .color = theme::kLantern, .align = Align::start});
    // ShopGetGold::OnEnable writes through both pointers, so they must be set before the row is
    // enabled.
    self.goldIcon = gain.icon;
    self.amountText = gain.amount;
    // A pack always costs UpgradeBase, so its price is written once here, while an upgrade's price
    // is rewritten by Renewal.
    PriceButton(parts.action, Tr("Shop_GoldBuy"), "ui/jade", Tone::jade, [&self] {
        self.OnTouch();
    }).amount->SetText(FormatN0(data.UpgradeBase));
}

void BuildUpgradeRow(Node& node, const ShopData& data) {
    auto& self = node.Add<ShopUpgrade>(data);
    // The callbacks hold the component by reference, so it has to live as long as the buttons do.
    self.row = LevelRow::On(node, {.icon = "icon/" + data.name,
                                   .name = Tr(data.name + "_Name"),
                                   .description = Tr(data.name + "_Text"),
                                   .caption = Tr("Shop_BtnUpgrade"),
                                   .currency = "ui/jade",
                                   .tone = Tone::jade,
                                   .onBuy = [&self] { self.OnTouch(); },
                                   .onInfo = [&self] { self.CallInfo(); }});
    // The gauge hangs under the "Info" node, so the row must be laid out first. On other rows
    // baseGauge stays null and Renewal skips it.
    if (IsBoosterUpgrade(data.name))
        self.baseGauge = &TensGauge::On(node.Find("Info")->AddChild("Gauge").Bottom(-3, 11, 6, 6));
}

void BuildShopTab(Node& page) {
    Node& node = page.AddChild("List").Fill({.top = 6});
    Node& rows = List(node).content();
    node.Add<ShopHandler>();
    BuildJadeBanner(rows.AddChild("JadeBanner").Top(0, kShopGatchaHeight));
    BuildShopGatcha(rows.AddChild("CardDraw").Top(0, kShopGatchaHeight));
    for (const ShopData& data : ShopData::All()) {
        // A heading is added just before the row it names. S003 matches none, so when it follows
        // S002 in the table it stands under the booster heading too.
        for (const auto& [row, key] : kHeadings) {
            if (row == data.name) ListHeading(rows, Tr(key));
        }
        // Rows are told apart by name alone. A new pack must be added to IsHotteokPack, or it is
        // built as an upgrade with levels.
        if (IsHotteokPack(data.name)) {
            BuildPackRow(rows.AddChild(data.name).Top(0, kRowHeight), data);
        } else {
            BuildUpgradeRow(rows.AddChild(data.name).Top(0, LevelRow::kHeight), data);
        }
    }
}

}  // namespace

void BuildShop(GameManager& hub) {
    const MainScreen& screen = hub.screen;
    BuildShopTab(*screen.shopPage);
    BuildShopConfirm(*screen.endPopups);
    // The cash popup is built first, as an argument, because the no-cash popup takes it as its
    // offer.
    hub.noCashPopup = &BuildNoCashPopup(*screen.overlays, BuildCashPopup(*screen.popups));
    BuildGrowPackage(*screen.subPages);
}

}  // namespace tavern
