#pragma once

#include "engine/node.h"

namespace tavern {

// The shortcut from a popup that spends jade to the jade page. It appears when a payment has been refused.
class BtnCallCashPopup : public Component {
public:
    // Pops in, unless it is there already.
    void SetBtn() { node().SetActive(true); }
    // For the popup's opening: hides it.
    void CheckBtn() { node().SetActive(false); }
    void OnTouch();

private:
    static void CallCashPopup();
};

// Adds the shortcut, hidden, at the end of the line that shows a popup's jade balance.
BtnCallCashPopup& BuildBtnCallCashPopup(Node& balanceLine);

}  // namespace tavern
