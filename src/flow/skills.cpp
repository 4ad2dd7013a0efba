/*
 * Switches the effects of the skills, picked by index. The auto-tap is a routine that runs until
 * it is stopped; the others set a multiplier in the saved data and then renew the figures that
 * depend on it, in that order.
 */
#include "flow/skills.h"

#include <array>

#include "flow/game_manager.h"
#include "production/product2.h"
#include "state/data_manager.h"

namespace tavern {
namespace {

constexpr double kAutoTapSeconds = 0.065;

Routine StartSkillProduct() {
    const GameManager& hub = *GameManager::instance;
    // The view to tap is chosen anew each time, since the active one may change while the skill
    // runs.
    for (;;) {
        (hub.product->node().activeInHierarchy() ? hub.product : hub.productSimple)->ProductAutoAnim();
        // About 15 taps a second.
        co_await Seconds(kAutoTapSeconds);
    }
}

}  // namespace

void GameManager::SetSkill_AutoTouch(bool isOn) {
    isSkill1On = isOn;
    // Stopping first means that switching on twice still leaves one loop.
    _autoTouch.Stop();
    if (isOn) _autoTouch = StartRoutine(StartSkillProduct());
}

void GameManager::SetSKillProductMulty(bool isOn) {
    DataManager& data = *DataManager::instance;
    data.SetSkillProductMulty(isOn);
    // The stand's row is recalculated before the event, so that listeners read the new figure.
    data.BuildCalc(kStandRow);
    DataManager::UpgradeBuildRenewalEvent(kStandRow);
}

void GameManager::SetSKillBuildMulty(bool isOn) {
    DataManager::instance->SetSkillBuildMulty(isOn);
    DataManager::instance->RenewIncomes();
}

void GameManager::SetSKillGuardianMulty(bool isOn) {
    DataManager::instance->SetSkillGuardianMulty(isOn);
    DataManager::instance->RenewAttacks();
}

void SwitchSkill(int index, bool isOn) {
    // The order of the table is the skill index; at() throws for an index outside 0 to 3.
    static constexpr std::array kSwitches = {
        &GameManager::SetSkill_AutoTouch, &GameManager::SetSKillProductMulty,
        &GameManager::SetSKillBuildMulty, &GameManager::SetSKillGuardianMulty};
    (GameManager::instance->*kSwitches.at(index))(isOn);
}

}  // namespace tavern
