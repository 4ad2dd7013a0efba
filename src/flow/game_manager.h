#pragma once

#include <deque>
#include <string>
#include <string_view>
#include <vector>

#include "amount/big_amount.h"
#include "engine/render/sprite.h"
#include "flow/hub_references.h"
#include "flow/main_screen.h"
#include "flow/page_state.h"

namespace tavern {

class Build;
class Guardian;

// Popups take no parameters: a caller writes these, opens the popup by name, and the popup reads them.
struct PopupArguments {
    std::string popupName = "Gold";
    BigAmount popupAmount;
    Sprite popupIcon;
    int popupCost = 0;
    ShopUpgrade* shopUpgrade = nullptr;
    HurdleUpgradeList* hurdleUpgradeList = nullptr;
    BigAmount dailyBuffAmount;
    std::string cofirmPopupText;
    std::string dialogId;
    // 0 none, 1 the facility cards, 2 the staff cards: the screen that a card draw returns to.
    int gatchaPopupState = 0;
    IClosePopup* OnClosePopup = nullptr;
    // Another save has taken the file's place; nothing may be written until the restart that loads it.
    bool isLoadedOn = false;
    bool isNeedCash = false;
};

// The hub of the main scene, where its screens meet. Each group below has a file of its own.
class GameManager : public Singleton<GameManager>, public PopupArguments, public HubReferences {
public:
    explicit GameManager(Node& sceneRoot) : screen(sceneRoot) {}

    void Awake() override;
    void Start() override;

    MainScreen screen;

    // game_manager.cpp: small services.
    void Noti(const std::string& text);
    // Answers a tap that comes to nothing with the plain click and a toast that says why.
    void Refuse(std::string_view textKey);
    void AchieveNoti(const std::string& id);
    void OpenAchieve();
    void OpenDialogReplay();
    void OpenDailyReward();
    void OpenGrowPurchase();
    void OpenShopPopup();
    void OpenHurdlePage();
    void SetBgm();
    void SetEffect();
    void SetTargetFrame();
    void CheckSimpleMode();
    void SetLoadingPopup(bool isOpen);
    // Shares a picture of the screen without the button that asked for it.
    void OnShare(Node& btn);
    // Shows and sounds the taking of a picture; the share sheet follows after kCameraSeconds.
    void CameraFlash();
    static constexpr double kCameraSeconds = 0.6;
    // The local hour of the daily reset.
    std::string GetResetTimeStirng() const;
    void StartGuide();
    void NextGuide();
    void OnPowerSavingMode();
    void OnSaveErrorPopup(const std::string& errorText);
    void DialogReplayPopupRenewal();
    void StartCameraMotion(float x, float y);
    void SetFeverBG(bool isOn);
    void StartIncreaseEffect(bool isShort, int index, const BigAmount& before, const BigAmount& after);
    void ShowPrivacyOptionsForm();

    bool isBuildGatcha = false;
    bool isGuardianGatcha = false;

    // red_dots.cpp
    void SetDialogReplayNotiCount();
    void SetDialogReplayNoti(bool isOn);
    void SetDailyRewardNoti();
    void SetProfileNoti();
    void SetGrowPurchaseNoti();
    void SetHurdleNoti();

    int dialogNotiCount = 0;

    // skills.cpp
    void SetSkill_AutoTouch(bool isOn);
    void SetSKillProductMulty(bool isOn);
    void SetSKillBuildMulty(bool isOn);
    void SetSKillGuardianMulty(bool isOn);

    bool isSkill1On = false;

    // page_state.cpp
    void SetPageState();
    void Escape();

    PageState pageState = PageState::main;
    // The popup that pays a rebirth's lotus has been shown in this life, which is not over until it is paid.
    bool isRebirthCountDue = false;
    bool isNoneEscape = false;
    bool isSavingMode = false;
    bool isQuiting = false;

    // stage_loop.cpp. Positions are on the field.
    void SetEnemyCount(int num);
    void SetHpGauge(const BigAmount& value);
    void SetAliveEnemy(bool isOn, Node& enemy);
    void SetDamage(const BigAmount& realDamage);
    // The number shows `atk` as damage text, added up with the guest's other hits of the moment.
    void DamageEffect(int index, const Node& guest, const std::string& chaName, bool isDead, bool isBoss,
                      const BigAmount& atk);
    void EnemyCheck();
    void Clear();

    bool clearProceeding = false;
    std::vector<Node*> AliveEnemy;
    BigAmount nowRealHp;
    BigAmount maxHp;

    // fever.cpp
    void SetBaseFever();
    void StartFeverTimer();
    // For a challenge run: the battle returns to its calm speed and look, and the points wait.
    void StopFeverTimer();

    int feverState = 0;
    float feverPoint = 0;
    bool isFeverOn = false;
    int feverMaxGrade = 0;

    // speech.cpp
    void StartSpeech();

    // story_queue.cpp
    void OpenDialog();
    bool OpenDialog(const std::string& id);
    void CheckDialog(const std::string& name, int lv, Build* build, Guardian* guardian,
                     const std::string& upgrade);
    void OffDialog(bool isSkipOn);
    bool CheckRebirthDialog();
    void CheckHurdle(bool isFirst);
    void ReplayDialog(const std::string& dialogName);
    void OpenReveiwPopup();

    bool isDialogOn = false;

    // bonus_object.cpp
    void SpawnRewardObj();
    void NewSpawnRewardObj();
    void OffRewardAutoAnim();

    bool isRewardOn = false;
    bool isRewardCash = false;
    bool isAdRewardGold = true;
    int adRewardMultiple = 0;
    int rewardAppearTime = 0;

    // hurdle_run.cpp
    void StartHurdleScene();
    void SetLifeDamage(Vec2 pos);
    void CallHurdleVictory();
    void EndHurdleScene(bool isVictory);
    void HurdleResult(bool isVictory);

    bool isHurdle = false;
    bool hurdleProceeding = false;
    // Hundredths of a second.
    int hTime = 0;
    BigAmount hLifeValue;

private:
    Routine SaveScreenshot(Handle<Node> btn);
    void MarkOwnedUpgradeScenesSeen();
    Routine ClearRestart();

    RoutineHandle _autoTouch;
    RoutineHandle _rewardTimer;
    std::deque<std::string> _diaQueue;
    std::deque<Handle<Build>> _heldBuilds;
    std::deque<Handle<Guardian>> _heldGuardians;
    std::deque<std::string> _heldUpgrades;
};

}  // namespace tavern
