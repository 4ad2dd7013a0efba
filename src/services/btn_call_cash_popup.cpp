/*
 * Leads from a popup that lacks jade to the shop: it closes the open popups and opens the shop
 * after a short pause.
 */
#include "services/btn_call_cash_popup.h"

#include "flow/game_manager.h"
#include "flow/popup_host.h"
#include "widgets/motions.h"

namespace tavern {

void BtnCallCashPopup::OnTouch() {
    constexpr double kPauseSeconds = 0.15;
    node().SetActive(false);
    PopupHandler::instance->ClosePopup();
    EndPopupHandler::instance->ClosePopup();
    // The callback is static and works through GameManager, so it needs nothing from this node,
    // which is hidden by then.
    Invoke(kPauseSeconds, CallCashPopup);
}

void BtnCallCashPopup::CallCashPopup() {
    // Set before the shop opens, so that the shop can read it while opening.
    GameManager::instance->isNeedCash = true;
    GameManager::instance->OpenShopPopup();
}

BtnCallCashPopup& BuildBtnCallCashPopup(Node& balanceLine) {
    Node& node = balanceLine.AddChild("GetJade").Hidden();
    node.Pin(IsRightToLeft() ? anchor::left : anchor::right, {}, {166, 52});
    node.Add<PopIn>(0.0f, 0.35f);
    auto& self = node.Add<BtnCallCashPopup>();
    widgets::TextButton(node.AddChild("Button").Fill(), Tr("Btn_CallCash"), widgets::Tone::selected,
                        [&self] { self.OnTouch(); });
    return self;
}

}  // namespace tavern
