#pragma once

namespace tavern {

class CashPopup;
class NoCashPopup;
class Node;

// The pages that BuildShop puts together.
CashPopup& BuildCashPopup(Node& host);
NoCashPopup& BuildNoCashPopup(Node& layer, CashPopup& offer);
void BuildGrowPackage(Node& host);

}  // namespace tavern
