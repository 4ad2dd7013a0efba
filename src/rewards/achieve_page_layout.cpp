/*
 * Builds the nodes of the achievement page and of its rows, and gives the components pointers to
 * the parts they update later. BuildAchievePage makes the level card, an empty scrolling list and
 * the footer button. The rows come afterwards, when AchievePopup::Awake calls BuildAchieveRow for
 * the counters. Awake already uses the list and the reward button, so both pointers have to be set
 * before it runs. Texts created empty here are filled by the components.
 */
#include "engine/ui/scroll_view.h"
#include "rewards/achieve_list.h"
#include "rewards/achieve_popup.h"
#include "rewards/achievement_layouts.h"
#include "widgets/popup.h"
#include "widgets/sparkles.h"

namespace tavern {
namespace {

constexpr float kHeaderHeight = 124;
constexpr float kPad = 12;
constexpr float kIconSide = 104;
constexpr Vec2 kButtonSize{122, 76};
// The margins of what stands between the icon and the button.
constexpr float kLeft = kIconSide + 2 * kPad;
// This gives 122 + 24 = 146 on the right, against 104 + 24 = 128 on the left.
constexpr float kRight = kButtonSize.x + 2 * kPad;

// Fills in the popup's levelText, progressBar, btnReward and notiIcon, which AchievePopup::Renewal
// uses without a null check. The button's handler holds a reference to the popup, so the popup
// must live as long as the button.
void BuildLevelCard(Node& card, AchievePopup& self) {
    widgets::Card(card, theme::kPaper);
    Node& badge = card.AddChild("Level").Pin(anchor::left, {kPad, 0}, {kIconSide, kIconSide});
    widgets::Rays(badge.AddChild("Rays").Sized({124, 124}), theme::kAmber);
    Node& disc = badge.AddChild("Disc").Sized({84, 84});
    widgets::Card(disc, theme::kRose, Shape::kRound);
    widgets::Text(disc.AddChild("Caption").Top(9, 22, 14, 14), Tr("Ingame_Lv"),
                  {.size = theme::kSmallSize, .color = theme::kLantern});
    self.levelText =
        &widgets::Text(disc.AddChild("Number").Top(28, 46, 10, 10), {}, {.size = 36, .outline = true});

    widgets::Text(card.AddChild("Caption").Top(10, 60, kLeft, kRight), Tr("AchP_Reward"),
                  {.color = theme::kInk, .align = widgets::Align::start, .wrap = true});
    // Starts in the same colour that the flash in AchievePopup::Renewal fades back to.
    self.progressBar =
        &widgets::Bar(card.AddChild("Progress").Bottom(18, 32, kLeft, kRight), AchievePopup::kBarColor);

    Node& button = card.AddChild("Reward").Pin(anchor::right, {-kPad, 0}, kButtonSize);
    self.btnReward =
        &widgets::PriceButton(button, {}, "ui/jade", widgets::Tone::buy, [&self] { self.OnTouch(); });
    self.notiIcon = &widgets::RedDot(button);
    widgets::MirrorForArabic(card);
}

}  // namespace

AchieveList& BuildAchieveRow(Node& list, Achieve counter) {
    // Names count from one and are padded to two digits: counter 0 gives Ach_01 and counter 9
    // gives Ach_10.
    const std::string name = fmt::format("Ach_{:02}", static_cast<int>(counter) + 1);
    // Rows are all created at the same height in the list. AchievePopup::ListSort gives them their
    // places.
    Node& row = list.AddChild(name).Top(0, AchievePopup::kRowHeight);
    auto& self = row.Add<AchieveList>(counter);
    widgets::Card(row, theme::kRow);

    Node& picture = row.AddChild("Picture").Pin(anchor::left, {kPad, 0}, {kIconSide, kIconSide});
    self.icon = widgets::GradedIcon::On(picture);
    // The cover is partly transparent, so the icon still shows through it. The lock is its child,
    // so the two are shown or hidden together.
    self.coverImage = &picture.AddChild("Cover").Fill(2);
    widgets::Panel(*self.coverImage, theme::kBar.WithAlpha(0.55f));
    widgets::Picture(self.coverImage->AddChild("Lock").Pin(anchor::bottomRight, {2, 2}, {42, 42}), "ui/lock");

    self.titleText = &widgets::Text(row.AddChild("Name").Top(9, 32, kLeft, kRight), {},
                                    {.size = theme::kNameSize, .align = widgets::Align::start});
    self.contextText = &widgets::Text(
        row.AddChild("Goal").Top(40, 50, kLeft, kRight), {},
        {.size = theme::kSmallSize, .color = theme::kMuted, .align = widgets::Align::start, .wrap = true});
    self.progressBar = &widgets::Bar(row.AddChild("Progress").Bottom(13, 27, kLeft, kRight));

    Node& button = row.AddChild("Claim").Pin(anchor::right, {-kPad, 0}, kButtonSize);
    self.btn = &widgets::TextButton(button, {}, widgets::Tone::buy, [&self] { self.OnTouch(); });
    self.notiIcon = &widgets::RedDot(button);
    self.sparkles = &widgets::Sparkles(button.AddChild("Sparkles"));
    widgets::MirrorForArabic(row);
    return self;
}

// The component is added before the level card is built, because the card stores its parts in it
// and its button calls it.
void BuildAchievePage(Node& host) {
    auto page = widgets::Page(host, "Achieve", "AchP_Title");
    widgets::GrowWithScreen(page.window);
    auto& self = page.Add<AchievePopup>();
    BuildLevelCard(page.body.AddChild("LevelCard").Top(4, kHeaderHeight), self);
    // The card starts at 4 and is 124 high, so it ends at 128. The list starts at 134, which
    // leaves a gap of 6.
    self.scroll = &page.body.AddChild("List")
                       .Fill({.top = kHeaderHeight + 10, .bottom = widgets::kFooterHeight + theme::kGap})
                       .Add<ScrollView>();
    widgets::TextButton(widgets::FooterSlot(page.body, "Collection"), Tr("AchP_Collection"),
                        widgets::Tone::plain, [&self] { self.CallAllPopup(); });
}

}  // namespace tavern
