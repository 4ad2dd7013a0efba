/*
 * Gathers plain pointers to the parts of the main scene, so that code such as HurdleRun can reach
 * the battlefield, the bars and the popups through GameManager::instance. It owns and deletes
 * nothing and does no work of its own. Each pointer starts null, and callers such as
 * StartHurdleScene use theirs without a check, so it must be set before the first call that needs
 * it.
 */
#pragma once

namespace tavern {

// Declarations are enough for pointers, so including this header draws in none of these classes; a
// source file that calls one of them includes that class's own header, as hurdle_run.cpp does.
class AchievementNoti;
class BgAnimate;
class BonusFlight;
class BtnPosHandler;
class BuildState;
class CloseEscape;
class DailyRewardObj;
class DialogReplayPopup;
class FeverIngameEffect;
class FeverMeter;
class GatchaBtn;
class GetRewardPopup;
class GoldViewer;
class GoodsExplosion;
class HitEffects;
class HurdleIngameUI;
class HurdleMain;
class HurdleRun;
class HurdleUpgradeList;
class IncreaseNum;
class IngameCameraCont;
class NoCashPopup;
class Node;
class ObjectListPopup;
class PowerSaveingMode;
class Product2;
class ProfilePage;
class ResoureViewer;
class ResultAnim;
class RewardAdPopup;
class SavePopup;
class ShopUpgrade;
class SimpleChangeBtn;
class SpeechBubbles;
class StageHud;
class Toasts;
class TutoFinger;
class TutoGuide;
class UIBtn;
class UpgradeParticle;

// The parts of the main scene that other screens reach through the hub. Each layout puts its own here; all
// live as long as the scene.
struct HubReferences {
    UIBtn* uibtn = nullptr;
    BtnPosHandler* btnPosHandler = nullptr;
    GoldViewer* goldViewer = nullptr;
    ResoureViewer* resoureViewer = nullptr;
    GoodsExplosion* goodsExplosion = nullptr;
    CloseEscape* closeEscape = nullptr;
    TutoFinger* tutoFinger = nullptr;
    TutoGuide* tutoGuide = nullptr;
    Toasts* toasts = nullptr;
    StageHud* stageHud = nullptr;
    FeverMeter* feverMeter = nullptr;
    SpeechBubbles* speechBubbles = nullptr;
    BonusFlight* bonusFlight = nullptr;
    // GameManager begins a run, emits the wall's damage particles and leaves the run through this
    // pointer, while the clock and the life stay in the hub.
    HurdleRun* hurdleRun = nullptr;
    Node* loadingPopup = nullptr;
    Node* dialogNoti = nullptr;
    Node* dailyNoti = nullptr;
    Node* profileNoti = nullptr;
    Node* growPurchaseNoti = nullptr;
    Node* hurdleNoti = nullptr;

    UpgradeParticle* upgradeParticle = nullptr;
    Product2* product = nullptr;
    Product2* productSimple = nullptr;
    SimpleChangeBtn* buildSimple = nullptr;
    SimpleChangeBtn* guardianSimple = nullptr;
    BuildState* buildState = nullptr;
    ObjectListPopup* objectListPopup = nullptr;

    BgAnimate* bgAnimate = nullptr;
    HitEffects* hitEffects = nullptr;
    ResultAnim* resultScript = nullptr;
    IngameCameraCont* ingameCamera = nullptr;
    FeverIngameEffect* feverIngameEffect = nullptr;
    HurdleIngameUI* hurdleIngameUI = nullptr;
    HurdleMain* hurdleMain = nullptr;

    GatchaBtn* gatchaBtnB = nullptr;
    GatchaBtn* gatchaBtnG = nullptr;
    IncreaseNum* increaseNum = nullptr;
    // While this node is active, and nothing ranked above it is in front, the page state is
    // gatchaHand and the back key closes nothing.
    Node* gatchaHand = nullptr;

    GetRewardPopup* getRewardPopup = nullptr;
    RewardAdPopup* rewardAdPopup = nullptr;
    DialogReplayPopup* dialogReplayPopup = nullptr;
    AchievementNoti* achieve = nullptr;
    DailyRewardObj* dailyRewardObj = nullptr;

    NoCashPopup* noCashPopup = nullptr;
    PowerSaveingMode* savingMode = nullptr;
    ProfilePage* profilePage = nullptr;
    SavePopup* saveErrorPopup = nullptr;
};

}  // namespace tavern
