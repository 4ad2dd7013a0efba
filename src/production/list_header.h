#pragma once

#include "state/state_types.h"
#include "widgets/basics.h"

namespace tavern {

// What the facility header and the staff header share: the bulk-buy button and the compact-list switch.
class ListHeader : public Component {
public:
    ListHeader(UpgradeBtnGrade& mode, const char* captionKey) : _mode(mode), _captionKey(captionKey) {}

    // Steps to the next bulk-buy mode.
    void OnChangeState();

    void Awake() override;
    void OnEnable() override;

    Label* upgradeBtnText = nullptr;
    Node* simpleBtn = nullptr;

private:
    void SetBtnText();

    UpgradeBtnGrade& _mode;
    const char* _captionKey;
    bool _isSwitchRevealed = false;
};

}  // namespace tavern
