#pragma once

#include "engine/node.h"
#include "widgets/graded_icon.h"

namespace tavern {

class Label;

// Tells of the tier that was tapped in the collection grid, unless it is still a secret.
class AchieveInfoPopup : public Component {
public:
    void OnEnable() override;

    widgets::GradedIcon icon;
    Label* titleText = nullptr;
    Label* contextText = nullptr;
    Node* rays = nullptr;
    Node* cover = nullptr;
};

}  // namespace tavern
