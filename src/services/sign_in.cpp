// Signing in to the games service: at the title, on the way to the cloud copy, and from inside the game.
#include "flow/title_manager.h"
#include "platform/platform.h"
#include "services/cloud_save_manager.h"
#include "services/sdk_manager.h"

namespace tavern {
namespace {

constexpr double kNetworkCheckSeconds = 0.1;

// A backup counts as a save too, so this is false only when all three files are absent.
bool IsExistSaveGlobal() {
    const SaveStore& store = Platform::Current().saveStore;
    return store.Exists() || store.Exists(SaveFile::firstBackup) || store.Exists(SaveFile::secondBackup);
}

}  // namespace

// The first try is silent, and its failure simply starts the game. A later try may ask the player,
// and its failure opens the login popup. Someone already signed in goes straight on to the cloud.
void SDKManager::TryLogin(bool isFirst) {
    Games& games = Platform::Current().games;
    if (games.IsSignedIn()) return StartCloudAfterNetworkCheck();
    TitleManager& title = *TitleManager::instance;
    const auto onAuthStatusChange = [this, isFirst, &title](const std::string& error) {
        if (error.empty()) {
            StartCloudAfterNetworkCheck();
        } else if (isFirst) {
            title.StartGame();
        } else {
            title.OpenLoginPopup();
        }
    };
    games.SignIn(title, isFirst ? SignInMode::silent : SignInMode::interactive, onAuthStatusChange);
}

void SDKManager::StartCloudAfterNetworkCheck() {
    Games& games = Platform::Current().games;
    TitleManager& title = *TitleManager::instance;
    if (games.HasSavedGames()) {
        // Here the check waits a tenth of a second, while the path below runs it as soon as
        // activation answers without an error.
        title.Invoke(kNetworkCheckSeconds, [this] { CloudAfterNetworkCheck(); });
        return;
    }
    games.ActivateSavedGames(title, [this](const std::string& error) {
        error.empty() ? CloudAfterNetworkCheck() : StartWithoutCloud();
    });
}

void SDKManager::CloudAfterNetworkCheck() {
    if (!Platform::Current().device.IsNetworkReachable()) return StartWithoutCloud();
    CloudSaveManager::instance->GlobalCloudOpen();
}

void SDKManager::ForceStart() {
    LogEvent("Cloud_ForceStart");
    if (!IsExistSaveGlobal()) LogEvent("First_Open_New");
    StartWithoutCloud();
}

void SDKManager::StartWithoutCloud() {
    // Comes before the start, so that a cloud answer still on its way does not reach the game once
    // it runs without the cloud.
    CloudSaveManager::instance->IgnoreLateAnswers();
    isAutoSave = false;
    TitleManager::instance->StartGame();
}

// Takes the first step still missing: sign-in, then activating saved games. When neither is
// missing, the listener hears of success before this call returns.
void SDKManager::SignInFor(const Handle<ILogin>& listener) {
    const auto answer = [listener](const std::string& error) {
        // The answer can come much later, so the handle is tested then and not when the request is
        // made.
        if (listener) error.empty() ? listener->LoginSuccess() : listener->LoginFailed();
    };
    Games& games = Platform::Current().games;
    if (!games.IsSignedIn()) {
        games.SignIn(*this, SignInMode::interactive, answer);
    } else if (!games.HasSavedGames()) {
        games.ActivateSavedGames(*this, answer);
    } else {
        answer("");
    }
}

}  // namespace tavern
