#pragma once

#include "widgets/readouts.h"

namespace tavern {

class GameManager;

// The spirit, the banner that collects his gift, and its offer.
void BuildFlyingGift(GameManager& hub);
// The page and the choice on top of it.
void BuildWelcomeBack(GameManager& hub);
void BuildBoosterPage(GameManager& hub);

// A window on the evening sky, with light turning behind whatever is added to it.
Node& GiftSky(Node& node);

// A line of a gift's bill: what it is, and how much.
struct GiftLine {
    // `isBest` marks the amount that the player is about to get.
    static GiftLine On(Node& node, std::string_view name, bool isBest);

    void Show(const Sprite& icon, std::string_view amount) const;

    Label* name = nullptr;
    widgets::IconAmount value{};
};

}  // namespace tavern
