/*
 * Runs one upgrade row. Start loads the level, Update keeps the button in step with the lotus
 * held, and a purchase pays, stores the new level, applies its effect and redraws. _upgradeCost is
 * the price of the next level and is refreshed by TextRenewal alone, so that has to follow a
 * change of _nowLv.
 */
#include "cards/rebirth_upgrade.h"

#include "cards/rebirth_terms.h"
#include "flow/game_manager.h"
#include "flow/popup_host.h"
#include "state/data_manager.h"
#include "state/gold_string_changer.h"
#include "tables/economy_tables.h"

namespace tavern {

void RebirthUpgrade::Start() {
    _nowLv = DataManager::instance->Lv(DataType::rebirth, _data.name);
    TextRenewal();
    // Set directly here; a purchase moves the gauge with Advance instead.
    if (baseGauge) baseGauge->SetValue(GaugeShare());
}

// No event tells of every change to the lotus held.
void RebirthUpgrade::Update() {
    row.btn->SetAvailable(!IsAtMax() && DataManager::instance->nowRebirthPoint >= _upgradeCost);
}

void RebirthUpgrade::OnUpgrade() {
    DataManager& data = *DataManager::instance;
    if (IsAtMax()) GameManager::instance->Noti(Tr("Noti_FullLv"));
    // At the maximum || stops before GetRebirth, so no lotus is asked for.
    if (IsAtMax() || !data.GetRebirth(_upgradeCost)) return widgets::PlayUi("Btn");

    data.Lv(DataType::rebirth, _data.name, ++_nowLv);
    data.SetRebirthEffect(_data.name, false);
    row.LvUpEffect();
    TextRenewal();
    if (baseGauge) GaugeDraw();
}

void RebirthUpgrade::CallInfo() {
    // Set before opening, as the popup goes by this name.
    EndPopupHandler::instance->dataName = _data.name;
    EndPopupHandler::instance->OpenPopup("RebirthInfo");
}

bool RebirthUpgrade::IsAtMax() const {
    return _nowLv >= _data.MaxLv;
}

void RebirthUpgrade::TextRenewal() {
    _upgradeCost = RebirthUpgradeCost(_data, _nowLv);
    row.ShowLevel(_nowLv);
    row.ShowEffect(RebirthEffectText(_data, _nowLv), RebirthEffectText(_data, _nowLv + 1));
    row.btn->amount->SetText(GoldStringChanger::GetGoldString(_upgradeCost));
    if (IsAtMax()) row.ShowMax();
}

float RebirthUpgrade::GaugeShare() const {
    // Level 27 gives 0.7 and level 30 gives 0.
    return static_cast<float>(_nowLv % kRebirthDoublingLevels) / kRebirthDoublingLevels;
}

void RebirthUpgrade::GaugeDraw() {
    // Runs only after a purchase, so 0 means that a tenth level was just reached, not that nothing
    // has been bought.
    const bool isDoubled = GaugeShare() == 0;
    baseGauge->Advance(GaugeShare(), isDoubled);
    if (isDoubled) widgets::PlayUi("Progress");
}

}  // namespace tavern
