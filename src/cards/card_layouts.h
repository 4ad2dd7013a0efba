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

}  // namespace tavern
