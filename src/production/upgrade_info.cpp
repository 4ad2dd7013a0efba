/*
 * Fills the upgrade cell and the popup that a tap on it opens. The cell's `_data` decides what the
 * tap does: a row opens the popup, null brings a notice instead. The popup gets its row by name
 * through `PopupHandler::dataName`, so Open stores the name before it asks for the popup, and
 * OnEnable takes it from there.
 */
#include "production/upgrade_info.h"

#include "flow/game_manager.h"
#include "flow/popup_host.h"
#include "state/data_manager.h"
#include "tables/economy_tables.h"
#include "widgets/phrases.h"
#include "widgets/readouts.h"

namespace tavern {

void UpgradeInfo::SetData(std::string_view name, bool isUprade) {
    _data = UpgradeData::GetEntity(name);
    icon.Show(*_data);
    coverImage->SetActive(!isUprade);
    lvAmount->node().SetActive(false);
}

void UpgradeInfo::SetData(int lv) {
    _data = nullptr;
    icon.ShowNone();
    coverImage->SetActive(false);
    lvAmount->node().SetActive(true);
    lvAmount->SetText(widgets::LevelText(lv));
}

void UpgradeInfo::OnTouch() {
    if (_data) {
        UpgradeInfoPopup::Open(*_data);
    } else {
        GameManager::instance->Noti(Tr("Noti_NoUpgrade"));
    }
}

void UpgradeInfoPopup::Open(const UpgradeData& row) {
    PopupHandler::instance->dataName = row.name;
    EndPopupHandler::instance->OpenPopup("UpgradeInfo");
}

void UpgradeInfoPopup::OnEnable() {
    const UpgradeData& row =
        *UpgradeData::GetEntity(std::exchange(PopupHandler::instance->dataName, "Upgrade"));
    icon.Show(row);
    titleText->SetText(Tr(row.name));
    contextText->SetText(Tr(row.name + "_C", Emphasised(ToText(row.E_Value))));
    flaverText->SetText(Tr(row.name + "_F"));

    // The buy-all row counts as owned whatever the save holds, so it gets the rays and no cover.
    const bool isOwned = DataManager::instance->IsUpgradeOpen(row.name) || row.name == kBuyAllUpgrade;
    coverObj->SetActive(!isOwned);
    rays->SetActive(isOwned);
}

}  // namespace tavern
