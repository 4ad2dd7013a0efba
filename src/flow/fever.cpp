/*
 * Turns kills into fever points and points into a battle speed. AddKill adds to the hub's points,
 * while a routine drains them twenty times a second and moves the state by at most one step each
 * time. A change of state goes through SetState, which passes it on to the speed, the label and
 * the sky.
 */
#include <algorithm>

#include "defence/fever_anim.h"
#include "defence/fever_ingame_effect.h"
#include "flow/fever_meter.h"
#include "flow/game_manager.h"
#include "flow/like_viewer.h"
#include "state/data_manager.h"
#include "widgets/basics.h"

namespace tavern {
namespace {

constexpr double kStepSeconds = 0.05;
// Points lost at each step, by state. A faster battle serves more guests, so it has to drain faster too.
constexpr std::array<float, 4> kDrains{0.02f, 0.4f, 1.2f, 2.5f};
constexpr float kPointsPerOverkill = 1;
// Getting fever started is harder than keeping it.
constexpr float kCalmShare = 0.25f;

int TopState(const GameManager& hub) {
    // Held to 1 to 3, so the first state can be reached even at grade 0, and kFeverGrades is not
    // read past its end.
    return std::clamp(hub.feverMaxGrade, 1, static_cast<int>(kFeverGrades.size()) - 1);
}

}  // namespace

void GameManager::SetBaseFever() {
    feverMeter->SetState(0);
}

void GameManager::StartFeverTimer() {
    feverMeter->StartTimer();
}

void GameManager::StopFeverTimer() {
    feverMeter->StopTimer();
}

void FeverMeter::AddKill(int index) {
    GameManager& hub = *GameManager::instance;
    // An index of 0 still earns 1 point and an index of 3 earns 3, of which the calm state keeps
    // 0.75.
    const float gain = index == 0 ? 1 : kPointsPerOverkill * static_cast<float>(index);
    likeViewer->TextRenewal(gain);
    hub.feverPoint += hub.feverState == 0 ? gain * kCalmShare : gain;
}

void FeverMeter::StartTimer() {
    RestartRoutine(_timer, FeverTimer());
}

void FeverMeter::StopTimer() {
    _timer.Stop();
    SetState(0);
    banner->Close();
}

void FeverMeter::SetState(int state) {
    GameManager& hub = *GameManager::instance;
    hub.feverState = state;
    DataManager::instance->feverSpeed = static_cast<float>(state + 1);
    DataManager::SetFeverSpeedChangeEvent();
    likeViewer->SetFeverText(state);
    hub.feverIngameEffect->SetFever(state);
}

Routine FeverMeter::FeverTimer() {
    for (;;) {
        Drain();
        likeViewer->NewSet();
        co_await Seconds(kStepSeconds);
    }
}

void FeverMeter::Drain() {
    GameManager& hub = *GameManager::instance;
    const int state = hub.feverState;
    // In state 1 with a top of 3, the state falls at 0 points and rises at 300. In the top state
    // maxFever is its own grade, where the points are capped.
    const float minFever = kFeverGrades[std::max(state - 1, 0)];
    const float maxFever = kFeverGrades[std::min(state + 1, TopState(hub))];
    hub.feverPoint = std::max(hub.feverPoint - kDrains[state], 0.0f);
    if (state > 0) hub.feverPoint = std::min(hub.feverPoint, maxFever);

    if (hub.feverPoint >= maxFever && state < TopState(hub)) {
        SetFeverGrade(true);
    } else if (hub.feverPoint <= minFever && state > 0) {
        SetFeverGrade(false);
    }
}

void FeverMeter::SetFeverGrade(bool isUp) {
    GameManager& hub = *GameManager::instance;
    const int before = hub.feverState;
    SetState(before + (isUp ? 1 : -1));
    // Cuts off what the calm state let pile up beyond the top grade.
    if (hub.feverState == TopState(hub)) hub.feverPoint = kFeverGrades[hub.feverState];

    if (before == 0) widgets::PlayUi("FeverOn");
    if (before == 0 || hub.feverState == 0) banner->Show(isUp);
}

}  // namespace tavern
