/*
 * Decides when a rebirth is possible and fills the head of the rebirth tab. OnEnable picks the
 * newcomer's guide or the day lines, shows the current points at once and subscribes, while
 * enabled, to the events that later roll the points or rewrite the count. RebirthPopup uses the
 * same two free functions, so tab and page agree on the first possible day.
 */
#include "cards/rebirth_state.h"

#include "engine/ui/scroll_view.h"
#include "flow/popup_host.h"
#include "state/data_manager.h"
#include "state/gold_string_changer.h"
#include "tables/economy_tables.h"
#include "widgets/phrases.h"

namespace tavern {
namespace {

int FirstRebirthStage() {
    return BaseData::Get("RebirthPossbleSt");
}

}  // namespace

bool IsRebirthPossible() {
    return DataManager::instance->stageNum >= FirstRebirthStage();
}

std::string RebirthTooEarlyText() {
    return Tr("RP_NoStage", FirstRebirthStage());
}

void RebirthState::Start() {
    const DataManager& data = *DataManager::instance;
    SetRebirthCount();
    // With a record of 0 the best stage so far is shown instead.
    beforeDayText->SetText(DayText(data.beforeDayRecord != 0 ? data.beforeDayRecord : data.ach_bestStageNum));
}

void RebirthState::OnEnable() {
    DataManager& data = *DataManager::instance;
    // A first rebirth that has started but is not yet counted already ends the newcomer's view.
    const bool isNewcomer = data.ach_rebirthCount == 0 && !data.isRebirthStart;
    rebirthGuide->SetActive(isNewcomer);
    rebirthInfo->SetActive(!isNewcomer);
    if (isNewcomer && IsRebirthPossible()) notiIcon->SetActive(true);
    currentDayText->SetText(DayText(data.stageNum));
    // Jumps to the value, since counting up is kept for changes that come while the tab is
    // enabled.
    _currentRebirth.JumpTo(data.GetRebirthPoint(false, false));

    DataManager::rebirthPointRenewalEvent.Subscribe(WhileEnabled(), [this] { PointRenewal(); });
    DataManager::rebirthEndEvent.Subscribe(WhileEnabled(), [this] { SetRebirthCount(); });
}

void RebirthState::RebirthStart() {
    // Another rebirth now would overwrite the points that the last has yet to pay.
    if (!DataManager::instance->isRebirthStart) SubPageHandler::instance->OpenPopup("Rebirth");
}

void RebirthState::PointRenewal() {
    currentDayText->SetText(DayText(DataManager::instance->stageNum));
    _currentRebirth.RollTo(DataManager::instance->GetRebirthPoint(false, false));
}

void RebirthState::SetRebirthCount() {
    // Counts lives, not rebirths: none yet gives 1.
    rebirthCountText->SetText(Tr("Profile_Rebirth", DataManager::instance->ach_rebirthCount + 1));
}

void RebirthState::ShowPoints() {
    rebirthAmountText->SetText(
        InReadingOrder({"+", " ", GoldStringChanger::GetGoldString(_currentRebirth.shown())}));
}

void RebirthHandler::OnEnable() {
    node().Get<ScrollView>()->SetOffset(0);
}

}  // namespace tavern
