#pragma once

#include "engine/node.h"

namespace tavern {

// PENDING
class SavePopup : public Component {
public:
    void OnPage(const std::string& /*errorText*/) {}
};

}  // namespace tavern
