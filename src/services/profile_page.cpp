/*
 * Runs the profile card, from opening over the tavern to sharing its picture. OnProfile and Close
 * are a pair around isProfileOn, and FrameTavern makes and undoes the changes to the main screen
 * between them. While the card is up a routine renews the records and a tween floats the gift
 * bubble. Sharing goes from OnShare, by way of TakePicture for the card, to one of two panels, and
 * from there OnShareStart passes the request on. TakePicture leaves its pixels in _texture for
 * that last step.
 */
#include "services/profile_page.h"

#include <array>

#include "defence/fever_ingame_effect.h"
#include "defence/ingame_camera_cont.h"
#include "engine/random.h"
#include "engine/render/frame.h"
#include "engine/ui/text_field.h"
#include "flow/game_manager.h"
#include "rewards/get_reward_popup.h"
#include "rewards/store_achieve.h"
#include "services/outside.h"
#include "services/sdk_manager.h"
#include "state/data_manager.h"
#include "state/gold_string_changer.h"
#include "tables/text_manager.h"
#include "widgets/basics.h"
#include "widgets/phrases.h"

namespace tavern {
namespace {

using widgets::PlayUi;

constexpr std::array kBgColors{Color::Hex(0xe8789c), Color::Hex(0xf0a04b), Color::Hex(0x5cb58f),
                               Color::Hex(0x5b9bd9), Color::Hex(0x9678d1), Color::Hex(0x4a4470)};
// In world units: brings the tavern down into the card's window.
constexpr float kSceneDrop = 1.95f;
constexpr int kDailyJade = 5;
constexpr float kFloatHeight = 30;
constexpr double kFloatSeconds = 3;

std::string InPink(int count) {
    return Emphasised(FormatN0(count));
}

std::string InBlue(const std::string& text) {
    return "<color=#2D4F96FF>" + text + "</color>";
}

}  // namespace

void ProfilePage::OnProfile() {
    // Opening twice would shift the backdrop twice, since FrameTavern moves it by a step and not
    // to a fixed place.
    if (isProfileOn) return;
    node().SetActive(true);
    isProfileOn = true;
    GameManager::instance->SetPageState();
    PlayUi("PopupOn");
    FrameTavern(true);

    const DataManager& data = *DataManager::instance;
    nameInput->interactable = !SDKManager::instance->isPC;
    nameInput->SetText(data.profileName);
    // The pencil shows while there is no name. ChangeName hides it when the field is selected, and
    // SetName decides again when editing ends.
    editIcon->SetActive(data.profileName.empty());
    goldIcon->sprite = data.currentGold();
    SetColor(true);
    SetChangedText();
    StartRoutine(RefreshRecords());

    // Starts afresh, in case the page was closed while a picture was being taken, with the
    // controls hidden and _isSharing still set.
    _isSharing = false;
    ShowControls(true);
    SetBubbleBtn();
    OffSharePage();
    if (statistics) statistics->SetActive(false);
}

void ProfilePage::Close() {
    if (!isProfileOn) return;
    isProfileOn = false;
    GameManager::instance->SetPageState();
    FrameTavern(false);
    // Rewinding before the kill puts the bubble back to its starting place and size; a kill alone
    // would leave it mid-float.
    _bubbleAnim.Rewind().Kill();
    PlayUi("Btn");
    node().SetActive(false);
}

// The card's window is a hole, so whatever lies between it and the tavern is left undrawn.
void ProfilePage::FrameTavern(bool isOn) {
    GameManager& hub = *GameManager::instance;
    const MainScreen& screen = hub.screen;
    // Goes through the canvas's layers in order and stops at overlays, which holds this page. That
    // layer and those after it stay visible. The others are made invisible but not deactivated.
    for (const auto& layer : screen.uiCanvas->node().children()) {
        if (layer.get() == screen.overlays) break;
        layer->visible = !isOn;
    }
    const FeverIngameEffect& fever = *hub.feverIngameEffect;
    for (Node* hidden : {screen.effects, &fever.bg->node(), fever.feverGra}) hidden->visible = !isOn;
    for (ParticleSystem* streaks : fever.particles) streaks->node().visible = !isOn;

    // The fever gauge is lent to the card and returned to the battle HUD on closing.
    screen.unlockables.feverGauge->SetParent(isOn ? *like : *screen.battleHud);
    // A relative move, so calls with true and false must alternate. Two openings in a row would
    // leave the backdrop 3.9 units down instead of 1.95.
    screen.backdrop->parent()->position.y += isOn ? kSceneDrop : -kSceneDrop;
    hub.ingameCamera->SetProfileCamera(isOn);
}

void ProfilePage::SetName() {
    DataManager::instance->profileName = nameInput->Text();
    editIcon->SetActive(DataManager::instance->profileName.empty());
}

void ProfilePage::SetColor(bool isRandom) {
    constexpr int kCount = kBgColors.size();
    // Opening picks one of the six colours by chance; the button takes the next and wraps round,
    // so after index 5 comes (5 + 1) % 6 = 0.
    _currentColor = isRandom ? Chance().Int(0, kCount) : (_currentColor + 1) % kCount;
    // These pointers lead straight to colours inside the layout's shapes, so writing here
    // recolours the ground and the rim together.
    for (Color* color : bg) *color = kBgColors[_currentColor];
}

void ProfilePage::ChangeBgColor() {
    PlayUi("Btn");
    SetColor(false);
    StoreAchieve::Unlock("achieve60");
}

// Written once per opening, while RefreshRecords repeats the rest each second. The generation
// counts from one: no rebirths yet shows 1. SaturatingAdd keeps a full counter from wrapping
// round.
void ProfilePage::SetChangedText() {
    const DataManager& data = *DataManager::instance;
    rebirthText->SetText(Tr("Profile_Rebirth", SaturatingAdd(data.ach_rebirthCount, 1)));
    bestIncText->SetText(GoldStringChanger::GetGoldString(data.ach_bestIncGold));
    achieveText->SetText(Tr("Profile_Achieve", InPink(data.ach_complateAchCount)));
}

Routine ProfilePage::RefreshRecords() {
    for (const DataManager& data = *DataManager::instance;; co_await Seconds(1)) {
        bestStageText->SetText(DayText(data.ach_bestStageNum));
        bestGoldText->SetText(GoldStringChanger::GetGoldString(data.ach_bestGetGold));
        cashText->SetText(ToText(data.ach_bestGetCash));
        giftsText->SetText(ToText(data.ach_watchRewardAd));
        guestText->SetText(Tr("Profile_Guest", InPink(data.ach_enemyCount)));
        rewardText->SetText(Tr("Profile_Reward", InPink(data.ach_touchRewardAd)));
        touchText->SetText(Tr("Profile_Touch", InBlue(ToText(data.ach_touchCount))));
        loginText->SetText(Tr("Profile_Login", InBlue(ToText(data.ach_playDayCount)),
                              InBlue(GoldStringChanger::GetTimeStringUnderBar(data.ach_playTimer))));
    }
}

// Called on opening and again after the gift is taken. The old tween is always ended first, so two
// never pull at the same bubble.
void ProfilePage::SetBubbleBtn() {
    _bubbleAnim.Rewind().Kill();
    bubble->SetActive(!DataManager::instance->isGetProfileReward);
    if (!bubble->activeSelf()) return;

    // Half the parent's size each way from its middle. In the layout the area is 382 by 200, so x
    // falls within 191 and y within 100 of the centre.
    const Vec2 reach = bubble->parent()->Size() / 2;
    bubble->position = {Chance().Float(-reach.x, reach.x), Chance().Float(-reach.y, reach.y)};
    _bubbleAnim = tween::Sequence(*this).SetLoops(kForever);
    // Four steps of 3 seconds make a 12 second loop: up 30, back, down 30, back. It slows towards
    // the ends and gathers speed towards the middle, and shrinks to 0.95 at the ends.
    for (const float y : {-kFloatHeight, 0.0f, kFloatHeight, 0.0f}) {
        const Ease ease = y == 0 ? Ease::inQuad : Ease::outQuad;
        _bubbleAnim.Append(tween::MoveY(*bubbleBtn, y, kFloatSeconds).SetEase(ease))
            .Join(tween::Scale(*bubbleBtn, y == 0 ? 1 : 0.95f, kFloatSeconds).SetEase(ease));
    }
}

void ProfilePage::GetReward() {
    GameManager& hub = *GameManager::instance;
    // Set before SetBubbleBtn, which reads it and hides the bubble. SetProfileNoti also comes
    // after it.
    DataManager::instance->isGetProfileReward = true;
    hub.getRewardPopup->OpenReward("Cash", kDailyJade, "ProfileDailyCash");
    SetBubbleBtn();
    hub.SetProfileNoti();
}

// On PC this ends in a toast. The invitation opens its panel directly. For the card, the exchange
// lets the first tap through and drops more taps until OnSharePage clears the flag.
void ProfilePage::OnShare(bool isProfile) {
    if (SDKManager::instance->isPC) return GameManager::instance->Noti(Tr("Noti_NoSupport"));
    if (!isProfile) return OnSharePage(false);
    if (!std::exchange(_isSharing, true)) StartRoutine(TakePicture());
}

void ProfilePage::ShowControls(bool isOn) {
    for (Node* control : controls) control->visible = isOn;
}

// The order matters. The controls are hidden and a frame is drawn without them before the capture.
// The flash comes after it, so it isn't in the picture. The panel waits until the flash time has
// passed.
Routine ProfilePage::TakePicture() {
    ShowControls(false);
    co_await EndOfFrame();
    _texture = CaptureScreen(card->ScreenRect());
    sharePicture->sprite = Sprite::FromPixels(_texture);
    GameManager::instance->CameraFlash();
    ShowControls(true);
    co_await Seconds(GameManager::kCameraSeconds);
    OnSharePage(true);
}

// Opens one panel and shuts the other, and ends the wait that OnShare began.
void ProfilePage::OnSharePage(bool isShare) {
    _isSharing = false;
    PlayUi("PopupOn");
    sharePanel->SetActive(isShare);
    invitePanel->SetActive(!isShare);
}

void ProfilePage::OffSharePage() {
    sharePanel->SetActive(false);
    invitePanel->SetActive(false);
}

void ProfilePage::OnShareStart(bool isProflie) {
    const TextManager& texts = *TextManager::instance;
    const std::string slogan = texts.TextNoArabic("GameNameShare");
    ShareRequest request;
    if (isProflie) request.picture = _texture;
    // The card goes out with the slogan and a line break; an invitation puts its own words first
    // and the slogan below.
    request.text = isProflie ? slogan + "\n" : texts.TextNoArabic("Profile_Add_Invite") + "\n" + slogan;
    request.linkPath = isProflie ? "/Welcome" : "/Invite";
    // The callback ignores how the share ended, so the event and the achievement follow a failed
    // one too. It captures a plain bool and nothing of the page.
    outside::Share(*this, request, [isProflie](bool) {
        SDKManager::instance->LogEvent(isProflie ? "Share_Profile" : "Share_Invite");
        StoreAchieve::Unlock(isProflie ? "achieve61" : "achieve62");
    });
}

}  // namespace tavern
