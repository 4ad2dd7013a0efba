/*
 * Runs the shop's draw tile. BuildShopGatcha makes the tile, its button and two dots; a touch
 * opens the draw page or, while that is closed, shows a notice. CheckNoti switches the dots
 * through pointers that the builder sets last, so it must not run before the tile is built.
 */
#include "cards/shop_gatcha.h"

#include "cards/card_side.h"
#include "flow/game_manager.h"
#include "flow/popup_host.h"
#include "state/data_manager.h"
#include "widgets/gift_dot.h"

namespace tavern {

using namespace widgets;

void ShopGatcha::OnTouch() {
    if (GameManager::instance->isBuildGatcha) return SubPageHandler::instance->OpenPopup("GatchaCardGet");
    // A count of 1 still gets the first message; the second starts at 2.
    const bool hasRebirths = DataManager::instance->ach_rebirthCount > 1;
    GameManager::instance->Noti(Tr(hasRebirths ? "Noti_NoOpenGatcha2" : "Noti_NoOpenGatcha"));
}

void ShopGatcha::CheckNoti() {
    const GameManager& hub = *GameManager::instance;
    const bool isRewardWaiting = DataManager::instance->isGatchaRewardNoti;
    // The other side's gift counts only while isGuardianGatcha is set.
    const bool isGiftReady =
        CardSide{true}.IsGiftReady() || (hub.isGuardianGatcha && CardSide{false}.IsGiftReady());
    // Both dots sit on one button, so a waiting reward hides the gift's dot and at most one shows.
    notiIcon->SetActive(isRewardWaiting);
    notiADIcon->SetActive(!isRewardWaiting && hub.isBuildGatcha && isGiftReady);
}

ShopGatcha& BuildShopGatcha(Node& node) {
    auto& self = node.Add<ShopGatcha>();
    // On a wide screen only the calm stretch of sky grows.
    Picture(node, "draw/tile_shop", Image::Fit::sliced).border = {.left = 30, .right = 340};
    Text(node.AddChild("Title").Box(22, 10, 330, 36), Tr("Shop_GMain"),
         {.size = 28, .color = theme::kLantern, .align = Align::start, .outline = true});
    Text(node.AddChild("Context").Box(22, 46, 310, 46), Tr("Shop_GContext"),
         {.size = theme::kSmallSize, .align = Align::start, .wrap = true});

    Node& button = node.AddChild("Open").Box(20, 94, 220, 56);
    TextButton(button, Tr("Shop_GBtn"), Tone::selected, [&self] { self.OnTouch(); });
    self.notiIcon = &RedDot(button);
    self.notiADIcon = &GiftDot(button);
    return self;
}

}  // namespace tavern
