#pragma once

// The pieces that BuildCards puts together.
namespace tavern {

class GatchaBtn;
class GatchaCardGet;
class GatchaHandEffect;
class GatchaMain;
class GatchaResult;
class GatchaRevolution;
class GatchaUpgrade;
class IncreaseNum;
class Node;

GatchaCardGet& BuildGatchaCardGet(Node& host);
GatchaHandEffect& BuildGatchaHandEffect(Node& layer);
void BuildGatchaPercent(Node& host);
GatchaResult& BuildGatchaResult(Node& host, GatchaCardGet& drawScreen);
GatchaUpgrade& BuildGatchaUpgrade(Node& host);
GatchaRevolution& BuildGatchaRevolution(Node& host);
GatchaMain& BuildGatchaMain(Node& host);
void BuildGatchaInfo(Node& host, GatchaMain& collection);
GatchaBtn& BuildGatchaBtn(Node& header, bool isBuild);
IncreaseNum& BuildIncreaseNum(Node& layer);

// Heights from the middle of the screen. The card-bonus toast counts at the top of the card screens, and the
// draw result keeps its jade and its tiles clear below it, since the toast comes with nearly every new card.
inline constexpr float kBonusToastY = -512;
inline constexpr float kBonusToastHeight = 84;
inline constexpr float kBelowToastGap = 8;
inline constexpr float kResultJadeHeight = 44;
inline constexpr float kResultJadeY =
    kBonusToastY + (kBonusToastHeight + kResultJadeHeight) / 2 + kBelowToastGap;
inline constexpr float kResultTilesTop = kResultJadeY + kResultJadeHeight / 2 + kBelowToastGap;

}  // namespace tavern
