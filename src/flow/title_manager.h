#pragma once

#include <string>

#include "engine/component.h"
#include "engine/tween.h"
#include "platform/date_time.h"

namespace tavern {

class CloudConflitSave;
class CloudOpenPopup;
class CloudSelectSave;
class CloudTextPopup;
class Label;
class TitleCameraSet;

// The parts of the title that its layout hands over.
struct TitleParts {
    TitleCameraSet* cameraSet = nullptr;
    Node* frontT = nullptr;
    Node* middleT = nullptr;
    Node* backT = nullptr;
    Node* bar = nullptr;
    Label* text = nullptr;
    Label* toast = nullptr;
    // Over everything, for the fade and the transition.
    Node* cover = nullptr;

    Node* updatePopup = nullptr;
    Node* offlineNoti = nullptr;
    Node* loginPopup = nullptr;
    CloudOpenPopup* cloudOpenPopup = nullptr;
    CloudTextPopup* cloudTextPopup = nullptr;
    CloudConflitSave* conflictPopup = nullptr;
    CloudSelectSave* selectSave = nullptr;

    // Only other editions show these.
    Label* offlineText = nullptr;
    Node* oskaLoginPopup = nullptr;
    Node* qxLoginRetryPopup = nullptr;
    Node* qxCloudRetryPopup = nullptr;
};

// Runs the title: starts sign-in, the clock and the version check side by side, and opens the tavern when
// they and the consent step are all over.
class TitleManager : public Singleton<TitleManager>, public TitleParts {
public:
    static constexpr Vec2 kFullBar{456, 16};
    // How long the cloud slot may keep the player waiting.
    static constexpr double kCloudSeconds = 12;

    void Start() override;
    void OnApplicationPause(bool paused) override;

    // Sign-in and the choice of the save are settled, whatever came of them.
    void StartGame() { _checkLogin = true; }
    void OpenLoginPopup();
    // The watchdog on opening the cloud slot.
    void StartTimer();
    void StopTimer();
    void Noti(const std::string& message);

    // For the hosts of other editions.
    void StartOfflineMode();
    void SetOfflineMode();
    void SetOfflineNotiText(const std::string& message);
    void CallRetryPopup();
    void CallRetryCloudPopup();
    void WebGameStart() { FadeIn(); }

private:
    void CheckServerTime(bool success, DateTime dateTime);
    void StartVersionCheck();
    void VersionCheck(std::int64_t updateVersion);
    void TimeOut();
    Routine CheckStart();
    Routine TextAnim();
    void FadeIn();

    bool _checkLogin = false;
    bool _checkVersion = false;
    bool _checkTime = false;
    bool _isUpdate = false;
    bool _isDone = false;
    int _versionCheck = 0;
    Tween _startLoginAnim;
    Tween _toastAnim;
    RoutineHandle _waitForOpen;
};

// Builds the title's scene, less its texts service.
void BuildTitle(Node& root);

}  // namespace tavern
