// Opening the stage loop, and moving on when a wave is served.

#include <algorithm>

#include "state/data_manager.h"
#include "state/scene_link.h"
#include "tables/economy_tables.h"

namespace tavern {
namespace {

constexpr int kSkipChances = 1000;

}  // namespace

void DataManager::StageStart(bool isUpgrade) {
    if (!isUpgrade) {
        _link.ShowStageDisplay(false);
        if (HasSeenDialog("Dia_0001")) _link.StartGuide();
        return;
    }
    // A state that has not reached the first stage yet starts at 1; a later stage is kept.
    stageNum = std::max(stageNum, 1);
    _link.ShowStageDisplay(true);
    _link.ResetWave();
    _link.StartSpeech();
}

void DataManager::Clear() {
    // A skip is possible only below the record, so it lands at most one stage past it: with a
    // record of 10, stage 9 can jump to 11, but stage 10 moves only to 11.
    const bool isSkip = stageNum < ach_bestStageNum && rebirthDaySkip >= Chance().Int(1, kSkipChances + 1);
    stageNum = std::min(stageNum + (isSkip ? 2 : 1), kMaxStage);
    _link.CheckUpgrade(Upgrade::nowStage, stageNum);

    if (ach_bestStageNum < stageNum) {
        _link.MarkBestRecord();
        // The record counts stages already served, and the one just entered is not, hence the
        // minus one.
        _link.AchieveAdd(Achieve::bestStageNum, static_cast<double>(stageNum - 1));
        if (growOpen.contains(ach_bestStageNum)) _link.ShowGrowPassNoti();
        const bool opensRebirth = ach_rebirthCount == 0 && stageNum == BaseData::Get("RebirthPossbleSt");
        if (opensRebirth || stageNum % kDaysPerBoss == 0) SetRebirthBadge();
    }
    rebirthPointRenewalEvent.Raise();
}

}  // namespace tavern
