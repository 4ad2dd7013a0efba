/*
 * Builds the permanent parts of the main screen: top bar, tabs, side buttons, toasts and the layer
 * for flying rewards. The helpers create nodes under the roots that MainScreen holds, and store
 * pointers to them in the hub, its viewers and MainScreen's lists, through which they can be
 * shown, hidden and updated later. The order in BuildHub matters, since later steps use components
 * that earlier ones have stored.
 */
#include "defence/ingame_camera_cont.h"
#include "engine/ui/stack.h"
#include "flow/btn_expand.h"
#include "flow/btn_pos_handler.h"
#include "flow/edition.h"
#include "flow/game_manager.h"
#include "flow/gold_viewer.h"
#include "flow/goods_explosion.h"
#include "flow/layouts.h"
#include "flow/popup_host.h"
#include "flow/resoure_viewer.h"
#include "flow/safe_area.h"
#include "flow/small_popups.h"
#include "flow/toasts.h"
#include "flow/ui_btn.h"
#include "services/profile_page.h"
#include "state/data_manager.h"
#include "widgets/motions.h"
#include "widgets/readouts.h"
#include "widgets/sparkles.h"

namespace tavern {
namespace {

using namespace widgets;

constexpr Vec2 kSideButton{56, 56};
// A button of 56 and a gap of 8.
constexpr float kSidePitch = 64;
// The slot of the side buttons, counted from the top, in whose row the menu's items fold out.
constexpr int kMenuRow = 2;
constexpr Vec2 kPillSize{144, 34};
constexpr Vec2 kBoosterSize{92, 76};

// A bar in the darkest colour with a line of ink along its top. `overhang` fills what a system bar covers.
void BarGround(Node& bar, float overhang) {
    // A negative inset stretches the ground below the bar's lower edge by `overhang`.
    Panel(bar.AddChild("Ground").Fill({.bottom = -overhang}), theme::kBar, 0);
    Panel(bar.AddChild("Edge").Top(0, theme::kOutline), theme::kInk, 0);
    BlockTouches(bar);
}

GoldViewer& BuildGoldViewer(Node& bar) {
    Node& node = bar.AddChild("Hotteok").Pin(anchor::left, {0, 1}, {290, 80});
    auto& self = node.Add<GoldViewer>();
    self.gold = &Text(node.AddChild("Amount").Box(90, 6, 200, 46), "0",
                      {.size = 34, .color = theme::kPaper, .align = Align::left, .outline = true});
    // Pivoted on the left, so that the income's scale animation keeps its left edge in place, in
    // line with the amount above.
    self.goldAdd = &Text(node.AddChild("Income").Box(92, 50, 190, 26).Pivot(anchor::left), {},
                         {.size = 19, .color = theme::kIncome, .align = Align::left});
    self.icon = &Picture(node.AddChild("Icon").Box(12, 4, 72, 72));
    self.changeParticle = &Sparkles(node.AddChild("Sparkles").Box(48, 40, 0, 0), 26, 200);
    return self;
}

Node& BuildBooster(Node& bar, ResoureViewer& viewer, int index, Sprite icon) {
    // Index 0 gives 144 + 16 + 94 = 254 from the right edge and index 1 gives 160, so both stand
    // to the left of the balances, the first one outermost.
    const float right = kPillSize.x + 16 + (1 - index) * (kBoosterSize.x + 2);
    Node& node = bar.AddChild(index == 0 ? "GoldBooster" : "AtkBooster").Hidden();
    node.Pin(anchor::right, {-right, 2}, kBoosterSize);
    Tappable(node, [&viewer, index] { viewer.OnTouch(index); });
    Node& glow = node.AddChild("Glow").At({0, -10}).Sized({78, 78});
    Rays(glow, theme::kLantern.WithAlpha(0.7f));
    Node& plate = node.AddChild("Plate").At({0, -10}).Sized({50, 50});
    Card(plate, theme::kRow, Shape::kRound);
    Picture(plate.AddChild("Icon").Fill(7), std::move(icon));
    Picture(plate.AddChild("Mark").Pin(anchor::topRight, {10, -2}, {24, 24}), "ui/booster");
    viewer.boosters[index] = {&Text(node.AddChild("Text").Bottom(0, 22), {}, {.size = 16, .outline = true}),
                              &glow};
    viewer.boosters[index].text->minSize = 11;
    return node;
}

void BuildBalances(GameManager& hub, ResoureViewer& self) {
    Node& column =
        hub.screen.topBar->AddChild("Balances").Pin(anchor::right, {-theme::kMargin, 2}, {kPillSize.x, 76});
    // Two pills of 34 and a gap of 5 take 73 of the column's 76.
    column.Add<Stack>(StackLayout{.gap = 5});
    // The column places the slot, and the pill inside it is free to hop.
    const auto balance = [&](const char* name, Sprite icon, Label*& amount, Node*& landing) {
        Node& slot = column.AddChild(name).Hidden().Sized(kPillSize);
        const IconAmount pill = Pill(slot.AddChild("Pill").Fill(), std::move(icon));
        // Both parameters are references to the viewer's own pointers, so these lines fill in its
        // fields.
        amount = pill.amount;
        landing = &pill.icon->node();
        return &slot;
    };
    self.cashObj = balance("Jade", "ui/jade", self.cash, self.cashIcon);
    hub.screen.unlockables.rebirthCount = balance("Lotus", "ui/lotus", self.rebirth, self.rebirthIcon);
}

void BuildPanelToggle(MainScreen& screen, ResoureViewer& self) {
    Node& cover = screen.uiCanvas->node().AddChild("BattleCover").Fill();
    // First among the canvas's children, so that it lies behind the rest.
    cover.SetSiblingIndex(0);
    self.cover = &Panel(cover, theme::kBar.WithAlpha(0), 0);

    Node& toggle = screen.topBar->AddChild("Enlarge").Pin(anchor::top, {30, -24}, {76, 40});
    // Behind the bar's ground, so only the part that sticks out above the bar is seen.
    toggle.SetSiblingIndex(0);
    Tappable(toggle, [&self] { self.SetExpend(); }).touchMargin = 16;
    self.expendImage = &Card(toggle, theme::kBar, 14);
    self.expendBtn = &toggle.AddChild("Arrow").At({0, -6}).Sized({20, 20});
    self.expendBtn->rotation = -90;
    Picture(*self.expendBtn, "ui/arrow");
    screen.hurdleOffObjs.push_back(&toggle);
}

void BuildTopBar(GameManager& hub) {
    MainScreen& screen = hub.screen;
    Node& bar = *screen.topBar;
    BarGround(bar, 0);
    Panel(bar.AddChild("Shadow").Bottom(-theme::kOutline, theme::kOutline), theme::kInk, 0);

    // Set before the rest of the bar is built, as the balances, boosters and toggle all store
    // pointers in this viewer or call it when tapped.
    auto& self = *(hub.resoureViewer = &bar.Add<ResoureViewer>());
    BuildBalances(hub, self);
    screen.unlockables.boosterBtn = &BuildBooster(bar, self, 0, "ui/hotteok");
    screen.unlockables.boosterBtn2 = &BuildBooster(bar, self, 1, "ui/power");
    // Only the first booster joins this list; the second stays off it.
    screen.hurdleOffObjs.push_back(screen.unlockables.boosterBtn);
    BuildPanelToggle(screen, self);
    hub.goldViewer = &BuildGoldViewer(bar);
}

Node& TabLook(Node& parent, const char* name, Sprite icon, const char* key, bool isSelected) {
    Node& look = parent.AddChild(name).Fill();
    if (isSelected) {
        Node& plate = look.AddChild("Plate").Fill({3, -9, 3, 2});
        Card(plate, theme::kRose, theme::kButtonCorner).bottomColor = Color::Hex(0xb82563);
        Panel(plate.AddChild("Gloss").Top(7, 6, 14, 14), theme::kWhite.WithAlpha(0.35f), Shape::kRound);
    }
    const float side = isSelected ? 62 : 54;
    Picture(look.AddChild("Icon").At({0, -14}).Sized({side, side}), std::move(icon));
    Text(look.AddChild("Text").Bottom(9, 28, 6, 6), Tr(key),
         {.size = 19, .color = isSelected ? theme::kWhite : theme::kMuted, .outline = isSelected});
    return look;
}

void BuildTabs(GameManager& hub) {
    struct Plan {
        const char* name;
        const char* icon;
        const char* key;
        Node* page;
        Badge badge;
    };
    MainScreen& screen = hub.screen;
    // The position in this list is the view number: it picks the entry in UIBtn's tabs and is
    // passed to OnTouch, so the shop has to stand at kShopView.
    const Plan plans[] = {{"Build", "ui/tab_build", "Btn_Build", screen.buildPage, Badge::build},
                          {"Food", "ui/tab_food", "Btn_Guardian", screen.foodPage, Badge::guardian},
                          {"Tool", "ui/tab_tool", "Btn_Treasure", screen.toolPage, Badge::treasure},
                          {"Rebirth", "ui/tab_rebirth", "Btn_Rebirth", screen.rebirthPage, Badge::rebirth},
                          {"Shop", "ui/tab_shop", "Btn_Shop", screen.shopPage, Badge::shop}};
    BarGround(*screen.tabs, kTabsHeight);
    auto& self = *(hub.uibtn = &screen.panel->Add<UIBtn>());
    for (int view = 0; const Plan& plan : plans) {
        Node& node = screen.tabs->AddChild(plan.name).Fill();
        // Five tabs share the width by anchors: view 1 spans 0.2 to 0.4. The cast to float keeps
        // the division from ending in 0.
        node.anchorMin.x = view / float(std::size(plans));
        node.anchorMax.x = (view + 1) / float(std::size(plans));
        // Captured by value before view is raised below, so each tab passes on its own number.
        Tappable(node, [&self, view] { self.OnTouch(view); });

        UIBtn::Tab& tab = self.tabs[view++];
        tab.page = plan.page;
        // Both looks and the badge hang under this node, so hiding it alone clears the tab for the
        // lock.
        tab.usable = &node.AddChild("Usable").Fill();
        tab.plain = &TabLook(*tab.usable, "Plain", plan.icon, plan.key, false);
        tab.selected = &TabLook(*tab.usable, "Selected", plan.icon, plan.key, true).Hidden();
        tab.locked = &node.AddChild("Locked").Hidden().Sized({44, 44});
        Picture(*tab.locked, "ui/lock").color.a = 0.4f;
        DataManager::BindBadge(plan.badge, RedDot(*tab.usable, {-26, 18}));
    }

    // The shop tab carries this gift besides its red dot, each bound to a badge of its own.
    Node& gift =
        self.tabs[UIBtn::kShopView].usable->AddChild("Gift").Pin(anchor::topRight, {-10, 2}, {32, 32});
    Picture(gift, "ui/gift");
    gift.Add<AnimJump>();
    DataManager::BindBadge(Badge::shopAD, gift);
    screen.hurdleOffObjs.push_back(screen.tabs);
}

Node& SideButton(Node& column, const char* name, Sprite icon, OnClick onClick) {
    // Counted before the new child is added, so the first button is at 0 and the third at 128.
    // Hidden buttons get a place too, and BtnPosHandler takes these places as its slots.
    const float y = column.children().size() * kSidePitch;
    Node& node = column.AddChild(name).Hidden().At({0, y}).Sized(kSideButton);
    IconButton(node, std::move(icon), std::move(onClick));
    return node;
}

// The items' row lies at 10 + 2 * 64 = 138, level with the second button of the right column,
// which starts at 74.
void BuildMenu(GameManager& hub, Node& parent) {
    // Beside the toggle, the day, its guests and the fever meter leave no room on a narrow screen, so the
    // items fold out in a row below them.
    Node& menu =
        parent.AddChild("MenuItems").Pin(anchor::topRight, {-10, 10 + kMenuRow * kSidePitch}, kSideButton);
    auto& self = menu.Add<BtnExpand>();
    const auto item = [&](const char* name, Sprite icon, const OnClick& onClick) {
        // Folds first, so the menu is shut before the item's action runs. onClick is copied into
        // the handler, because the argument is a temporary that ends with the call.
        Node& node = SideButton(menu, name, std::move(icon), [&self, onClick] {
            self.Fold();
            onClick();
        });
        // Replaces the column place with one in a row, this time with the new child counted: -64,
        // then -128. BtnExpand reads these as the ends of its slides.
        node.At({-kSidePitch * menu.children().size(), 0});
    };
    item("Settings", "ui/settings", [] { PopupHandler::instance->OpenPopup("Config"); });
    item("PowerSaving", "ui/moon", [&hub] { hub.OnPowerSavingMode(); });
    // A sibling of the items and not one of them, because Fold hides every child of the menu.
    Node& toggle = parent.AddChild("Menu").Pin(anchor::topRight, {-10, 10}, kSideButton);
    // BtnExpand folds in Awake and writes to this icon, so it must be set by then.
    self.icon = IconButton(toggle, "ui/menu", [&self] { self.OnTouch(); }).icon;
}

void BuildSideButtons(GameManager& hub) {
    Unlockables& shown = hub.screen.unlockables;
    Node& buttons = hub.screen.battleHud->AddChild("SideButtons").Fill();
    buttons.sortOrder = 1;
    hub.screen.hurdleOffObjs.push_back(&buttons);
    BuildMenu(hub, buttons);

    Node& right = buttons.AddChild("Right").Pin(anchor::topRight, {-10, 10 + kSidePitch}, kSideButton);
    // Only the right column's handler is kept on the hub; both columns repack themselves in
    // LateUpdate.
    hub.btnPosHandler = &right.Add<BtnPosHandler>();
    shown.achieveBtn = &SideButton(right, "AchieveBtn", "ui/achievements", [&hub] { hub.OpenAchieve(); });
    shown.dialogReplayBtn = &SideButton(right, "AlbumBtn", "ui/album", [&hub] { hub.OpenDialogReplay(); });
    shown.dailyRewardBtn = &SideButton(right, "DailyBtn", "ui/axe", [&hub] { hub.OpenDailyReward(); });
    shown.hurdleBtn = &SideButton(right, "HurdleBtn", "ui/challenge", [&hub] { hub.OpenHurdlePage(); });

    Node& left = buttons.AddChild("Left").Box(10, 10, kSideButton.x, kSideButton.y);
    left.Add<BtnPosHandler>();
    shown.growPackageBtn = &SideButton(left, "GrowBtn", "ui/growth_pass", [&hub] { hub.OpenGrowPurchase(); });
    shown.profileBtn =
        &SideButton(left, "ProfileBtn", "ui/profile", [&hub] { hub.profilePage->OnProfile(); });
    hub.resoureViewer->offlinePopup =
        &SideButton(left, "OfflineBtn", "ui/warning", [&hub] { hub.resoureViewer->CallOfflinePopup(); });

    // This dot follows a badge of the data manager, while the dots below are left to the hub
    // through its pointers.
    DataManager::BindBadge(Badge::achieve, RedDot(*shown.achieveBtn));
    hub.dialogNoti = &RedDot(*shown.dialogReplayBtn);
    hub.dailyNoti = &RedDot(*shown.dailyRewardBtn);
    hub.hurdleNoti = &RedDot(*shown.hurdleBtn);
    hub.growPurchaseNoti = &RedDot(*shown.growPackageBtn);
    hub.profileNoti = &RedDot(*shown.profileBtn);
}

}  // namespace

void BuildHub(GameManager& hub) {
    MainScreen& screen = hub.screen;
    // Must come before the side buttons, which store the offline button in the ResoureViewer made
    // here.
    BuildTopBar(hub);
    BuildTabs(hub);
    BuildSideButtons(hub);
    BuildSmallPopups(hub);
    BuildEditionPages(hub);

    screen.battleHud->Add<PositonAutoSwitcher>(IngameCameraCont::changedSafe, false);
    screen.tabs->Add<PositonAutoSwitcher>(IngameCameraCont::changedSafe, true);
    screen.pages->Add<ScrollAutoSwitcher>(IngameCameraCont::changedSafe);

    hub.goodsExplosion = &screen.banners->AddChild("Rewards").Add<GoodsExplosion>();
    hub.goodsExplosion->node().sortOrder = 1;
    // Above the covers, so that a notice is read whatever else is up.
    hub.toasts = &screen.uiCanvas->node().AddChild("Toasts").Add<Toasts>();
}

}  // namespace tavern
