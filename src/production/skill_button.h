#pragma once

#include <array>

#include "engine/tween.h"
#include "widgets/basics.h"
#include "widgets/motions.h"

namespace tavern {

// Not yet shown, shown with its opening day, ready, running, cooling down, hidden.
enum class SkillBtn { none, btnlock, idle, ing, cooltime, noOpen };

// The best stage that opens a skill.
int SkillOpenStage(int index);

// An endless flip-book of three frames that fade into one another.
class BuildEquipAnim : public ShownMotion {
public:
    std::array<Graphic*, 3> frames{};

private:
    Tween Make() override;
};

// Shows where one skill stands. The game state counts its seconds down; this only looks.
class SkillButton : public Component {
public:
    explicit SkillButton(int skill) : index(skill) {}

    // Catches up with the timers and the best stage, and answers with the state now shown.
    SkillBtn SetCurrentState();

    const int index;
    Node* selfI = nullptr;
    Image* ingLine = nullptr;
    Image* coolTimeCover = nullptr;
    Label* skillTimerText = nullptr;
    Node* twinkles = nullptr;

private:
    SkillBtn CurrentState() const;
    void SetSkillBtnState(SkillBtn state);
    void ShowTime(Image& dial, int secondsLeft, int fullSeconds);

    SkillBtn _skillState = SkillBtn::none;
    Tween _idleBtnAnim;
};

// Dresses a square node as a skill's button.
SkillButton& BuildSkillButton(Node& node, int index);

}  // namespace tavern
