#pragma once

#include <string>

#include "amount/big_amount.h"
#include "engine/render/image.h"
#include "engine/text/label.h"

namespace tavern {

class BtnCallCashPopup;

// Asks before jade is spent on a hotteok pack, a shop upgrade or a challenge upgrade, then charges it and
// completes the purchase.
class ShopConfirm : public Component {
public:
    // A row of upgrades first puts itself into the hub's `shopUpgrade` or `hurdleUpgradeList`.
    static void Open(const std::string& key, const Sprite& picture, int cost, const BigAmount& hotteok = {});

    void OnEnable() override;
    void OnTouch();

    Label* titleText = nullptr;
    Image* icon = nullptr;
    Label* nameText = nullptr;
    Label* contextText = nullptr;
    Label* priceText = nullptr;
    BtnCallCashPopup* popup = nullptr;

private:
    enum class Kind { pack, shopUpgrade, challengeUpgrade };

    void Buy();

    // Kept from the opening, since jade taken in the meantime goes through the same fields of the hub.
    std::string _dataName;
    Kind _kind = Kind::pack;
    int _cost = 0;
    BigAmount _goldAmount;
};

void BuildShopConfirm(Node& host);

}  // namespace tavern
