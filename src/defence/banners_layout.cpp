/*
 * Builds the banners that announce a victory, a record and fever, all hidden until they are played
 * through the pointers kept here. BuildBanners puts them under one Results node, which carries
 * both ResultAnim and FeverAnim; the hub keeps the first, and the fever meter gets the second. The
 * battle HUD and hub.feverMeter must therefore exist before the call.
 */
#include "defence/battle_layouts.h"
#include "defence/fever_anim.h"
#include "defence/result_anim.h"
#include "flow/fever_meter.h"
#include "flow/game_manager.h"
#include "widgets/basics.h"
#include "widgets/sparkles.h"

namespace tavern {
namespace {

using widgets::Picture;
using widgets::Text;

// Heights above the field's lower edge. Banners that may meet keep to different ones.
constexpr float kVictoryHeight = 212;
constexpr float kBossHeight = 190;
constexpr float kRecordHeight = 132;
// Shared by the on and off banners, which would cover each other if shown together.
constexpr float kFeverHeight = 88;

// Pin sets the anchor and the size, then At lifts the banner by its height; y grows downwards,
// hence the minus.
Node& Banner(Node& parent, const char* name, float height, Vec2 size) {
    return parent.AddChild(name).Hidden().Pin(anchor::bottom, {}, size).At({0, -height});
}

void BuildVictory(ResultAnim& self) {
    self.victory = &Banner(self.node(), "Victory", kVictoryHeight, {380, 84});
    Picture(*self.victory, "battle/ribbon");
    Text(self.victory->AddChild("Text").Fill({76, 10, 76, 22}), Tr("Clear_Day"),
         {.size = 30, .outline = true});

    self.victoryBoss = &Banner(self.node(), "VictoryBoss", kBossHeight, {460, 200});
    // A second copy of the plaque, added first so that it lies behind the real one, and a node of
    // its own so that it can be animated alone.
    self.victoryBossEffect = &self.victoryBoss->AddChild("Echo").Fill();
    Picture(*self.victoryBossEffect, "battle/plaque");
    Node& plaque = self.victoryBoss->AddChild("Plaque").Fill();
    Picture(plaque, "battle/plaque");
    // Top takes the y and the height first: 76 + 52 = 128 is where the line below starts.
    Text(plaque.AddChild("Title").Top(76, 52, 76, 76), Tr("Clear_Boss"),
         {.size = 40, .color = theme::kLantern, .outline = true});
    Text(plaque.AddChild("Text").Top(128, 30, 76, 76), Tr("Clear_BossLine"), {.color = theme::kCream});
    self.confetti = &widgets::Confetti(
        self.node().AddChild("Confetti").Pin(anchor::bottom, {0, -kBossHeight}, {300, 0}), 30);
}

void BuildRecords(ResultAnim& self) {
    self.dayOld = &Banner(self.node(), "DaysBehind", kRecordHeight, {300, 82});
    widgets::Card(*self.dayOld, theme::kPage.WithAlpha(0.94f));
    // The icon ends at 12 + 58 = 70, and the texts start at 76 to clear it.
    Picture(self.dayOld->AddChild("Icon").Pin(anchor::left, {12, 0}, {58, 58}), "ui/achievements");
    Text(self.dayOld->AddChild("Title").Top(7, 26, 76, 14), Tr("Day_Old"),
         {.size = theme::kSmallSize, .color = theme::kMuted});
    self.oldDayText =
        &Text(self.dayOld->AddChild("Days").Top(32, 44, 76, 14), {}, {.size = 34, .color = theme::kLantern});

    self.dayNew = &Banner(self.node(), "NewRecord", kRecordHeight, {860, 84});
    widgets::Panel(*self.dayNew, theme::kLantern, 0);
    // Inset by 6 above and below, the band is 84 - 12 = 72 high and leaves two lantern-coloured
    // edges of the panel showing.
    self.dayBg = &self.dayNew->AddChild("Band").Fill({0, 6, 0, 6});
    widgets::Panel(*self.dayBg, theme::kEmphasis, 0).bottomColor = Color::Hex(0x9c2160);
    // A child of the banner and not of the band, so that the band can move or stretch without the
    // words.
    self.dayText = &self.dayNew->AddChild("Words").Sized({500, 64});
    // The insets of 70 leave room for a jade of 56 at either end, with 14 to spare.
    Text(self.dayText->AddChild("Text").Fill({70, 0, 70, 0}), Tr("Day_New"), {.size = 42, .outline = true});
    for (const Vec2 side : {anchor::left, anchor::right}) {
        Picture(self.dayText->AddChild("Jade").Pin(side, {}, {56, 56}), "ui/jade");
    }
}

FeverAnim& BuildFeverBanners(Node& node) {
    auto& self = node.Add<FeverAnim>();
    self.on = &Banner(node, "FeverOn", kFeverHeight, {440, 130});
    Picture(*self.on, "battle/fever");
    Text(self.on->AddChild("Title").Top(24, 54, 104, 56), Tr("FeverOn_1"),
         {.size = 46, .color = theme::kLantern, .outline = true});
    Text(self.on->AddChild("Text").Top(78, 28, 104, 56), Tr("FeverOn_2"), {.outline = true});

    self.off = &Banner(node, "FeverOff", kFeverHeight, {320, 52});
    widgets::Card(*self.off, theme::kPage.WithAlpha(0.9f), Shape::kRound);
    Text(self.off->AddChild("Text").Fill({22, 4, 22, 4}), Tr("FeverOff"),
         {.size = 24, .color = theme::kMuted});
    return self;
}

}  // namespace

void BuildBanners(GameManager& hub) {
    Node& node = hub.screen.battle->AddChild("Results").Fill();
    // Copied once, so a later change to the HUD's order does not reach the banners.
    node.sortOrder = hub.screen.battleHud->sortOrder;
    hub.resultScript = &node.Add<ResultAnim>();
    BuildVictory(*hub.resultScript);
    BuildRecords(*hub.resultScript);
    hub.feverMeter->banner = &BuildFeverBanners(node);
}

}  // namespace tavern
