#pragma once

namespace tavern {

class DailyRewardPopup;
class Node;

// The parts of BuildDailyGame.

// The meadow, the water, the Spirit, the axe and the prizes.
void BuildPondScene(DailyRewardPopup& page);
// The day's bonus, the help and the buff.
void BuildDailyPopups(Node& host, DailyRewardPopup& page);

}  // namespace tavern
