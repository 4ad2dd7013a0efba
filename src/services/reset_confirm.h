#pragma once

#include <string>

#include "engine/component.h"

namespace tavern {

class TextField;
namespace widgets {
class PushButton;
}

// The full reset: the player types a word and confirms, the cloud copy is deleted, and only then is the
// game on this device erased.
class ResetConfirm : public Component {
public:
    void Awake() override;
    void OnEnable() override;
    void Update() override;

    void SetFinalPage(bool isOn);
    void StartResetProcess();
    void ResetDone();

    Node* resetPopupBg = nullptr;
    TextField* resetInput = nullptr;
    widgets::PushButton* resetBtn = nullptr;
    Node* finalConfirm = nullptr;
    Node* done = nullptr;

private:
    bool IsWordTyped() const;
    void EndResetProcess();
    void Abandon(const std::string& error);

    // Unshaped, as it is typed.
    std::string _resetString;
    RoutineHandle _ending;
    // The first step is lifted clear of a keyboard on the screen.
    bool _isMoveOn = false;
    float _restY = 0;
};

}  // namespace tavern
