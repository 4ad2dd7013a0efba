#pragma once

#include "engine/component.h"
#include "services/sdk_manager.h"
#include "tables/language.h"

namespace tavern {

class Label;
namespace widgets {
class PushButton;
}

// The settings: switches, the language, the cloud save and the ways out of the game.
class ConfigPopup : public Component, public ILogin {
public:
    void OnEnable() override;

    void SetBGM();
    void SetEffect();
    void SetProductEffect();
    void SetIngameEffect();
    void SetFrame();
    void CallPowerSavingMode();

    // Asks first; the answer comes to the second form, and a yes restarts the game.
    void SetLanguage(Language language);
    void SetLanguage(bool isOn);

    void SetSave();
    void SetLoad();
    void RetryLogin();
    void LoginSuccess() override;
    void LoginFailed() override;
    void Clipboard();
    void SetReset();

    void Cafe();
    void Twitter();
    void OpenTerms();
    void Support();

    widgets::PushButton* bgmI = nullptr;
    widgets::PushButton* effectI = nullptr;
    widgets::PushButton* productI = nullptr;
    widgets::PushButton* ingameI = nullptr;
    Label* frameText = nullptr;
    Label* guideText = nullptr;
    Node* loginBtn = nullptr;
    Node* saveBtn = nullptr;
    // The question before a change of language.
    Node* cover = nullptr;
    Label* coverLanguage = nullptr;

private:
    void ShowSwitches();
    void ShowAccount();

    Language _changeLanguage = Language::en;
};

// As the language itself writes it, ready for a label.
std::string OwnName(Language language);

}  // namespace tavern
