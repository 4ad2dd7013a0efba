#include "defence/battle_layouts.h"
#include "defence/enemy_generator.h"
#include "defence/ingame_camera_cont.h"
#include "defence/result_anim.h"
#include "flow/game_manager.h"
#include "flow/layouts.h"
#include "widgets/basics.h"

namespace tavern {

void BuildBattle(GameManager& hub) {
    MainScreen& screen = hub.screen;
    hub.ingameCamera = &screen.gameCamera->node().Add<IngameCameraCont>(*screen.gameCamera, *screen.uiCamera);
    BuildBackdrop(hub);

    // PENDING
    widgets::Picture(screen.actors->AddChild("Velka").Box(180, 220, 120, 120), "staff/G001_idle_0");
    Node& pending = screen.root->AddChild("Pending").Hidden();
    pending.Add<EnemyGenerator>();
    hub.resultScript = &pending.Add<ResultAnim>();
}

}  // namespace tavern
