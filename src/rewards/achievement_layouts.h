#pragma once

namespace tavern {

class AchieveList;
class GetRewardPopup;
class Node;
enum class Achieve : int;

// The pieces of BuildAchievements.
GetRewardPopup& BuildGetRewardPopup(Node& host);
void BuildAchievePage(Node& host);
AchieveList& BuildAchieveRow(Node& list, Achieve counter);

}  // namespace tavern
