/*
 * Fills the achievement popup for the tier named in `PopupHandler::dataName`, which must be set
 * before the popup is enabled, since OnEnable takes the name and leaves "Achieve" behind.
 */
#include "rewards/achieve_info_popup.h"

#include "flow/popup_host.h"
#include "rewards/achieve_texts.h"
#include "state/data_manager.h"
#include "widgets/phrases.h"

namespace tavern {

void AchieveInfoPopup::OnEnable() {
    const std::string dataName = std::exchange(PopupHandler::instance->dataName, "Achieve");
    const bool isKnown = DataManager::instance->achieveList.Get(dataName) != AchieveState::notReached;
    // Null stands for a tier not reached yet, and the cover, rays and texts below all follow from
    // it.
    const AchieveData* tier = isKnown ? AchieveData::GetEntity(dataName) : nullptr;
    cover->SetActive(!tier);
    rays->SetActive(tier);
    if (tier) {
        icon.Show(*tier);
        titleText->SetText(Tr(tier->name));
        contextText->SetText(AchieveGoalText(*tier, Emphasised(AchieveValueText(tier->Type, tier->Value))));
    } else {
        icon.ShowNone();
        titleText->SetText(kUnknownAchieveName);
        contextText->SetText("??????");
    }
}

}  // namespace tavern
