#include "defence/enemy_generator.h"
#include "defence/fever_ingame_effect.h"
#include "defence/ingame_camera_cont.h"
#include "defence/result_anim.h"
#include "flow/game_manager.h"
#include "flow/layouts.h"

namespace tavern {

// PENDING
void BuildBattle(GameManager& hub) {
    Node& pending = hub.screen.root->AddChild("Pending").Hidden();
    pending.Add<EnemyGenerator>();
    hub.resultScript = &pending.Add<ResultAnim>();
    hub.ingameCamera = &pending.Add<IngameCameraCont>();
    hub.feverIngameEffect = &pending.Add<FeverIngameEffect>();
}

}  // namespace tavern
