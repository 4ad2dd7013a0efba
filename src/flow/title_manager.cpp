/*
 * Takes the player from launch to the main scene. Start sets off the sign-in, the server clock and
 * the version request, and each reports back by raising its own flag. CheckStart polls those flags
 * together with the consent flag, then either shows the update popup or fills the bar and calls
 * FadeIn. TimeOut settles the clock and the version if they never answer, but sign-in has to end
 * through StartGame. The remaining methods serve popups, notices and the cloud watchdog.
 */
#include "flow/title_manager.h"

#include <sstream>

#include "engine/engine.h"
#include "engine/text/label.h"
#include "engine/ui/input.h"
#include "flow/title_camera_set.h"
#include "platform/platform.h"
#include "services/cloud_pages.h"
#include "services/cloud_save_manager.h"
#include "services/sdk_manager.h"
#include "services/server_time_checker.h"
#include "state/save_files.h"
#include "state/state_types.h"
#include "tables/sound_manager.h"
#include "widgets/scene_scroll.h"
#include "widgets/words.h"

namespace tavern {
namespace {

constexpr double kLoadingSeconds = 1.1;
constexpr float kLoginBarWidth = 248;
constexpr double kPollSeconds = 0.1;
constexpr double kDotSeconds = 0.4;
constexpr int kMostDots = 2;
constexpr double kTimeoutSeconds = 10;
constexpr double kLoginPopupSeconds = 2;
constexpr double kZoomSeconds = 0.51;
constexpr double kToastSeconds = 2.5;
// The clock starts counting only when the gates open, a little after it was read.
constexpr int kReadingLeadSeconds = 5;

// Anything but one whole number, with blanks around it or not, is 0.
std::int64_t PublishedVersion(const HttpResponse& response) {
    // The second read must find nothing: "120" with a line break gives 120, while "120 b" and
    // "1.2" give 0. A number too large for 64 bits fails the first read and also gives 0.
    std::istringstream body(response.body);
    std::int64_t version = 0;
    std::string rest;
    return response.error.empty() && body >> version && !(body >> rest) ? version : 0;
}

}  // namespace

void TitleManager::Start() {
    SDKManager& sdk = *SDKManager::instance;
    Input::Current().SetEnabled(true);
    SoundManager::instance->StopBgm();

    StartRoutine(TextAnim());
    _startLoginAnim = tween::Resize(*bar, {kLoginBarWidth, kFullBar.y}, kLoadingSeconds).SetDelay(1);
    Invoke(kPollSeconds, [&sdk] { sdk.StartLogin(); });
    StartRoutine(sdk.serverTimeChecker->GetServerTime(std::bind_front(&TitleManager::CheckServerTime, this)));
    StartVersionCheck();
    StartRoutine(CheckStart());
    // A second later than the request's own limit, so a version request that runs out of time can
    // report by itself first.
    Invoke(kTimeoutSeconds + 1, [this] { TimeOut(); });
}

void TitleManager::OnApplicationPause(bool paused) {
    if (!paused) SDKManager::instance->SetFacebookSDK();
}

Routine TitleManager::TextAnim() {
    // Cycles through no dots, one and two. With an update due _isDone stays false, so the text
    // never turns to the start message.
    for (int dots = 0; !_isDone; dots = (dots + 1) % (kMostDots + 1)) {
        text->SetText(InReadingOrder({Tr("Title_Login"), std::string(dots, '.')}));
        co_await Seconds(kDotSeconds);
    }
    text->SetText(Tr("Title_Start"));
}

void TitleManager::CheckServerTime(bool success, DateTime dateTime) {
    SDKManager& sdk = *SDKManager::instance;
    // A failed reading leaves googleTime as it was and only switches to offline mode. The check
    // counts as done either way.
    if (success)
        sdk.googleTime = dateTime.AddHours(SDKManager::kClockHoursAhead).AddSeconds(kReadingLeadSeconds);
    sdk.isOfflineMode = !success;
    _checkTime = true;
}

void TitleManager::StartVersionCheck() {
    Http& http = Platform::Current().http;
    _versionCheck = http.Get(*this, http.VersionUrl(), kTimeoutSeconds, [this](const HttpResponse& response) {
        VersionCheck(PublishedVersion(response));
    });
}

void TitleManager::VersionCheck(std::int64_t updateVersion) {
    const Device& device = Platform::Current().device;
    // Development builds are never asked to update.
    _isUpdate = !device.IsDevelopmentBuild() && VersionNumber(device.AppVersion()) < updateVersion;
    _checkVersion = true;
}

void TitleManager::TimeOut() {
    if (!_checkVersion) {
        // The request is dropped before 0 is put in its place as the answer.
        Platform::Current().http.Abort(_versionCheck);
        VersionCheck(0);
    }
    if (!_checkTime) CheckServerTime(false, DateTime::Min());
}

Routine TitleManager::CheckStart() {
    SDKManager& sdk = *SDKManager::instance;
    while (!(_checkLogin && _checkVersion && _checkTime && sdk.isGdprOn)) co_await Seconds(kPollSeconds);

    sdk.StartTimer(true);
    // Both tweens set the bar's width, so the first has to stop before the second takes over.
    _startLoginAnim.Pause();
    if (sdk.isOfflineMode) offlineNoti->SetActive(true);
    // With an update due the routine ends here and nothing in it leads on to FadeIn. Being
    // offline, by contrast, only shows a notice.
    if (_isUpdate) {
        updatePopup->SetActive(true);
    } else {
        _isDone = true;
        tween::Resize(*bar, kFullBar, kLoadingSeconds).OnComplete([this] { FadeIn(); });
    }
}

// The nearer a layer, the faster it grows, as if the player walked up to the door.
void TitleManager::FadeIn() {
    cameraSet->OffCamera();
    tween::Scale(*frontT, 3, kZoomSeconds).SetEase(Ease::outSine);
    tween::Scale(*middleT, 2.3f, kZoomSeconds).SetEase(Ease::outSine);
    tween::Scale(*backT, 1.6f, kZoomSeconds).SetEase(Ease::outSine);
    // Arrives after 0.05 + 0.45 = 0.5 seconds, when the zoom of 0.51 is all but over.
    tween::MoveX(widgets::SceneScroll(*cover), 0, 0.45)
        .From(widgets::kSceneScrollTravel)
        .SetDelay(0.05)
        .OnComplete([] {
            // The layers sway without end, so their tweens are stopped before the scene is
            // replaced.
            tween::KillAll();
            Engine::Current().LoadScene(kMainScene);
        });
}

void TitleManager::OpenLoginPopup() {
    Invoke(kLoginPopupSeconds, [this] { loginPopup->SetActive(true); });
}

void TitleManager::StartTimer() {
    // At most one watchdog runs; a new call starts the 12 seconds again.
    _waitForOpen.Stop();
    _waitForOpen = Invoke(kCloudSeconds, [this] {
        CloudSaveManager::instance->IgnoreLateAnswers();
        cloudOpenPopup->SetPage("");
    });
}

void TitleManager::StopTimer() {
    // Ending the wait also turns automatic saving on.
    SDKManager::instance->isAutoSave = true;
    _waitForOpen.Stop();
}

void TitleManager::Noti(const std::string& message) {
    Node& plate = *toast->node().parent();
    toast->SetText(message);
    plate.SetActive(true);
    // The earlier animation would otherwise hide the plate at its own end, in the middle of the
    // new message.
    _toastAnim.Kill();
    _toastAnim = tween::Sequence(*this)
                     .Append(tween::Fade(plate, 1, 0.15).From(0))
                     .AppendInterval(kToastSeconds)
                     .Append(tween::Fade(plate, 0, 0.3))
                     .OnComplete([&plate] { plate.SetActive(false); });
}

void TitleManager::StartOfflineMode() {
    oskaLoginPopup->SetActive(false);
    SetOfflineNotiText(Tr("Oska_LoginFailed"));
    SetOfflineMode();
}

void TitleManager::SetOfflineMode() {
    // Replaces an earlier successful reading too. CheckStart may still wait for the version and
    // the consent.
    CheckServerTime(false, DateTime::Min());
    StartGame();
}

void TitleManager::SetOfflineNotiText(const std::string& message) {
    offlineText->SetText(message);
    offlineText->node().parent()->SetActive(true);
}

void TitleManager::CallRetryPopup() {
    qxLoginRetryPopup->SetActive(true);
}

void TitleManager::CallRetryCloudPopup() {
    qxCloudRetryPopup->SetActive(true);
}

}  // namespace tavern
