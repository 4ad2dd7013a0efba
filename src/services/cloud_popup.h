#pragma once

#include "engine/component.h"
#include "services/sdk_manager.h"

namespace tavern {

class Label;

// Asks before saving to the cloud or loading from it; the hub's `popupName` says which.
class CloudPopup : public Component, public ILogin {
public:
    void OnEnable() override;
    void OnYes();
    void LoginSuccess() override;
    void LoginFailed() override;

    Label* titleText = nullptr;
    Label* mainText = nullptr;

private:
    bool _isSave = false;
};

}  // namespace tavern
