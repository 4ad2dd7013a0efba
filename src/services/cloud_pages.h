#pragma once

#include <string>

#include "engine/component.h"
#include "services/cloud_save_manager.h"

// The title's pages for when the cloud copy needs the player.
namespace tavern {

class Label;

// The slot could not be opened, or did not answer in time.
class CloudOpenPopup : public Component {
public:
    // An empty text stands for the time-out.
    void SetPage(const std::string& errorText);
    void OnRetry();
    void OnHelp() const;

    Label* context = nullptr;
    Node* help = nullptr;

private:
    std::string _error;
};

// The copy could not be read, or comes from a newer app.
class CloudTextPopup : public Component {
public:
    void SetPage(const std::string& text, bool isVersionPopup);
    void OnBtn();

    Label* context = nullptr;
    Label* btnText = nullptr;

private:
    bool _isVersionPopup = false;
    bool _isLogged = false;
};

// The two saves side by side, and a question before one is taken.
class CloudChoicePage : public Component {
public:
    struct Column {
        // Only where the accounts differ.
        Label* name = nullptr;
        Label* rebirth = nullptr;
        Label* day = nullptr;
        Label* time = nullptr;
    };

    void StartPage(const SaveData& saves);
    void OnPopup(bool isCloud);
    void OnYes();
    void OnNo();

    Column cloudColumn;
    Column localColumn;
    Node* confirm = nullptr;
    Label* confirmText = nullptr;
    Label* yesText = nullptr;
    Label* noText = nullptr;

protected:
    // Text keys.
    struct Question {
        const char* body;
        const char* yes = "Btn_Yes";
        const char* no = "Btn_No";
    };

private:
    virtual Question QuestionFor(bool isCloud) const = 0;
    virtual void TakeLocal() = 0;

    SaveData _saves;
    bool _isCloud = false;
};

// One account's two saves, far apart in play time.
class CloudSelectSave : public CloudChoicePage {
public:
    void Awake() override;

private:
    Question QuestionFor(bool) const override { return {"Select_P_Context"}; }
    void TakeLocal() override { CloudSaveManager::StartLocal(); }
};

// The local save was made under another account. Keeping it means quitting, to come back with that account.
class CloudConflitSave : public CloudChoicePage {
public:
    void Awake() override;

private:
    Question QuestionFor(bool isCloud) const override;
    void TakeLocal() override;
};

}  // namespace tavern
