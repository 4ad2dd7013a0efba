/*
 * Leads the player from a typed word to a final question, then starts a cloud deletion and a timer
 * side by side. An error from the deletion goes to Abandon, which stops the timer and opens a
 * popup with the reason. If no error comes, the end of the timer shows the last page, whose button
 * calls ResetDone to erase the data and quit.
 */
#include "services/reset_confirm.h"

#include "engine/text/rich_text.h"
#include "engine/tween.h"
#include "engine/ui/text_field.h"
#include "flow/close_escape.h"
#include "flow/game_manager.h"
#include "flow/popup_host.h"
#include "platform/platform.h"
#include "state/data_manager.h"
#include "tables/text_manager.h"

namespace tavern {
namespace {

// Longer than the deletion may take to answer, so a failure always comes first.
constexpr double kDeletingSeconds = 10;
// Subtracted from the window's resting y to raise it.
constexpr float kKeyboardLift = 265;

}  // namespace

// Needs resetPopupBg to be set already. The resting height is taken once, before a tween can have
// moved the window.
void ResetConfirm::Awake() {
    _resetString = TextManager::instance->TextNoArabic("Cfg_resetCore");
    _restY = resetPopupBg->position.y;
}

void ResetConfirm::OnEnable() {
    GameManager::instance->closeEscape->Set(false);
    resetInput->SetText({});
    resetBtn->SetAvailable(false);
    finalConfirm->SetActive(false);
}

void ResetConfirm::Update() {
    resetBtn->SetAvailable(IsWordTyped());
    const bool hasKeyboard = Input::Current().isScreenKeyboardShown;
    // The exchange stores the new state and returns the old one, so a tween starts only in the
    // frame where the keyboard appears or goes.
    if (std::exchange(_isMoveOn, hasKeyboard) == hasKeyboard) return;
    // The old tween is dropped so that two do not pull at the window together. Targets are counted
    // from _restY, so an interrupted move leaves no drift.
    tween::Kill(*this);
    tween::Sequence(*this).Append(
        tween::MoveY(*resetPopupBg, hasKeyboard ? _restY - kKeyboardLift : _restY, 0.15)
            .SetEase(Ease::outCubic));
}

bool ResetConfirm::IsWordTyped() const {
    return resetInput->Text() == _resetString;
}

// Leaving the page needs no word. Entering it without the right word only shows a notice that
// names it.
void ResetConfirm::SetFinalPage(bool isOn) {
    if (isOn && !IsWordTyped()) return GameManager::instance->Noti(Tr("Noti_RestNoti", Tr("Cfg_resetCore")));
    finalConfirm->SetActive(isOn);
}

void ResetConfirm::StartResetProcess() {
    GameManager& hub = *GameManager::instance;
    if (!Platform::Current().device.IsNetworkReachable()) return hub.Noti(Tr("Cash_NoWifi"));
    finalConfirm->SetActive(false);
    hub.closeEscape->Set(true);
    hub.SetLoadingPopup(true);
    // Started before the deletion is requested, so an error reported at once already finds a timer
    // to stop.
    _ending = Invoke(kDeletingSeconds, [this] { EndResetProcess(); });
    DataManager::instance->DeleteCloudSave([this](const std::string& error) {
        if (!error.empty()) Abandon(error);
    });
}

// A cloud copy that survived would bring the old game back at the next start.
void ResetConfirm::Abandon(const std::string& error) {
    GameManager& hub = *GameManager::instance;
    // Without this the timer would still run out and show the page that offers to erase the local
    // game.
    _ending.Stop();
    hub.SetLoadingPopup(false);
    hub.closeEscape->Set(false);
    EndPopupHandler::instance->ClosePopup();
    hub.cofirmPopupText = Tr("Cfg_resetFailed") + "\n" + LiteralText(error);
    EndPopupHandler::instance->OpenPopup("ConfirmPopup");
}

void ResetConfirm::EndResetProcess() {
    GameManager::instance->SetLoadingPopup(false);
    done->SetActive(true);
}

void ResetConfirm::ResetDone() {
    DataManager::instance->DataResetAndQuit();
}

}  // namespace tavern
