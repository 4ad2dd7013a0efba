#pragma once

#include <array>
#include <string>

#include "engine/node.h"
#include "tables/content_tables.h"

namespace tavern {

class Label;

// The popup with each grade's chance, level by level.
class GatchaPercent : public Component {
public:
    void OnEnable() override;
    void OnTouch(bool isAfter);

    // A share in millionths, as shown.
    static std::string GetPercent(int value);

    Label* gradeText = nullptr;
    // By grade, from 1. Each row rests at zero in a slot of its own.
    std::array<Node*, kCardGradeCount> gradeAnim{};
    std::array<Label*, kCardGradeCount> gradeP{};

private:
    void SetGrade();
    void PlayAnim();

    int _lv = 1;
};

}  // namespace tavern
