#pragma once

#include "engine/node.h"

namespace tavern {

// The shop tab's tile that leads to the card draw.
class ShopGatcha : public Singleton<ShopGatcha> {
public:
    void OnEnable() override { CheckNoti(); }

    void OnTouch();
    void CheckNoti();

    Node* notiIcon = nullptr;    // a level reward is waiting
    Node* notiADIcon = nullptr;  // a gift draw is ready
};

inline constexpr float kShopGatchaHeight = 160;

// Dresses a row of the shop tab, kShopGatchaHeight high and as wide as the list.
ShopGatcha& BuildShopGatcha(Node& node);

}  // namespace tavern
