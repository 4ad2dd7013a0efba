/*
 * Asks for confirmation of a purchase paid in jade and then delivers it. Open leaves the key,
 * picture, cost and amount in GameManager and opens the popup, and OnEnable copies what the
 * purchase needs and picks one of three kinds from the key. A touch runs Buy, which takes the
 * payment first and then hands over to the reward popup or to one of the two upgrade screens.
 */
#include "services/shop_confirm.h"

#include "defence/hurdle_upgrade_list.h"
#include "flow/game_manager.h"
#include "flow/jade_balance.h"
#include "flow/popup_host.h"
#include "platform/platform.h"
#include "rewards/get_reward_popup.h"
#include "services/btn_call_cash_popup.h"
#include "services/shop_rows.h"
#include "state/data_manager.h"
#include "widgets/motions.h"
#include "widgets/readouts.h"
#include "widgets/sparkles.h"

namespace tavern {

using namespace widgets;

// The fields are filled before the popup opens, since OnEnable reads them from the hub.
void ShopConfirm::Open(const std::string& key, const Sprite& picture, int cost, const BigAmount& hotteok) {
    GameManager& hub = *GameManager::instance;
    hub.popupName = key;
    hub.popupIcon = picture;
    hub.popupCost = cost;
    hub.popupAmount = hotteok;
    EndPopupHandler::instance->OpenPopup("ShopConfirm");
}

void ShopConfirm::OnEnable() {
    const GameManager& hub = *GameManager::instance;
    // Buy works from these copies, so the price charged is the one shown even if the hub's fields
    // change while the popup is open.
    _dataName = hub.popupName;
    _cost = hub.popupCost;
    _goldAmount = hub.popupAmount;
    // The pack test comes first, so a pack whose key begins with H is still a pack. Any other key
    // such as H3 is a challenge upgrade with the texts Hurdle_U_H3 and Hurdle_U_H3C, while the
    // remaining kinds add _Name and _Text to the key.
    _kind = IsHotteokPack(_dataName)     ? Kind::pack
            : _dataName.starts_with('H') ? Kind::challengeUpgrade
                                         : Kind::shopUpgrade;

    const bool isChallenge = _kind == Kind::challengeUpgrade;
    titleText->SetText(Tr(_kind == Kind::pack ? "Confirm_Buy" : "Confirm_Upgrade"));
    nameText->SetText(Tr(isChallenge ? "Hurdle_U_" + _dataName : _dataName + "_Name"));
    contextText->SetText(Tr(isChallenge ? "Hurdle_U_" + _dataName + "C" : _dataName + "_Text"));
    icon->sprite = hub.popupIcon;
    priceText->SetText(FormatN0(_cost));
    popup->CheckBtn();
}

void ShopConfirm::OnTouch() {
    try {
        Buy();
    } catch (const std::exception&) {
        // Both names are recorded because the hub's may no longer match the copy taken when the
        // popup opened.
        Platform::Current().analytics.SetCrashKey("ShopConfirm",
                                                  GameManager::instance->popupName + ", " + _dataName);
        // The button's event reports it, and the game goes on.
        throw;
    }
}

void ShopConfirm::Buy() {
    // Lives until the function returns, so the payment and the delivery both fall within its
    // scope.
    const DataManager::SaveTogether together;
    // A negative amount takes jade away, so a cost of 300 is passed as -300. On false nothing is
    // delivered and the popup stays open.
    if (!DataManager::instance->GetCash(-_cost)) {
        PlayUi("Btn");
        return popup->SetBtn();
    }
    GameManager& hub = *GameManager::instance;
    // Closed before the delivery, so that this call cannot hit the reward popup opened below.
    EndPopupHandler::instance->ClosePopup();
    switch (_kind) {
        case Kind::pack:
            PlayUi("Upgrade");
            hub.getRewardPopup->OpenReward("Gold", _goldAmount, "Hotteok");
            break;
        // Neither upgrade call is given a key or a cost, so those screens must know for themselves
        // which upgrade was chosen.
        case Kind::shopUpgrade: hub.shopUpgrade->LvUp(); break;
        case Kind::challengeUpgrade: hub.hurdleUpgradeList->UpgradeDone(); break;
    }
}

// The labels and the icon are created empty, as OnEnable fills them at each opening. The component
// has to be added before the buttons, because the buy callback holds a reference to it.
void BuildShopConfirm(Node& host) {
    auto popup = Popup(host, "ShopConfirm", {.height = 580});
    auto& self = popup.Add<ShopConfirm>();
    Node& body = popup.body;
    self.titleText = &popup.title;

    Node& stage = body.AddChild("Goods").Top(8, 176);
    Rays(stage.AddChild("Rays").Sized({220, 220}), theme::kAmber);
    self.icon = &Picture(stage.AddChild("Icon").Sized({128, 128}));
    self.icon->node().Add<Bob>(4.0f);
    self.nameText = &Text(body.AddChild("Name").Top(188, 42), {}, {.size = 28, .color = theme::kRose});
    self.contextText = &Paragraph(body.AddChild("Context").Top(232, 84));

    Node& balance = body.AddChild("Balance").Top(326, 52);
    BuildJadeBalance(balance.AddChild("Jade").Sized({160, 42}));
    self.popup = &BuildBtnCallCashPopup(balance);

    TextButton(FooterSlot(body, "Cancel", 0, 2), Tr("Btn_Cancle"), Tone::plain,
               [] { EndPopupHandler::instance->ClosePopup(); });
    const auto buy = [&self] { self.OnTouch(); };
    self.priceText = PriceButton(FooterSlot(body, "Buy", 1, 2), {}, "ui/jade", Tone::jade, buy).amount;
}

}  // namespace tavern
