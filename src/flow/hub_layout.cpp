#include "flow/btn_pos_handler.h"
#include "flow/close_escape.h"
#include "flow/game_manager.h"
#include "flow/gold_viewer.h"
#include "flow/goods_explosion.h"
#include "flow/layouts.h"
#include "flow/resoure_viewer.h"
#include "flow/ui_btn.h"

namespace tavern {

// PENDING
void BuildHub(GameManager& hub) {
    Node& pending = hub.screen.root->AddChild("Pending").Hidden();
    hub.uibtn = &pending.Add<UIBtn>();
    hub.btnPosHandler = &pending.Add<BtnPosHandler>();
    hub.goldViewer = &pending.Add<GoldViewer>();
    hub.resoureViewer = &pending.Add<ResoureViewer>();
    hub.goodsExplosion = &pending.Add<GoodsExplosion>();
    hub.closeEscape = &pending.Add<CloseEscape>();
}

}  // namespace tavern
