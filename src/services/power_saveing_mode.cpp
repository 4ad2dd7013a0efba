/*
 * Runs the dark power saving screen while the game goes on behind it. OnSavingMode switches off
 * the game's camera and canvases, shows this node and starts three endless routines: quick
 * numbers, clock and battery, and the sleeper's breathing. A reward event starts a fourth, which
 * shows the reward for a while and ends. OffSavingMode gives the cameras and frame rate back and
 * deactivates the node. The hub's isSavingMode flag tells whether the mode is on.
 */
#include "services/power_saveing_mode.h"

#include <algorithm>

#include <fmt/format.h>

#include "engine/engine.h"
#include "flow/game_manager.h"
#include "flow/gold_viewer.h"
#include "platform/platform.h"
#include "services/sdk_manager.h"
#include "state/data_manager.h"
#include "state/gold_string_changer.h"
#include "widgets/phrases.h"
#include "widgets/words.h"

namespace tavern {
namespace {

constexpr double kFastSeconds = 0.25;
constexpr double kSlowSeconds = 5;
constexpr double kBreathSeconds = 1.5;

}  // namespace

void PowerSaveingMode::OnSavingMode() {
    GameManager& hub = *GameManager::instance;
    // A second call would subscribe again and start the three routines twice.
    if (hub.isSavingMode) return;
    hub.isSavingMode = true;
    hub.SetPageState();
    SetCamera(true);
    node().SetActive(true);
    reward->SetActive(false);
    DataManager::rewardAdStartEvent.Subscribe(WhileEnabled(), [this] { StartRoutine(ShowReward()); });
    StartRoutine(RefreshFast());
    StartRoutine(RefreshSlow());
    StartRoutine(Breathe());
}

// Leaves SetPageState to the caller, unlike OnSavingMode. The screen's close button calls it
// straight afterwards.
void PowerSaveingMode::OffSavingMode() {
    GameManager::instance->isSavingMode = false;
    SetCamera(false);
    node().SetActive(false);
}

void PowerSaveingMode::SetCamera(bool isSavingMode) {
    GameManager& hub = *GameManager::instance;
    hub.screen.gameCamera->SetEnabled(!isSavingMode);
    hub.screen.worldCanvas->SetEnabled(!isSavingMode);
    hub.screen.uiCanvas->SetEnabled(!isSavingMode);
    if (isSavingMode) {
        // The saving mode sets its own frame rate, 60 on PC and 45 elsewhere. On the way out the
        // hub picks the rate again.
        Engine::Current().targetFrameRate = SDKManager::instance->isPC ? 60 : 45;
    } else {
        hub.SetTargetFrame();
    }
}

Routine PowerSaveingMode::RefreshFast() {
    // The wait stands in the loop's step, so the labels are filled at once and then four times a
    // second.
    for (const DataManager& data = *DataManager::instance;; co_await Seconds(kFastSeconds)) {
        stageNum->SetText(DayText(data.stageNum));
        enemyCount->SetText(ToText(data.enemyCount));
        currentGoldCount->SetText(GameManager::instance->goldViewer->gold->Text());
        cashAmount->SetText(ToText(data.nowCash));
    }
}

Routine PowerSaveingMode::RefreshSlow() {
    for (const Platform& platform = Platform::Current();; co_await Seconds(kSlowSeconds)) {
        const auto now = platform.clock.LocalNow().Parts();
        currentTime->SetText(fmt::format("{:02}:{:02}", now.hour, now.minute));
        // A negative level counts as empty. A level of 0.42 gives "42%" and stretches the fill to
        // 42 hundredths of its parent's width.
        const float level = std::max(platform.device.BatteryLevel(), 0.0f);
        batteryPercent->SetText(FormatF(level * 100, 0) + "%");
        batteryFill->anchorMax.x = level;
    }
}

// Begins with sleep_0 and swaps every 1.5 seconds, so a whole breath takes 3.
Routine PowerSaveingMode::Breathe() {
    for (bool isIn = false;; isIn = !isIn) {
        sleeper->sprite = isIn ? "velka/sleep_1" : "velka/sleep_0";
        co_await Seconds(kBreathSeconds);
    }
}

// Reads the hub's popupName and popupAmount a quarter of a second after the event, not at the
// event itself. A name other than "Cash" is captioned as hotteok. The line then stays up for 5
// seconds.
Routine PowerSaveingMode::ShowReward() {
    co_await Seconds(kFastSeconds);
    const GameManager& hub = *GameManager::instance;
    const std::string kind = Tr(hub.popupName == "Cash" ? "DailyF_cash" : "DailyF_Hotteok");
    rewardAmount->SetText(
        InReadingOrder({kind, " ", "+", GoldStringChanger::GetGoldString(hub.popupAmount)}));
    reward->SetActive(true);
    co_await Seconds(kSlowSeconds);
    reward->SetActive(false);
}

}  // namespace tavern
