#pragma once

#include "engine/node.h"

namespace tavern {

// Says that a payment was refused for want of jade, and offers the day's gift on the spot. It lies over the
// popup that asked, which stays open.
class NoCashPopup : public Component {
public:
    void OnEnable() override;
    void OnClose();

    Node* titleT = nullptr;
    Node* cashT = nullptr;
    Node* btnT = nullptr;
};

}  // namespace tavern
