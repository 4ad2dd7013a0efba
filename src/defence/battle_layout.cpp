/*
 * Assembles the battle on the main screen and wires its parts together through the hub. The order
 * in BuildBattle matters: the speech bubbles come before the hit effects that point to them, and
 * the stage HUD before the line that reads its gauges. BuildBanners comes last and needs
 * hub.feverMeter to be set.
 */
#include "defence/battle_layouts.h"
#include "defence/enemy_generator.h"
#include "defence/hit_effects.h"
#include "defence/ingame_camera_cont.h"
#include "flow/game_manager.h"
#include "flow/layouts.h"
#include "flow/speech_bubbles.h"
#include "flow/stage_hud.h"
#include "widgets/basics.h"

namespace tavern {
namespace {

SpeechBubbles& BuildSpeech(Node& node) {
    auto& self = node.Add<SpeechBubbles>();
    node.sortOrder = 1;
    self.speechObj = &node.AddChild("Bubble").Hidden();
    self.balloon = &self.speechObj->AddChild("Balloon");
    self.plate = &widgets::Card(*self.balloon, theme::kCream, 16);
    // The negative insets let the shout picture stick out by 20 at the sides and by 17 above and
    // below the balloon.
    self.speechShout = &self.balloon->AddChild("Shout").Fill({-20, -17, -20, -17});
    widgets::Picture(*self.speechShout, "battle/shout", Image::Fit::stretch);
    self.tail =
        &widgets::Picture(self.speechObj->AddChild("Tail").Sized({24, 18}).At({0, -8}), "battle/tail");
    self.speechText =
        &widgets::Text(self.balloon->AddChild("Text").Fill({8, 2, 8, 2}), {}, {.size = 17, .wrap = true});
    return self;
}

}  // namespace

void BuildBattle(GameManager& hub) {
    MainScreen& screen = hub.screen;
    hub.ingameCamera = &screen.gameCamera->node().Add<IngameCameraCont>(*screen.gameCamera, *screen.uiCamera);
    BuildBackdrop(hub);
    hub.speechBubbles = &BuildSpeech(screen.fieldEffects->AddChild("Speech"));
    BuildStaff(hub);
    screen.root->AddChild("EnemyGenerator").Add<EnemyGenerator>(*screen.actors);
    hub.hitEffects = &screen.fieldEffects->AddChild("Hits").Add<HitEffects>();
    hub.hitEffects->speech = hub.speechBubbles;
    BuildStageHud(hub);
    // Takes the pointers as they are now, so both gauges must have been built by this point.
    hub.hitEffects->overhead = {&hub.stageHud->hpGauge->node(), screen.unlockables.feverGauge};
    BuildBanners(hub);
}

}  // namespace tavern
