#pragma once

#include "engine/node.h"

namespace tavern {

// PENDING
class ResoureViewer : public Component {
public:
    void CashRenewal() {}
    void CashAnim() {}
    void RebirthAnim() {}
    void RebirthRenewal(double) {}
    void AddRebirthRenewal() {}
    Node* cashObj = nullptr;
};

}  // namespace tavern
