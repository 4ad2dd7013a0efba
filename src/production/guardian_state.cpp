/*
 * Shows the staff's total power on enable and counts up to the new total after each staff upgrade
 * event.
 */
#include "production/guardian_state.h"

#include <utility>

#include "state/data_manager.h"
#include "state/gold_string_changer.h"

namespace tavern {
namespace {

constexpr int kCountSteps = 8;
constexpr double kStepSeconds = 0.025;

}  // namespace

void GuardianState::OnEnable() {
    _currentAtk = DataManager::instance->GetGuardianAllAtk();
    Show(_currentAtk);
    DataManager::upgradeGuardianEvent.Subscribe(
        WhileEnabled(), [this](const std::string&) { RestartRoutine(_countUp, ChangeAtkAnim()); });
}

Routine GuardianState::ChangeAtkAnim() {
    // The target is stored at once, so a count-up that is cut short makes the next one start from
    // that target.
    const BigAmount from = std::exchange(_currentAtk, DataManager::instance->GetGuardianAllAtk());
    const BigAmount step = (_currentAtk - from) * (1.0 / kCountSteps);
    // From 100 to 180 this shows 100, 110 and so on to 160, then 180 at the end. A start from zero
    // is not shown.
    for (int i = 0; i < kCountSteps - 1; ++i) {
        if (const BigAmount value = from + step * i; value > 0) Show(value);
        co_await Seconds(kStepSeconds);
    }
    Show(_currentAtk);
}

void GuardianState::Show(const BigAmount& total) {
    atkAmountText->SetText(GoldStringChanger::GetGoldString(total));
}

}  // namespace tavern
