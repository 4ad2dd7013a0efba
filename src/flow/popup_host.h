#pragma once

#include <string>
#include <string_view>

#include "widgets/popup.h"

namespace tavern {

// A layer whose children are pages, opened by name. There is no stack: it shows what was opened on it since
// it was last closed, and one close hides it all. Pages take no arguments; they read `dataName` or the
// hub's fields when they are shown.
class PopupHost : public widgets::PopupOwner {
public:
    virtual void OpenPopup(std::string_view title);
    void ClosePopup() override;
    bool IsOn() const;

    std::string currnetPopup;
    std::string dataName;
    int popupIndex = 0;

protected:
    // Makes child 0 the dim background, which keeps touches from what lies under the host.
    void AddDim();
    void ShowDim();
    // False when no page has that name.
    bool Show(std::string_view title);
    void HideAll();

private:
    Node* _dim = nullptr;
};

// Panels over the main screen, without a dim background.
class MainPageHandler : public Singleton<MainPageHandler, PopupHost> {};

// Full pages.
class SubPageHandler : public Singleton<SubPageHandler, PopupHost> {
public:
    void Awake() override { AddDim(); }
    // A card draw that began on the card screen returns to it.
    void ClosePopup() override;
};

class PopupHandler : public Singleton<PopupHandler, PopupHost> {
public:
    void Awake() override { AddDim(); }
    // Refused while the welcome-back bonus is on offer.
    void ClosePopup() override;
    // The collection grid, of achievements or of upgrades.
    void OpenObjPopup(bool isAchieve);
};

// Notices and confirmations, above the other hosts.
class EndPopupHandler : public Singleton<EndPopupHandler, PopupHost> {
public:
    void Awake() override { AddDim(); }
    void OpenPopup(std::string_view title) override;
    // Refused while the notice of a loaded save is up: only its button, which restarts, may close that.
    void ClosePopup() override;
    void Close() { PopupHost::ClosePopup(); }
};

}  // namespace tavern
