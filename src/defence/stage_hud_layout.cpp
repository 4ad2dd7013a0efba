/*
 * Builds the battle read-outs: the day, the served bar, the guest count and the fever gauge. The
 * visible parts hang hidden under `battleHud`, while the StageHud and FeverMeter components sit on
 * a node of their own under the root, apart from what gets hidden. BuildStageHud creates that node
 * first, then stores what the helpers return in the components, and registers the parts with the
 * hub and the screen so that other code can reach them.
 */
#include "defence/battle_layouts.h"
#include "flow/fever_meter.h"
#include "flow/game_manager.h"
#include "flow/like_viewer.h"
#include "flow/stage_hud.h"
#include "flow/stage_viewer.h"
#include "widgets/readouts.h"
#include "widgets/sparkles.h"

namespace tavern {
namespace {

using widgets::Text;

constexpr Color kPlate = theme::kBar.WithAlpha(0.7f);
constexpr Color kServed = Color::Hex(0xff9044);
// One colour for each bar of the fever gauge, in grade order; there must be at least as many as
// LikeViewer has bars. The first also colours the gain text.
constexpr std::array kFeverColors{Color::Hex(0xff8fb8), theme::kEmphasis, theme::kLantern};

StageViewer& BuildDay(Node& node) {
    auto& self = node.Add<StageViewer>();
    widgets::Panel(node, kPlate, Shape::kRound);
    // Both day labels fill this window and it clips, so a label moved past its edge disappears
    // there.
    Node& window = node.AddChild("Window").Fill({10, 0, 10, 0});
    window.clips = true;
    self.today = &Text(window.AddChild("Label").Fill(), {}, {.size = 26, .color = theme::kCream});
    self.tomorrow = &Text(window.AddChild("Label").Fill().Hidden(), {}, {.size = 26, .color = theme::kCream});
    // Added to the plate and not to the window, so the sparkles are not clipped.
    self.particle = &widgets::Sparkles(node.AddChild("Skip").Sized({120, 10}), 14, 70);
    return self;
}

Label& BuildGuestsLeft(Node& node) {
    return *widgets::Pill(node, "face/tiger", kPlate).amount;
}

LikeViewer& BuildFeverGauge(Node& node) {
    auto& self = node.Add<LikeViewer>();
    widgets::Card(node, theme::kBar, Shape::kRound);
    // Each grade's bar covers the one before.
    for (size_t i = 0; i < self.bars.size(); ++i) {
        // Starts with no width. Pin and pivot are both on the left, so a bar that is widened grows
        // rightwards from 4 inside the edge.
        self.bars[i] = &node.AddChild("Bar").Pin(anchor::left, {4, 0}, {0, 14}).Pivot(anchor::left);
        widgets::Panel(*self.bars[i], kFeverColors[i], Shape::kRound);
    }
    Node& icon = node.AddChild("Icon").Pin(anchor::left, {-22, -1}, {34, 34});
    widgets::Picture(icon, "ui/fever");
    // Bursts of 2 under a cap of 12 leave room for six bursts at once.
    self.particle = &icon.Add<ParticleSystem>(ParticleSettings{.sprites = {"fx/heart"},
                                                               .burst = 2,
                                                               .maxParticles = 12,
                                                               .lifetime = {0.4f, 0.6f},
                                                               .speed = {50, 100},
                                                               .angle = {150, 260},
                                                               .size = {12, 18}});
    self.countText =
        &Text(node.AddChild("Gain").Pin(anchor::right, {62, 0}, {58, 26}), {},
              {.size = 20, .color = kFeverColors[0], .align = widgets::Align::left, .outline = true});
    self.percentText =
        &Text(node.AddChild("Speed").Sized({220, 28}), {}, {.size = theme::kSmallSize, .outline = true});
    return self;
}

}  // namespace

void BuildStageHud(GameManager& hub) {
    MainScreen& screen = hub.screen;
    Node& hud = *screen.battleHud;
    auto& self = screen.root->AddChild("StageHud").Add<StageHud>();
    hub.stageHud = &self;

    self.display = &hud.AddChild("Stage").Hidden().Fill();
    self.stageViewer = &BuildDay(self.display->AddChild("Day").Pin(anchor::top, {0, 12}, {188, 42}));
    self.hpGauge =
        &widgets::Bar(self.display->AddChild("Served").Pin(anchor::top, {0, 60}, {356, 30}), kServed);

    // A sibling of `display`, so showing the stage does not show the guest count; it is registered
    // as an unlockable of its own.
    Node& guestsLeft = hud.AddChild("GuestsLeft").Hidden().Pin(anchor::top, {146, 16}, {84, 34});
    self.stageEnemyCount = &BuildGuestsLeft(guestsLeft);
    screen.unlockables.enemyCount = &guestsLeft;

    // The extra 8 leaves a margin of 4 at both ends when a bar reaches kFullWidth.
    Node& fever = hud.AddChild("Fever").Hidden().Pin(anchor::top, {0, 95}, {LikeViewer::kFullWidth + 8, 22});
    hub.feverMeter = &self.node().Add<FeverMeter>();
    hub.feverMeter->likeViewer = &BuildFeverGauge(fever);
    screen.unlockables.feverGauge = &fever;

    // Appended, so that entries already in the list stay. The guest count is left out.
    screen.hurdleOffObjs.insert(screen.hurdleOffObjs.end(), {self.display, &fever});
}

}  // namespace tavern
