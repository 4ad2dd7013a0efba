/*
 * Grows the panel's three blocks into view when it opens, or gives a notice and closes at once
 * without a network.
 */
#include "services/no_cash_popup.h"

#include "engine/tween.h"
#include "flow/game_manager.h"
#include "platform/platform.h"
#include "widgets/words.h"

namespace tavern {

void NoCashPopup::OnEnable() {
    if (!Platform::Current().device.IsNetworkReachable()) {
        GameManager::instance->Noti(Tr("Noti_NoCash"));
        return node().SetActive(false);
    }
    for (Node* block : {titleT, cashT, btnT}) {
        // A tween left from an earlier opening would fight over the scale.
        tween::Kill(*block);
        tween::Scale(*block, 1, 0.4).From(0).SetDelay(block == titleT ? 0 : 0.08).SetEase(Ease::outBack);
    }
}

void NoCashPopup::OnClose() {
    node().SetActive(false);
    GameManager::instance->SetPageState();
}

}  // namespace tavern
