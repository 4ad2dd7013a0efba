#pragma once

#include "amount/big_amount.h"
#include "widgets/basics.h"

namespace tavern {

// The staff's total serving power, which counts up to each new value.
class GuardianState : public Component {
public:
    void OnEnable() override;

    Label* atkAmountText = nullptr;

private:
    Routine ChangeAtkAnim();
    void Show(const BigAmount& total);

    BigAmount _currentAtk;  // where the latest count-up ends
    RoutineHandle _countUp;
};

}  // namespace tavern
