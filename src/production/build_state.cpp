/*
 * Runs a bar of skill buttons: a routine started on enable refreshes the buttons and the reset
 * button twice a second, and a tap acts on the state that its button reports at that moment. A
 * start writes the skill's running timer to DataManager, switches the skill on and shows its
 * cut-in; a reset clears the timers and switches the skills off. Both finish with Refresh, so the
 * bar follows at once and not at the next tick.
 */
#include "production/build_state.h"

#include "defence/skill_cut_in.h"
#include "flow/game_manager.h"
#include "flow/popup_host.h"
#include "flow/skills.h"
#include "production/row_list.h"
#include "production/simple_change_btn.h"
#include "production/skill_button.h"
#include "state/data_manager.h"

namespace tavern {
namespace {

constexpr double kRefreshSeconds = 0.5;
// The skills before this one work on the stand, at the top of the list.
constexpr int kFirstSkillOffStand = 2;

}  // namespace

Routine BuildState::KeepUp() {
    for (;;) {
        Refresh();
        co_await Seconds(kRefreshSeconds);
    }
}

void BuildState::Refresh() {
    for (SkillButton* button : buttons) button->SetCurrentState();
    const bool isOpen = IsResetOpen();
    resetBtn->SetActive(isOpen);
    resetCover->SetActive(!isOpen);
}

// Only the staff's skill is of use in a challenge.
bool BuildState::IsResetOpen() {
    // The reset opens at the first skill's stage; in a challenge the best stage must also reach
    // that of the last skill.
    const int best = DataManager::instance->ach_bestStageNum;
    return best >= SkillOpenStage(0) &&
           (!GameManager::instance->isHurdle || best >= SkillOpenStage(kSkillCount - 1));
}

void BuildState::SkillTouch(SkillButton& button) {
    GameManager& hub = *GameManager::instance;
    widgets::PlayUi("Btn");
    // The state is worked out afresh here, since the one on show can be half a second old.
    switch (button.SetCurrentState()) {
        case SkillBtn::btnlock: hub.Noti(Tr("Noti_Skill1Lock", SkillOpenStage(button.index))); break;
        case SkillBtn::idle: StartSkill(button.index); break;
        case SkillBtn::ing: hub.Noti(Tr("Noti_Skill1Ing")); break;
        case SkillBtn::cooltime: hub.Noti(Tr("Noti_Skill1Cooltime")); break;
        case SkillBtn::none:
        case SkillBtn::noOpen: break;
    }
}

// Index 0 has a second cut-in for the compact list; otherwise the cut-in comes from cutIns by
// index.
void BuildState::StartSkill(int index) {
    DataManager& data = *DataManager::instance;
    const SimpleChangeBtn& lists = *GameManager::instance->buildSimple;
    if (index < kFirstSkillOffStand) lists.ShownList().ScrollToTop();
    data.SkillOnTimer(index) = data.GetSkillTime(index);
    SwitchSkill(index, true);
    (index == 0 && lists.IsSimple() ? skill1CutinSimple : cutIns.at(index))->Show();
    Refresh();
}

void BuildState::CallSkillResetPopup() {
    widgets::PlayUi("Btn");
    if (DataManager::instance->isOfflineMode) {
        PopupHandler::instance->OpenPopup("OfflineMode");
    } else {
        SubPageHandler::instance->OpenPopup("SkillReset");
    }
}

void BuildState::SkillCooltimeResetTouch() {
    DataManager& data = *DataManager::instance;
    for (int index = 0; index < kSkillCount; ++index) {
        data.SkillOnTimer(index) = data.SkillOffTimer(index) = 0;
        SwitchSkill(index, false);
    }
    Refresh();
}

}  // namespace tavern
