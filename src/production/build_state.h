#pragma once

#include <array>
#include <vector>

#include "engine/node.h"
#include "state/state_types.h"

namespace tavern {

class SkillButton;
class SkillCutIn;

// A bar of skill buttons and their reset button. It starts the skills and keeps their buttons up to date.
class BuildState : public Component {
public:
    void SkillTouch(SkillButton& button);
    void CallSkillResetPopup();
    // Ends every running skill and every cool-down.
    void SkillCooltimeResetTouch();

    void OnEnable() override { StartRoutine(KeepUp()); }

    std::vector<SkillButton*> buttons;
    std::array<SkillCutIn*, kSkillCount> cutIns{};
    SkillCutIn* skill1CutinSimple = nullptr;
    Node* resetBtn = nullptr;
    Node* resetCover = nullptr;

private:
    Routine KeepUp();
    void Refresh();
    void StartSkill(int index);
    static bool IsResetOpen();
};

// Puts the staff's skill and the reset button at the left of a strip kListHeaderHeight high, for the page of
// a challenge run.
void BuildChallengeSkills(Node& strip);

}  // namespace tavern
