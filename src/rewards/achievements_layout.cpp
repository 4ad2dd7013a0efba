/*
 * Creates the achievement manager and the screens around it, and puts them into the layers of the
 * main screen. BuildAchievements is the entry point; the two local builders make the popup for a
 * single tier and the banner for reached tiers. What other code has to call is stored in the hub,
 * such as getRewardPopup, through which AchievePopup pays the level reward.
 */
#include "flow/game_manager.h"
#include "flow/layouts.h"
#include "production/object_list_popup.h"
#include "rewards/achieve_info_popup.h"
#include "rewards/achieve_manager.h"
#include "rewards/achievement_layouts.h"
#include "rewards/achievement_noti.h"
#include "widgets/popup.h"
#include "widgets/sparkles.h"

namespace tavern {
namespace {

// Gives AchieveInfoPopup its parts. The title is the one that the popup frame already made, and
// the goal text stays empty here.
void BuildAchieveInfo(Node& host) {
    auto popup = widgets::Popup(host, "AchieveInfo", {.width = 520, .height = 440});
    auto& self = popup.Add<AchieveInfoPopup>();
    self.titleText = &popup.title;
    Node& picture = popup.body.AddChild("Picture").Pin(anchor::top, {0, 34}, {160, 160});
    self.rays = &picture.AddChild("Rays").Sized({270, 270});
    widgets::Rays(*self.rays, theme::kAmber);
    self.icon = widgets::GradedIcon::On(picture);

    self.cover = &picture.AddChild("Cover").Pin(anchor::bottom, {0, 20}, {260, 42});
    // The offset of -84 lifts the lock out of the strip, which is just 42 high, and over the
    // picture. As a child of the strip it is still shown and hidden with the strip.
    widgets::Picture(self.cover->AddChild("Lock").At({0, -84}).Sized({76, 76}), "ui/lock");
    widgets::Card(*self.cover, theme::kRow, Shape::kRound);
    widgets::Text(self.cover->AddChild("Text").Fill({16, 0, 16, 0}), Tr("Info_NoGet"));

    Node& goal = popup.body.AddChild("Goal").Bottom(2, 98);
    widgets::Panel(goal, theme::kPaper, 14);
    self.contextText = &widgets::Text(goal.AddChild("Text").Fill({16, 6, 16, 6}), {},
                                      {.size = theme::kNameSize, .color = theme::kInk, .wrap = true});
}

// Two nodes start hidden for different reasons. The outer one is the switch for the whole feature,
// and SetNoti drops ids while it is off. The plate inside is shown by PlayNext for as long as
// there are banners to play.
AchievementNoti& BuildAchievementNoti(Node& host) {
    constexpr Vec2 kSize{430, 96};
    constexpr float kTextLeft = 104;
    // Over the battle's sky, where it hides nothing that the player is tapping.
    Node& node = host.AddChild("AchieveNoti").Hidden().Pin({0.5, 0.105f}, {}, kSize);
    auto& self = node.Add<AchievementNoti>();
    Node& plate = node.AddChild("Banner").Hidden().Sized(kSize);
    self.bgPos = &plate;
    widgets::Panel(plate, theme::kPage).SetOutline(theme::kOutline, theme::kLantern);

    Node& picture = plate.AddChild("Picture").Pin(anchor::left, {10, 0}, {80, 80});
    self.icon = widgets::GradedIcon::On(picture);
    Node& glass = picture.AddChild("Glass").Fill(6);
    // Clipping lets the glow be seen just while it crosses the picture. The glass is 80 - 2 * 6 =
    // 68 high, so it reaches 34 from its centre. The tilted glow reaches about 44 from its own
    // centre and travels from 80 to -80, so at both ends it lies outside the glass.
    glass.clips = true;
    self.glowIcon = &glass.AddChild("Glow").Sized({150, 26});
    self.glowIcon->rotation = -25;
    widgets::Panel(*self.glowIcon, theme::kWhite.WithAlpha(0.7f), 0);
    // Added to the picture and not to the glass, so the sparkles are not cut off at the glass's
    // edge.
    self.sparkles = &widgets::Sparkles(picture.AddChild("Sparkles"));

    widgets::Text(plate.AddChild("Title").Top(13, 28, kTextLeft, 16), Tr("Ach_NotiText"),
                  {.size = theme::kSmallSize, .color = theme::kLantern, .align = widgets::Align::start});
    self.context = &widgets::Text(plate.AddChild("Name").Top(41, 40, kTextLeft, 16), {},
                                  {.size = 27, .align = widgets::Align::start});
    widgets::MirrorForArabic(plate);
    return self;
}

}  // namespace

// The banner is built before its node is stored in unlockables, since that node is read through
// hub.achieve. The page and the info popup are not kept in the hub.
void BuildAchievements(GameManager& hub) {
    MainScreen& screen = hub.screen;
    screen.root->AddChild("AchieveManager").Add<AchieveManager>();
    hub.getRewardPopup = &BuildGetRewardPopup(*screen.overlays);
    hub.objectListPopup = &BuildObjectList(*screen.popups);
    hub.achieve = &BuildAchievementNoti(*screen.effects);
    screen.unlockables.achieveObj = &hub.achieve->node();
    BuildAchievePage(*screen.subPages);
    BuildAchieveInfo(*screen.endPopups);
}

}  // namespace tavern
