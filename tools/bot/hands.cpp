/*
 * Plays the game through the driver as a player with one finger would. Presses go through Reach,
 * which clears away what popped up and finds the button, and then through Tap, which spends a
 * fixed number of frames and lets the observer look. GoHome and ReturnTo get out of pages with the
 * same Dismiss that Reach uses. Limits are measured by Played, in frames of the game, so a loop
 * that waits for one must let frames pass.
 */
#include "bot/hands.h"

#include <fmt/format.h>

#include <array>
#include <optional>

#include "driver/lookup.h"
#include "engine/ui/hit_test.h"
#include "flow/game_manager.h"
#include "flow/ui_btn.h"

namespace tavern::bot {
namespace {

// Derived from the whole number of frames, so that a slice of Wait lasts as long as a tap.
constexpr double kTapSeconds = static_cast<double>(Hands::kFramesPerTap) / Driver::kFramesPerSecond;
constexpr double kPatienceSeconds = 4;
constexpr double kPageSeconds = 0.6;
constexpr double kReadingSeconds = 6;
constexpr double kStuckSeconds = 90;

// OpenTab picks from this by view index, so the order must match UIBtn's views.
constexpr std::array kTabs = {"Tabs/Build", "Tabs/Food", "Tabs/Tool", "Tabs/Rebirth", "Tabs/Shop"};
// The ways out of a page, those that take what it offers first.
constexpr std::array kWaysOut = {"WelcomeBack/Window/Body/Double",
                                 "RewardAD/Window/Body/Take",
                                 "Unlock/Window/Body/Confirm",
                                 "Get",
                                 "Skip",
                                 "Answers/No",
                                 "Review/Touch",
                                 "Close",
                                 "Cancel"};

uint64_t Frame() {
    return Engine::Current().frame();
}

PageState Page() {
    return GameManager::instance->pageState;
}

bool IsHome() {
    return Page() == PageState::main || Page() == PageState::mainOther;
}

// Climbs from the part through its parents; a node counts as part of itself, and running out of
// parents answers false.
bool IsPartOf(const Node* part, const Node* whole) {
    return part && (part == whole || IsPartOf(part->parent(), whole));
}

// Where to tap the button of that name. Decoration that happens to share the name does not count.
std::optional<Vec2> Aim(std::string_view path) {
    for (const Node* node : ShownNodesNamed(path)) {
        if (!IsReached(*node)) continue;
        const Vec2 center = node->ScreenRect().Center();
        // What lies on top at the center decides. It may be a child of the button or a larger
        // touch area around it; anything else covers the button, and the next node of that name is
        // tried.
        const Node* hit = HitTest(center);
        if (IsPartOf(hit, node) || IsPartOf(node, hit)) return center;
    }
    return std::nullopt;
}

std::string ButtonsInReach(const Driver& driver) {
    std::string paths;
    for (const UiNode& node : driver.Ui()) {
        if (node.tappable && node.text.empty()) paths += "\n  " + node.path;
    }
    return paths;
}

}  // namespace

Hands::Hands(Driver& driver, std::function<void()> observe) : _driver(driver), _observe(std::move(observe)) {}

double Hands::Played() const {
    return static_cast<double>(Frame()) / Driver::kFramesPerSecond;
}

bool Hands::CanPress(std::string_view path) const {
    return Aim(path).has_value();
}

bool Hands::IsInTavern() const {
    return DataManager::instance && GameManager::instance && State().isSetOn;
}

bool Hands::IsInterrupted() const {
    using enum PageState;
    // This test comes first because Page() needs the game manager. Being out of the tavern counts
    // as an interruption, so the loops below go on dismissing or waiting until it is open.
    if (!IsInTavern() || State().isRebirthStart) return true;
    return Page() == dialog || Page() == getReward || Page() == rewardAD || Page() == welcomeBack ||
           Page() == noCashPopup || Page() == noneEscape;
}

void Hands::Wait(double seconds) {
    // Sliced so that the observer keeps its pace during long waits: with slices of 0.25 s, 0.6 s
    // goes as 0.25, 0.25 and 0.1.
    for (; seconds > 0; seconds -= kTapSeconds) {
        _driver.Wait(std::min(seconds, kTapSeconds));
        if (IsInTavern()) _observe();
    }
}

bool Hands::WaitUntil(const std::function<bool()>& done, double limitSeconds) {
    // `done` is not asked while the tavern is closed, so it may read the state freely. If it holds
    // at once, no time passes.
    for (const double end = Played() + limitSeconds; !IsInTavern() || !done(); Wait(kTapSeconds)) {
        if (Played() >= end) return false;
    }
    return true;
}

void Hands::Away(double seconds) {
    _driver.Away(seconds);
    Wait(1);
    // The condition is always true, so this waits just for the tavern to be open again.
    WaitUntil([] { return true; }, kStuckSeconds);
    Wait(1);
    GoHome();
}

// The wait comes after the tap, so that whoever aims the next one sees the screen as it will be tapped.
void Hands::Tap(Vec2 point) {
    // Set before the tap, so that frames the driver spends on it count towards the pause.
    const uint64_t next = Frame() + kFramesPerTap;
    _driver.Tap(point);
    while (Frame() < next) _driver.Step();
    if (IsInTavern()) _observe();
}

void Hands::Dismiss() {
    // A dialog that can be skipped is first left on screen for as long as reading it might take.
    if (IsInTavern() && Page() == PageState::dialog && CanPress("Skip")) Wait(kReadingSeconds);
    for (const char* button : kWaysOut) {
        if (const auto point = Aim(button)) return Tap(*point);
    }
    // With nothing to tap, time must still pass, or the callers' limits would not come nearer.
    Wait(kTapSeconds);
}

std::optional<Vec2> Hands::Reach(std::string_view path, bool mayScroll) {
    const double stuck = Played() + kStuckSeconds;
    // Two limits run here. The patience starts afresh after each interruption, so a popup does not
    // use up the button's few seconds, while `stuck` ends the search even if popups keep coming.
    for (double giveUp = Played() + kPatienceSeconds; Played() < stuck;) {
        if (IsInterrupted()) {
            Dismiss();
            giveUp = Played() + kPatienceSeconds;
            continue;
        }
        if (const auto point = Aim(path)) return point;
        if (Played() >= giveUp) break;
        const uint64_t before = Frame();
        try {
            if (mayScroll) _driver.ScrollTo(path);
        } catch (const DriverError&) {
            // A banner lies over the row, or something popped up during the drag.
        }
        // If scrolling was not allowed, or ended without a frame going by, the clock has stood
        // still and the loop would spin without end.
        if (Frame() == before) Wait(kTapSeconds);
    }
    ++misses[std::string(path)];
    return std::nullopt;
}

bool Hands::Press(std::string_view path) {
    const auto point = Reach(path, false);
    if (point) Tap(*point);
    return point.has_value();
}

bool Hands::PressInList(std::string_view path) {
    const auto point = Reach(path, true);
    if (point) Tap(*point);
    return point.has_value();
}

bool Hands::Open(std::string_view path) {
    if (!Press(path)) return false;
    Wait(kPageSeconds);
    return true;
}

void Hands::Drum(std::string_view path, double seconds) {
    const auto point = Reach(path, true);
    // The aim is taken once and the same point is tapped throughout; if the row was not reached,
    // there are no taps at all.
    for (const double end = Played() + seconds; point && Played() < end && !IsInterrupted();) Tap(*point);
}

void Hands::GoHome() {
    const double stuck = Played() + kStuckSeconds;
    while (IsInterrupted() || !IsHome()) {
        if (Played() > stuck) {
            throw DriverError(fmt::format("no way out of the page \"{}\" after {:.0f} s of play; in reach:{}",
                                          _driver.PageState(), Played(), ButtonsInReach(_driver)));
        }
        Dismiss();
    }
}

bool Hands::ReturnTo(std::string_view path) {
    const double stuck = Played() + kStuckSeconds;
    while (IsInterrupted() || !CanPress(path)) {
        // At home there is no page left to close, so a button that is still out of reach there
        // will not appear by dismissing more.
        if (Played() > stuck || (!IsInterrupted() && IsHome())) {
            ++misses[std::string(path)];
            return false;
        }
        Dismiss();
        Wait(kPageSeconds);
    }
    return true;
}

bool Hands::OpenTab(int view) {
    GoHome();
    const UIBtn& tabs = *GameManager::instance->uibtn;
    if (tabs.viewIndex != view && tabs.tabs[view].usable->activeSelf()) Press(kTabs[view]);
    // The game's own view index gives the answer, so a tab that is already open counts, and a
    // press that led nowhere does not.
    return GameManager::instance->uibtn->viewIndex == view;
}

}  // namespace tavern::bot
