#pragma once

#include "defence/hurdle_main.h"

namespace tavern {

class GameManager;

// The parts of BuildChallenge.
void BuildHurdlePage(GameManager& hub);
void BuildHurdlePopups(GameManager& hub);

// What a clear pays: a line of text over the jade.
HurdleRewardView BuildHurdleReward(Node& node);

}  // namespace tavern
