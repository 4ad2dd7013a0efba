#pragma once

#include <string_view>

#include "engine/node.h"
#include "widgets/graded_icon.h"

namespace tavern {

class Label;
struct UpgradeData;

// One upgrade of a facility or a staff member, as a cell of their information page.
class UpgradeInfo : public Component {
public:
    // An upgrade whose level has been reached; it is shaded until it is bought.
    void SetData(std::string_view name, bool isUprade);
    // One that is still a secret, with the level that reveals it.
    void SetData(int lv);
    void OnTouch();

    widgets::GradedIcon icon;
    Node* coverImage = nullptr;
    Label* lvAmount = nullptr;

private:
    // Null while it is a secret.
    const UpgradeData* _data = nullptr;
};

// The popup that shows one upgrade: the one named by PopupHandler's `dataName`.
class UpgradeInfoPopup : public Component {
public:
    static void Open(const UpgradeData& row);

    void OnEnable() override;

    widgets::GradedIcon icon;
    Label* titleText = nullptr;
    Label* contextText = nullptr;
    Label* flaverText = nullptr;
    Node* coverObj = nullptr;
    Node* rays = nullptr;
};

// Dresses a square node.
UpgradeInfo& BuildUpgradeCell(Node& node);
void BuildUpgradeInfoPopup(Node& host);

}  // namespace tavern
