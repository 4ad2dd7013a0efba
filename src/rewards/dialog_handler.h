#pragma once

#include "flow/popup_host.h"

namespace tavern {

// The layer above every popup, where story scenes and the review prompt play one at a time.
class DialogHandler : public Singleton<DialogHandler, PopupHost> {
public:
    void Awake() override { AddDim(); }

    void OpenPopup(std::string_view title) override;
    // Releases what was held back for the scene, then opens the next one in the queue.
    void ClosePopup() override;
    // The back key.
    void OnSkip();
    bool isDialogOn() const { return IsOn(); }
};

}  // namespace tavern
