/*
 * Steps the bulk-buy mode on a tap and decides at each enabling whether the compact-list switch is
 * seen. The mode is held by reference, so a step changes the owner's value at once, before the
 * caption is redrawn and the change is announced. Awake must settle whether the switch was already
 * revealed, because OnEnable plays the entrance on the strength of that answer.
 */
#include "production/list_header.h"

#include "flow/game_manager.h"
#include "production/upgrade_manager.h"
#include "state/data_manager.h"
#include "state/upgrade_rules.h"

namespace tavern {
namespace {

std::string ModeWord(UpgradeBtnGrade mode) {
    switch (mode) {
        case UpgradeBtnGrade::x1: return InReadingOrder({"x", "1"});
        case UpgradeBtnGrade::x10: return InReadingOrder({"x", "10"});
        case UpgradeBtnGrade::x100: return InReadingOrder({"x", "100"});
        case UpgradeBtnGrade::Next: return Tr("Ingame_Next");
        case UpgradeBtnGrade::Max: return Tr("Ingame_Max");
    }
    return {};
}

}  // namespace

void ListHeader::Awake() {
    // A switch earned since the scene began still has its entrance to make.
    _isSwitchRevealed = DataManager::instance->IsUpgradeOpen(kCompactListsUpgrade) &&
                        !UpgradeManager::instance->isSimpleMenuOpenAnimStart;
}

void ListHeader::OnEnable() {
    SetBtnText();
    const bool isHurdle = GameManager::instance->isHurdle;
    // During a hurdle the flag stays unset, so the entrance waits for a later enabling.
    if (!isHurdle && !_isSwitchRevealed && UpgradeManager::instance->isSimpleMenuOpenAnimStart) {
        _isSwitchRevealed = true;
        UpgradeManager::instance->PlayAnim(*simpleBtn, true);
    }
    simpleBtn->SetActive(_isSwitchRevealed && !isHurdle);
}

void ListHeader::OnChangeState() {
    // Max wraps to x1; the cast needs consecutive enumerators with Max the highest.
    _mode = _mode >= UpgradeBtnGrade::Max ? UpgradeBtnGrade::x1
                                          : static_cast<UpgradeBtnGrade>(static_cast<int>(_mode) + 1);
    SetBtnText();
    widgets::PlayUi("Btn");
    DataManager::ChangeBuildBtnEvent(_mode);
}

void ListHeader::SetBtnText() {
    upgradeBtnText->SetText(InReadingOrder({Tr(_captionKey), " ", ModeWord(_mode)}));
}

}  // namespace tavern
