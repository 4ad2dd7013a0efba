/*
 * Plays the game by random input and throws a Failure at the first sign of trouble. Play repeats a
 * cycle: one action, a reopening if the game has quit, and a check of reported problems and
 * currencies. MonkeyRound alternates strolls of such actions with a walk back to the main screen,
 * where it tests that the state survives saving and loading. Taps on controls go through
 * PickControl, whose counts last for the monkey's whole life and spread the taps. The draws come
 * from generators seeded with the round number, so adding or reordering a draw changes what that
 * number plays.
 */
#include "stress/monkey.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <cmath>

#include "app/game.h"
#include "app/inspect.h"
#include "driver/lookup.h"
#include "engine/problems.h"
#include "engine/render/frame.h"
#include "engine/ui/hit_test.h"
#include "flow/game_manager.h"
#include "state/data_manager.h"
#include "state/save_format.h"
#include "stress/saves.h"

namespace tavern::stress {
namespace {

constexpr int kActionsPerRound = 2000;
constexpr int kActionsPerStroll = 250;
// With a pause after each, this outlasts the longest thing that cannot be left: a challenge run.
constexpr int kMostStepsHome = 600;
// 600 steps of 0.3 seconds make 180 seconds of pauses.
constexpr double kStepHomeSeconds = 0.3;
// The least tapped of this many controls is taken.
constexpr int kControlsCompared = 3;

// In seconds. The longest, 9000 hours, is 375 days.
constexpr std::array kAbsences = {
    0, 2, 40, 200, kSecondsPerHour, 30 * kSecondsPerHour, 9000 * kSecondsPerHour};
// Each strains a text field differently: a blank, markup around a format placeholder,
// right-to-left letters, Hangul, and sheer length.
constexpr std::array<const char*, 6> kTypings = {
    "Tori", " ", "<size=999>{0}</color>", "مرحبا 12", "호떡", "a very long name that goes on and on and on"};
constexpr std::array kServices = {Service::slotOpen, Service::slotRead, Service::slotWrite, Service::storage};

// Goes depth first. An inactive node ends the descent, so controls below a hidden page are left
// out even if they are active themselves.
void CollectControls(Node& node, std::vector<Node*>& found) {
    if (!node.IsAlive() || !node.activeSelf()) return;
    if (const Touchable* control = TouchableOn(node); control && control->HandlesTaps())
        found.push_back(&node);
    for (const auto& child : node.children()) CollectControls(*child, found);
}

// The rows of a list count as one control, or their many buttons would crowd out the rare ones.
std::string KindOf(const Node& control) {
    // "List/Row12/Buy" and "List/Row7/Buy" both become "List/Row/Buy".
    std::string path = control.Path();
    std::erase_if(path, [](char c) { return c >= '0' && c <= '9'; });
    return path;
}

// PickControl passes a path from KindOf, which has lost its digits, so an entry with a digit in it
// would not match.
bool IsExit(std::string_view path) {
    static constexpr std::array kExits = {"Body/Quit", "LanguageConfirm/Window/Body/Yes", "Foot/Reset",
                                          "Cloud/Load", "Offer/Begin"};
    return std::ranges::any_of(kExits, [path](const char* exit) { return path.ends_with(exit); });
}

// Looks only at the keys of held; a key that kept has in addition goes unnoticed. Values are cut
// to 200 characters in the message, since one may be a whole table of levels.
void RequireSame(const SaveDocument& held, const SaveDocument& kept, std::string_view when) {
    for (const auto& [key, value] : std::get<SaveValue::Map>(held.Held())) {
        const SaveValue found = kept.Get<SaveValue>(key);
        if (found == value) continue;
        throw Failure(
            fmt::format("{}, {} went from {:.200} to {:.200}", when, key, value.ToJson(), found.ToJson()));
    }
}

// After quitting the file holds the whole game, unless the player was warned or a loaded copy has replaced
// it.
void RequireSaved(const Driver& game) {
    if (!DataManager::instance || GameManager::instance->isLoadedOn || game.Shown("SavePopup")) return;
    const SaveStore& store = Platform::Current().saveStore;
    RequireSame(InspectSave(), store.Open(store.ReadRaw()), "on quitting");
}

// The reader mends values that no game should hold, so it must find none in this one.
void RequireLoadableAsItIs() {
    // Writes the state, reads that back and writes it again. A value that the reader mended
    // differs between the two documents, and the message names its key.
    SaveDocument held;
    SaveDocument loaded;
    WriteSavedState(*DataManager::instance, {}, held);
    WriteSavedState(ReadSavedState(held, {}), {}, loaded);
    RequireSame(held, loaded, "on loading");
}

}  // namespace

// The game is reopened before the check, so that a quit does not leave the next action without a
// game.
void Monkey::Play(int actions) {
    for (int i = 0; i < actions; ++i) {
        Act();
        ReopenIfQuit();
        Check();
    }
}

void Monkey::Act() {
    if (_staysInThisLife) return _chance.Int(0, 8) == 0 ? TurnWheel() : TapControl();
    struct Action {
        int weight;
        void (Monkey::*make)();
    };
    // The weights add up to 2000, the actions of a round, so each is also the number of times its
    // action is expected in one.
    static constexpr Action kActions[] = {
        {1100, &Monkey::TapControl}, {60, &Monkey::MashControl},
        {10, &Monkey::HoldControl},  {100, &Monkey::TapTwoControls},
        {340, &Monkey::TapAnywhere}, {70, &Monkey::Drag},
        {80, &Monkey::TurnWheel},    {130, &Monkey::Back},
        {20, &Monkey::Type},         {60, &Monkey::Wait},
        {8, &Monkey::Look},          {2, &Monkey::Resize},
        {12, &Monkey::Pause},        {2, &Monkey::Restart},
        {2, &Monkey::Kill},          {4, &Monkey::UpsetService},
    };
    int total = 0;
    for (const Action& action : kActions) total += action.weight;
    // A draw of 1150 passes TapControl, leaving 50, and falls below zero at MashControl's 60. The
    // draw must stay below the total, or no action would be taken.
    int drawn = _chance.Int(0, total);
    for (const Action& action : kActions) {
        if ((drawn -= action.weight) < 0) return (this->*action.make)();
    }
}

void Monkey::Check() const {
    if (!Problems().empty()) throw Failure(Problems().front());
    const DataManager* data = DataManager::instance;
    if (!data) return;
    const std::pair<const char*, double> purses[] = {
        {"hotteok", data->nowGold().ToDouble()},  {"jade", data->nowCash},
        {"lotus", data->nowRebirthPoint},         {"challenge tickets", data->hTicket},
        {"pond tickets", data->dailyTicketCount}, {"silver axes", data->dailySilverCount},
        {"gold axes", data->dailyGoldCount},      {"pond buffs", data->dailybuffCount},
    };
    for (const auto& [name, held] : purses) {
        // The negated comparison also catches NaN, for which every ordinary comparison is false;
        // isfinite adds infinity.
        if (!(held >= 0) || !std::isfinite(held))
            throw Failure(fmt::format("the player holds {} {}", held, name));
    }
}

void Monkey::ReopenIfQuit() {
    if (!_game.HasQuit()) return;
    _round.Trace("the game quit; open it again");
    _game.Kill();
}

void Monkey::FindWayHome() {
    _round.Trace("find the way home");
    Wander([this] { return IsHome(); });
}

void Monkey::GetThroughTitle() {
    Wander([] { return DataManager::instance && DataManager::instance->isSetOn; });
}

// Tests for arrival before each step, so nothing is pressed when it is already there. Away from
// the main page two steps in three go back; the rest tap, for pages that the back key does not
// close. Quits and problems are handled on the way as in Play.
void Monkey::Wander(const std::function<bool()>& hasArrived) {
    for (int step = 0; !hasArrived(); ++step) {
        if (step == kMostStepsHome) GiveUp();
        if (_game.PageState() != "main" && _chance.Int(0, 3) > 0) {
            Back();
        } else {
            TapControl();
        }
        _game.Wait(kStepHomeSeconds);
        ReopenIfQuit();
        Check();
    }
}

// The page state is asked first because DataManager::instance may be null on the title, and the
// later terms dereference it.
bool Monkey::IsHome() const {
    return _game.PageState() == "main" && DataManager::instance->isSetOn &&
           !DataManager::instance->isRebirthStart && Input::Current().enabled() &&
           _game.Tappable("Tabs/Build");
}

void Monkey::GiveUp() {
    // The picture has to be taken before the throw: MonkeyRound's game is a local and goes away as
    // the stack unwinds.
    const auto picture =
        std::filesystem::temp_directory_path() / fmt::format("tavern-stuck-{}.png", _round.number);
    _game.Shot(picture);
    throw Failure(fmt::format("no way to the main screen from scene {}, page state {}; see {}", _game.Scene(),
                              _game.PageState(), picture.string()));
}

// Draws controls without repetition: the chosen one is swapped to the end, and the loop's pop_back
// drops it, also after a continue. Only those that are shown, reached and permitted count towards
// the three compared. Of kinds tapped 5, 0 and 2 times the second wins, and its count becomes 1;
// on a tie the first drawn stays.
Node* Monkey::PickControl() {
    std::vector<Node*> controls;
    CollectControls(Engine::Current().scene(), controls);
    Node* best = nullptr;
    int* bestTaps = nullptr;
    for (int compared = 0; compared < kControlsCompared && !controls.empty(); controls.pop_back()) {
        std::swap(_chance.Pick(controls), controls.back());
        if (!IsShown(*controls.back()) || !IsReached(*controls.back())) continue;
        const std::string kind = KindOf(*controls.back());
        if (_staysInThisLife && IsExit(kind)) continue;
        ++compared;
        // A new kind starts at 0. The map keeps its elements in place when others are inserted,
        // which bestTaps relies on.
        int& taps = _taps[kind];
        if (best && taps >= *bestTaps) continue;
        best = controls.back();
        bestTaps = &taps;
    }
    if (best) ++*bestTaps;
    return best;
}

Vec2 Monkey::AnyPoint() {
    const Vec2 size = Engine::Current().screen().size;
    // Braces evaluate from left to right, so x is drawn before y with any compiler and a round
    // number keeps its points.
    return {_chance.Float(0, size.x), _chance.Float(0, size.y)};
}

// Falls back on a random point when no control can be picked, so callers always have somewhere to
// press.
Vec2 Monkey::ControlPoint() {
    const Node* control = PickControl();
    if (!control) return AnyPoint();
    _round.Trace(fmt::format("[{}] at {}", _game.PageState(), control->Path()));
    return control->ScreenRect().Center();
}

int Monkey::AnyAbsence() {
    return _chance.Pick(kAbsences);
}

void Monkey::TapControl() {
    _game.Tap(ControlPoint());
}

void Monkey::MashControl() {
    // The point is chosen once. If the first tap closes the page, the others land on whatever lies
    // beneath.
    const Vec2 point = ControlPoint();
    _round.Trace("  several times");
    for (int taps = _chance.Int(2, 8); taps > 0; --taps) _game.Tap(point);
}

void Monkey::HoldControl() {
    const Vec2 point = ControlPoint();
    _round.Trace("  held with the mouse");
    Input::Current().PointerDown(Input::kMouse, point);
    _game.Wait(_chance.Float(0.2f, 1.5f));
    Input::Current().PointerUp(Input::kMouse, point);
    _game.Step();
}

// Both are down before either lifts, so the second click may land on a page that the first has closed.
void Monkey::TapTwoControls() {
    const std::array points = {ControlPoint(), ControlPoint()};
    _round.Trace("  both at once");
    for (const int finger : {0, 1}) Input::Current().PointerDown(finger, points[finger]);
    _game.Step();
    for (const int finger : {0, 1}) Input::Current().PointerUp(finger, points[finger]);
    _game.Step();
}

void Monkey::TapAnywhere() {
    const Vec2 point = AnyPoint();
    const Node* hit = HitTest(point);
    _round.Trace(fmt::format("[{}] tap {:.0f} {:.0f} on {}", _game.PageState(), point.x, point.y,
                             hit ? hit->Path() : "nothing"));
    _game.Tap(point);
}

void Monkey::Drag() {
    // Two statements, because the order in which function arguments are evaluated is not fixed and
    // the draws would then depend on the compiler.
    const Vec2 from = AnyPoint();
    const Vec2 to = AnyPoint();
    _round.Trace(fmt::format("drag {:.0f} {:.0f} {:.0f} {:.0f}", from.x, from.y, to.x, to.y));
    _game.Drag(from, to);
}

void Monkey::TurnWheel() {
    const Vec2 point = ControlPoint();
    _round.Trace("  the wheel");
    Input::Current().Wheel(point, _chance.Float(-12, 8));
    _game.Step();
}

// On the main screen the key offers to quit, and a monkey that kept accepting would see little but the title.
void Monkey::Back() {
    if (_game.PageState() == "main" && _chance.Int(0, 8) > 0) return TapControl();
    _round.Trace(fmt::format("[{}] back", _game.PageState()));
    _game.Back();
}

void Monkey::Type() {
    _round.Trace("type");
    // The cast relies on the keys from enter to end having consecutive values.
    const auto key =
        static_cast<Key>(_chance.Int(static_cast<int>(Key::enter), static_cast<int>(Key::end) + 1));
    _game.Type(_chance.Pick(kTypings));
    Input::Current().KeyDown(key);
    Input::Current().KeyUp(key);
    _game.Step();
}

void Monkey::Wait() {
    // The cube keeps most waits short: a draw of 0.5 gives 0.25 seconds, one of 0.9 about 1.46.
    const double seconds = 2 * std::pow(_chance.Value(), 3);
    _round.Trace(fmt::format("wait {:.2f}", seconds));
    _game.Wait(seconds);
}

// A missing picture or glyph is noticed only when it is drawn.
void Monkey::Look() {
    _round.Trace("draw");
    DrawFrame();
}

void Monkey::Resize() {
    Screen screen = Engine::Current().screen();
    screen.size = {_chance.Int(200, 600), _chance.Int(300, 800)};
    _round.Trace(fmt::format("resize to {}x{}", screen.size.x, screen.size.y));
    Engine::Current().SetScreen(screen);
    _game.Step();
}

// Most pauses are short, since a long one leads through the title.
void Monkey::Pause() {
    const int seconds = _chance.Int(0, 3) == 0 ? AnyAbsence() : _chance.Int(0, 100);
    _round.Trace(fmt::format("away {}", seconds));
    _game.Away(seconds);
}

// Now and then the clock has been set back meanwhile.
void Monkey::Restart() {
    const int seconds = _chance.Int(0, 8) == 0 ? -AnyAbsence() : AnyAbsence();
    _round.Trace(fmt::format("restart after {}", seconds));
    // The comparison belongs between these two calls: Quit gives the game its chance to save, and
    // Kill goes on to the next start.
    _game.Quit();
    RequireSaved(_game);
    _game.Kill(seconds);
}

void Monkey::Kill() {
    const int seconds = AnyAbsence();
    _round.Trace(fmt::format("kill, start after {}", seconds));
    // No quit comes first, so the file may lag behind the game and is not compared.
    _game.Kill(seconds);
}

void Monkey::UpsetService() {
    static const std::array<Fault, 4> kFaults = {
        {{.error = "Burnt"}, {.isSilent = true}, {.delay = 2}, {.delay = 9}}};
    FaultPlan& faults = _game.game().platform().Faults();
    _round.Trace(faults.empty() ? "a service fails" : "the services recover");
    // Works as a switch: one call breaks a single service, the next clears all faults. With a
    // weight of 4 in 2000 the calls are some 500 actions apart.
    if (faults.empty()) {
        const Service service = _chance.Pick(kServices);
        faults[service] = _chance.Pick(kFaults);
    } else {
        faults.clear();
    }
}

void MonkeyRound(const Round& round) {
    static constexpr std::array kCareers = {Career::late, Career::fresh, Career::middle};
    static constexpr std::array kOddSettings = {"network.reachable=false", "games.sign_in=false",
                                                "consent.region='gdpr'", "consent.region='us'"};
    Random chance(round.number);
    // Round 1 is fresh, round 2 middle, round 3 late, and so on in turn.
    GameSetup setup = RandomSetup(kCareers[round.number % kCareers.size()], chance);
    if (chance.Int(0, 4) == 0) setup.settings.emplace_back(chance.Pick(kOddSettings));

    Playthrough game;
    game.Start(setup);
    Monkey monkey(game, round);
    // Eight strolls of 250. The steps home come on top of the 2000 actions.
    for (int made = 0; made < kActionsPerRound; made += kActionsPerStroll) {
        monkey.Play(kActionsPerStroll);
        monkey.FindWayHome();
        RequireLoadableAsItIs();
    }
    if (const auto problems = game.AllProblems(); !problems.empty()) throw Failure(problems.front());
}

}  // namespace tavern::stress
