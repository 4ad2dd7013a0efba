#pragma once

#include <optional>
#include <string>

#include "bot/basket.h"
#include "bot/hands.h"

// What a player does on each screen. Each chore looks whether it is due, and may leave any page open.

namespace tavern::bot {

// shopping.cpp
void Buy(Hands& hands, const Basket& basket);

// rewards.cpp
void UseSkills(Hands& hands);
void CatchGift(Hands& hands);
// Boosters, free jade, achievements, the album, the growth pass and the pond.
void CollectRewards(Hands& hands);

// jade.cpp
// The gift draws, and with `paysForOne` a normal draw too; then the best cards are levelled and equipped.
void DrawCards(Hands& hands, bool paysForOne);
// Spends what is not needed for the next card draw.
void BuyShopUpgrades(Hands& hands);
// Buys a hotteok pack if that should carry the run to a milestone of the growth pass that repays it.
// Answers its name.
std::optional<std::string> BuyPackForMilestone(Hands& hands);

// run_end.cpp
// Spends the tickets, on new stages while they look winnable.
void PlayChallenges(Hands& hands);
bool CanRebirth();
void Rebirth(Hands& hands);
void SpendLotus(Hands& hands);

}  // namespace tavern::bot
