#pragma once

#include <string>

#include "engine/component.h"

namespace tavern {

class Label;

// Tells the player that the game could not be saved, and why.
class SavePopup : public Component {
public:
    // While the notice is up, it keeps the first error.
    void OnPage(const std::string& errorText);
    void OnTouch();

    Label* context = nullptr;
};

}  // namespace tavern
