/*
 * Builds the nodes of the upgrade cell and of the upgrade popup, and stores pointers to them in
 * the two components, which fill them later. Texts that depend on the row start empty, while fixed
 * ones are set here.
 */
#include "production/upgrade_info.h"
#include "widgets/popup.h"
#include "widgets/sparkles.h"

namespace tavern {
namespace {

Node& AddCover(Node& icon) {
    Node& cover = icon.AddChild("Cover").Fill(2);
    // Scales with the icon's height, which must be set before this call: 160 in the popup gives
    // 160 * 0.18 = 28.8.
    widgets::Panel(cover, theme::kDim.WithAlpha(0.5f), icon.Size().y * 0.18f);
    return cover;
}

}  // namespace

UpgradeInfo& BuildUpgradeCell(Node& node) {
    auto& self = node.Add<UpgradeInfo>();
    self.icon = widgets::GradedIcon::On(node);
    self.coverImage = &AddCover(node);
    Node& level = node.AddChild("Level").Bottom(8, 26, 2, 2);
    self.lvAmount = &widgets::Text(level, {}, {.size = theme::kSmallSize, .outline = true});
    // A child of the level's node, so SetData shows and hides the lock together with the level
    // text.
    widgets::Picture(level.AddChild("Lock").At({0, -44}).Sized({44, 44}), "ui/lock").color.a = 0.45f;
    widgets::Tappable(node, [&self] { self.OnTouch(); });
    return self;
}

void BuildUpgradeInfoPopup(Node& host) {
    // The name must match the one that UpgradeInfoPopup::Open passes to OpenPopup.
    auto popup = widgets::Popup(host, "UpgradeInfo", {.width = 540, .height = 590});
    auto& self = popup.Add<UpgradeInfoPopup>();
    self.titleText = &popup.title;

    self.rays = &popup.body.AddChild("Rays").Pin(anchor::top, {0, -14}, {240, 240});
    widgets::Rays(*self.rays, theme::kLantern);
    Node& icon = popup.body.AddChild("Icon").Pin(anchor::top, {0, 26}, {160, 160});
    self.icon = widgets::GradedIcon::On(icon);
    self.coverObj = &AddCover(icon);
    // Hangs under the cover, so it vanishes with it once the upgrade is owned.
    Node& ribbon = self.coverObj->AddChild("Ribbon").Bottom(-16, 38, -24, -24);
    widgets::Card(ribbon, theme::kRow, Shape::kRound);
    widgets::Text(ribbon.AddChild("Text").Fill({12, 0, 12, 0}), Tr("Info_NoGet"), {.size = 19});

    Node& effect = popup.body.AddChild("Effect").Top(216, 104);
    widgets::Panel(effect, theme::kPaper, 16);
    self.contextText = &widgets::Paragraph(effect.AddChild("Text").Fill({14, 6, 14, 6}));
    self.contextText->size = 23;
    self.flaverText = &widgets::Text(popup.body.AddChild("Flavour").Top(326, 72, 10, 10), {},
                                     {.size = 19, .color = theme::kWood, .wrap = true});
    // The owner is looked up at the tap, so the host need not have one yet while the popup is
    // built.
    widgets::TextButton(widgets::FooterSlot(popup.body, "Done"), Tr("Btn_Close"), widgets::Tone::plain,
                        [&host] { host.Get<widgets::PopupOwner>()->ClosePopup(); });
}

}  // namespace tavern
