#pragma once

#include "widgets/basics.h"

namespace tavern {

class BtnCallCashPopup;

// Sells the end of every running skill and cool-down for jade, a few times a day and dearer each time.
class SkillResetPopup : public Component {
public:
    void OnTouch();

    void Awake() override;
    void OnEnable() override;

    Label* countAmountText = nullptr;
    Label* contextText2 = nullptr;
    Label* btn_cashAmount = nullptr;
    BtnCallCashPopup* getJade = nullptr;

private:
    bool Pay();

    int _resetCash = 0;
};

void BuildSkillResetPopup(Node& host);

}  // namespace tavern
