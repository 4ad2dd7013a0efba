/*
 * Builds the upgrade page with its grade header, its scrolling list and its bursts, and creates
 * the UpgradeManager. BuildUpgradePage is the way in and hangs each part on a layer of the hub's
 * screen. The builders add a component to a node, store pointers to its widgets in it and tie taps
 * to its methods. List cells are made by BuildUpgradeRow and filled later, by index, from the
 * handler's `listSort`.
 */
#include "engine/ui/recycling_list.h"
#include "flow/game_manager.h"
#include "flow/layouts.h"
#include "production/beef_up.h"
#include "production/tavern_scenery.h"
#include "production/upgrade_grade.h"
#include "production/upgrade_handler.h"
#include "production/upgrade_info.h"
#include "production/upgrade_list.h"
#include "production/upgrade_manager.h"
#include "production/upgrade_particle.h"
#include "production/upgrade_reward_popup.h"
#include "state/data_manager.h"
#include "widgets/lists.h"
#include "widgets/motions.h"
#include "widgets/sparkles.h"

namespace tavern {
namespace {

using widgets::Align;

// Shared by the header and the list, which starts this far down. The grade card begins at 10 and
// is 112 - 18 = 94 high, so it ends at 104 and leaves a gap of 8.
constexpr float kHeaderHeight = 112;
constexpr float kRowHeight = 142;
constexpr float kIconSize = 100;

void BuildGrade(Node& page) {
    Node& node = page.AddChild("Grade").Top(10, kHeaderHeight - 18, theme::kMargin, theme::kMargin);
    auto& self = node.Add<UpgradeGrade>();
    widgets::Card(node, theme::kPaper);

    self.iconT = &node.AddChild("Star").Pin(anchor::left, {8, -2}, {84, 84});
    widgets::Picture(*self.iconT, "ui/star");
    self.gradeAmount = &widgets::Text(self.iconT->AddChild("Number").Fill({16, 26, 16, 14}), {},
                                      {.size = 28, .outline = true});
    self.particle = &widgets::Confetti(self.iconT->AddChild("Confetti"), 30);
    // The insets keep title and gauge clear of their neighbours: the star ends at 8 + 84 = 92 on
    // the left, and the collection button reaches 192 + 64 = 256 in from the right. Moving either
    // means changing these numbers too.
    self.gradeName = &widgets::Text(node.AddChild("Title").Top(12, 34, 102, 268), Tr("Info_Jumak"),
                                    {.size = theme::kNameSize, .color = theme::kInk, .align = Align::start});
    self.gaugeBar = &widgets::Bar(node.AddChild("Gauge").Top(50, 28, 100, 268));

    widgets::IconButton(node.AddChild("Collection").Pin(anchor::right, {-192, 0}, {64, 64}), "ui/collection",
                        [&self] { self.OnUpgradePopup(); });
    Node& enhance = node.AddChild("Enhance").Pin(anchor::right, {-12, 0}, {widgets::kRowButtonSize.x, 70});
    // The caption goes on the button's face, while the red dot below is attached to the node
    // around it.
    Node& face = *widgets::BlankButton(enhance, widgets::Tone::plain, [&self] { self.OnBeefUp(); }).face;
    widgets::IconAndAmount(face.AddChild("Caption").Fill({6, 4, 6, 0}), "ui/enhance",
                           {.size = 23, .outline = true})
        .amount->SetText(Tr("BeefUp_Title"));
    DataManager::BindBadge(Badge::beefUp, widgets::RedDot(enhance));
    widgets::MirrorForArabic(node);
}

// The row keeps a reference to `page` and reads its `listSort` for the buy-all offer, so the page
// must outlive its rows.
UpgradeList& BuildUpgradeRow(Node& cell, const UpgradeHandler& page) {
    auto& self = cell.Add<UpgradeList>(page);
    const widgets::RowParts parts = widgets::ListRow(cell, "Buy", kIconSize);
    parts.picture.name = "Info";
    parts.picture.size.y = kIconSize;
    self.icon = widgets::GradedIcon::On(parts.picture);
    // The picture and the button are separate targets: one opens the description, the other buys.
    widgets::Tappable(parts.picture, [&self] { self.OnDetail(); });

    self.titleText = &parts.name;
    self.contextText = &widgets::Text(parts.details.AddChild("Effect").Top(-2, 50), {},
                                      {.size = theme::kSmallSize, .align = Align::start, .wrap = true});
    self.flaverText =
        &widgets::Text(parts.details.AddChild("Flavour").Bottom(-2, 40), {},
                       {.size = 15, .color = theme::kMuted, .align = Align::start, .wrap = true});
    self.upgradeBtn = &widgets::PriceButton(parts.action, Tr("Upgrade_Buy"), {}, widgets::Tone::buy,
                                            [&self] { self.OnTouch(); });
    // Shown while the price is out of reach; ShowWallet hides it as soon as the wallet covers it.
    self.upgradeGauge = &widgets::Bar(parts.action.AddChild("Gauge").Pin(anchor::bottom, {0, 13}, {128, 6}));
    return self;
}

Node& BuildEmptyHint(Node& parent) {
    // Starts hidden. BuildUpgradeList hands it to the handler as `guideText`, so that the handler
    // can show it.
    Node& hint = parent.AddChild("Empty").Hidden().Sized({520, 380});
    hint.Add<FadeIn>();
    Node& velka = hint.AddChild("Velka").Pin(anchor::top, {}, {230, 264});
    widgets::Picture(velka, "velka/cheer");
    velka.Add<Bob>();
    widgets::Text(hint.AddChild("Text").Bottom(0, 104), Tr("Upgrade_GuideText"),
                  {.color = theme::kMuted, .wrap = true});
    return hint;
}

void BuildUpgradeList(Node& page) {
    Node& node = page.AddChild("Upgrades").Fill({.top = kHeaderHeight});
    auto& self = node.Add<UpgradeHandler>();
    const CellLayout layout{.size = {0, kRowHeight},
                            .gap = {0, theme::kGap},
                            .padding = {theme::kMargin, 3, theme::kMargin, theme::kGap}};
    // The outer lambda dresses a new cell and returns the one that fills it. BuildUpgradeRow sits
    // in the capture, so it runs when that inner lambda is made and not at each fill; otherwise
    // scrolling would add widgets to the same cell over and over. The index must lie within
    // `listSort`, and since SetData keeps the row's address, the rows it points to must outlive
    // the cell's use of them.
    self.scroll = &node.AddChild("List").Fill().Add<RecyclingList>(layout, [&self](Node& cell) {
        return [&self, &row = BuildUpgradeRow(cell, self)](int index) { row.SetData(*self.listSort[index]); };
    });
    self.guideText = &BuildEmptyHint(node);
}

UpgradeParticle& AddPurchaseParticle(Node& layer) {
    Node& node = layer.AddChild("PurchaseParticle").Sized({90, 30});
    widgets::Sparkles(node, 18, 120);
    return node.Add<UpgradeParticle>();
}

// Twinkles for as long as the revealed button takes to pop in.
UpgradeParticle& AddRevealParticle(Node& layer) {
    Node& node = layer.AddChild("RevealParticle").Sized({40, 40});
    // A reference, so that the changes below reach the particle system itself and not a copy.
    ParticleSettings& settings = widgets::Sparkles(node, 8, 80).settings;
    settings.rate = 30;
    settings.duration = 1.1f;
    return node.Add<UpgradeParticle>();
}

}  // namespace

void BuildUpgradePage(GameManager& hub) {
    auto& manager = hub.screen.root->AddChild("UpgradeManager").Add<UpgradeManager>();
    manager.scenery = &BuildScenery(hub.screen);
    manager.particle = &AddRevealParticle(*hub.screen.effects);
    // PlayParticle moves the burst's node, so a single burst could not twinkle over two buttons at
    // the same time.
    manager.particle1 = &AddRevealParticle(*hub.screen.effects);
    // Kept by the hub rather than by the manager, since Celebrate in the upgrade list plays it
    // through GameManager.
    hub.upgradeParticle = &AddPurchaseParticle(*hub.screen.effects);

    BuildUpgradeList(*hub.screen.toolPage);
    BuildGrade(*hub.screen.toolPage);
    BuildBeefUp(hub.screen);
    BuildUpgradeInfoPopup(*hub.screen.endPopups);
    BuildUpgradeRewardPopup(*hub.screen.endPopups);
}

}  // namespace tavern
