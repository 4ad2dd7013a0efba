#pragma once

#include "engine/render/image.h"
#include "engine/text/label.h"

namespace tavern {

class GameManager;

// Asks before quitting, and saves whatever the answer.
class GameQuitPopup : public Component {
public:
    void OnEnable() override;
    void GameQuit();
    // Offers the manual cloud save.
    void CallBackUp();
};

// A notice with one button.
class ConfirmPopup : public Component {
public:
    void OnEnable() override;
    void OnTouch();

    Label* context = nullptr;
};

// Holds the screen while a service is waited for.
class LoadingPopup : public Component {
public:
    void OnEnable() override;

    Image* icon = nullptr;
};

void BuildSmallPopups(GameManager& hub);

}  // namespace tavern
