/*
 * Runs the game frame by frame over two trees, the current scene and the persistent one.
 * Components wait in lists: Settle creates and starts the new ones, Enlist puts running ones on
 * the list of each step they override, and RunStep calls them. Destroyed nodes stay in memory
 * until FreeDestroyed, and scene loads and quits asked for within a frame wait until its end, so
 * callbacks can ask for them while lists are being walked.
 */
#include "engine/engine.h"

#include <stdexcept>

#include "engine/trigger_area.h"
#include "engine/tweener.h"

namespace tavern {
namespace {

// After a stall the game goes on from where it was rather than leaping ahead.
constexpr double kLongestFrame = 1.0 / 3;

Engine* current = nullptr;

}  // namespace

Random& Chance() {
    return Engine::Current().random();
}

Engine::Engine(uint64_t seed)
    : _random(seed),
      _tweens(std::make_unique<Tweener>()),
      _persistent(std::make_unique<Node>("Persistent")),
      _scene(std::make_unique<Node>("")) {
    if (current) throw std::logic_error("an engine is already running");
    current = this;
    _persistent->RefreshActive();
    _scene->RefreshActive();
}

Engine::~Engine() {
    // The engine stays current until both trees are gone, because teardown callbacks may still ask
    // for it.
    _scene->Destroy();
    _persistent->Destroy();
    FreeDestroyed();
    _scene.reset();
    _persistent.reset();
    current = nullptr;
}

Engine& Engine::Current() {
    if (!current) throw std::logic_error("no engine is running");
    return *current;
}

void Engine::RegisterScene(std::string_view name, std::function<void(Node&)> build) {
    _builders[std::string(name)] = std::move(build);
}

void Engine::LoadScene(std::string name) {
    // Checked here so that SwitchScene can rely on finding the builder. A later call in the same
    // frame replaces the earlier name.
    if (_builders.contains(name)) {
        _nextScene = std::move(name);
    } else {
        ReportProblem("there is no scene named \"" + name + "\"");
    }
}

void Engine::Step(double seconds) {
    if (_paused || _hasQuit) return;
    const double real = std::min(seconds, kLongestFrame);
    const double game = real * timeScale;
    _realTime += real;
    _time += game;
    ++_frame;
    _inFrame = true;

    _deltaTime = static_cast<float>(game);
    Settle();
    frameBegan.Raise();

    _deltaTime = kFixedStep;
    // The remainder carries over to the next frame: 0.05 seconds with no debt run two steps and
    // leave 0.01.
    for (_fixedDebt += game; _fixedDebt >= kFixedStep; _fixedDebt -= kFixedStep)
        RunStep(Component::fixedStep);
    _deltaTime = static_cast<float>(game);
    RunStep(Component::frameStep);

    _routines.Advance(game, real);
    _tweens->Advance(game, real);
    TriggerArea::CheckAll();
    Settle();
    _routines.EndFrame();

    // A quit wins over a load, so FinishQuitting still finds the old scene whole when it raises
    // leaving.
    if (_nextScene && !_wantsQuit) SwitchScene();
    // Last, so that layout is right in the first picture of whatever this frame showed.
    RunStep(Component::lateStep);
    Settle();
    FreeDestroyed();

    _inFrame = false;
    if (_wantsQuit) FinishQuitting();
}

void Engine::Enlist(Component& component) {
    // A component enabled again after its Start is not queued for another. The _listed flag
    // prevents a second entry when it is switched off and on before RunStep has cleaned the list.
    if (!component._started) _unstarted.emplace_back(component);
    for (int step = 0; step < Component::stepCount; ++step) {
        if (component._overrides[step] && !std::exchange(component._listed[step], true)) {
            _stepping[step].emplace_back(component);
        }
    }
}

// Creates what was added and starts what was enabled, until neither brings anything new.
void Engine::Settle() {
    // An index rather than an iterator, because Start may enable more components and grow the
    // list.
    size_t next = 0;
    while (!_unborn.empty() || next < _unstarted.size()) {
        if (!_unborn.empty()) {
            // Taken out as a batch, so that all of it gets Awake before any OnEnable; what these
            // calls add forms the next batch.
            const auto born = std::exchange(_unborn, {});
            for (const auto& component : born) {
                if (component) component->Create();
            }
            for (const auto& component : born) {
                if (component) component->Enable();
            }
        } else if (Component* component = _unstarted[next++].Get()) {
            // One disabled before its Start is passed over here; enabling it queues it again.
            if (component->_running && !std::exchange(component->_started, true)) {
                Guarded([&] { component->Start(); });
            }
        }
    }
    _unstarted.clear();
}

void Engine::RunStep(Component::Step step) {
    static constexpr void (Component::*kCalls[])() = {&Component::FixedUpdate, &Component::Update,
                                                      &Component::LateUpdate};
    Settle();
    // Picked apart from the call, which GCC 12 miscompiles under the bounds sanitizer otherwise.
    const auto call = kCalls[step];
    auto& list = _stepping[step];
    // The size is read anew each time, as a call may enlist more. Those that have not had Start
    // yet are skipped until a later pass.
    for (size_t i = 0; i < list.size(); ++i) {
        Component* component = list[i].Get();
        if (component && component->_running && component->_started) {
            Guarded([&] { (component->*call)(); });
        }
    }
    std::erase_if(list, [step](const Handle<Component>& component) {
        // The flag must match the removal, or Enlist would never add the component back.
        if (component) component->_listed[step] = component->_running;
        return !component || !component->_running;
    });
}

void Engine::FreeDestroyed() {
    _routines.Sweep();
    _tweens->Sweep(!_doomed.empty());
    // Detached first and freed together: one doomed node may be the ancestor of another.
    std::vector<std::unique_ptr<Node>> freed;
    for (Node* node : std::exchange(_doomed, {})) freed.push_back(node->Detach());
}

void Engine::SwitchScene() {
    // Raised before the name is taken, so a listener can still redirect the load with LoadScene.
    leaving.Raise();
    const std::string name = *std::exchange(_nextScene, {});
    _scene->Destroy();
    FreeDestroyed();
    _tweens->Sweep(true);

    _scene.reset();
    _scene = std::make_unique<Node>(name);
    Guarded([&] { _builders.at(name)(*_scene); });
    // Start for the new scene comes from the Settle in this frame's late step, so its LateUpdate
    // can run before its first Update.
    _scene->RefreshActive();
}

void Engine::Broadcast(const std::function<void(Component&)>& tell) {
    std::vector<Component*> active;
    _persistent->CollectActive(active);
    _scene->CollectActive(active);
    for (Component* component : active) {
        // Checked at the moment of the call, since an earlier callback may have switched this one
        // off.
        if (component->_running) Guarded([&] { tell(*component); });
    }
}

void Engine::SetFocus(bool focused) {
    if (_hasQuit || std::exchange(_focused, focused) == focused) return;
    if (!focused) leaving.Raise();
    Broadcast([=](Component& component) { component.OnApplicationFocus(focused); });
}

void Engine::SetPaused(bool paused) {
    if (_hasQuit || std::exchange(_paused, paused) == paused) return;
    if (paused) leaving.Raise();
    Broadcast([=](Component& component) { component.OnApplicationPause(paused); });
}

void Engine::Quit() {
    _wantsQuit = true;
    if (!_inFrame) FinishQuitting();
}

// Quitting always passes through a pause, as it does on a phone, so that one place saves for both.
void Engine::FinishQuitting() {
    if (_hasQuit) return;
    SetFocus(false);
    SetPaused(true);
    // Set after the focus and pause calls, which return at once when it is true.
    _hasQuit = true;
    Broadcast([](Component& component) { component.OnApplicationQuit(); });
}

void Engine::SetScreen(const Screen& screen) {
    // The new screen is stored before the event, so listeners that ask the engine read the new
    // size.
    if (std::exchange(_screen, screen) != screen) screenChanged.Raise();
}

EngineStats Engine::Stats() const {
    return {Node::LiveCount(), _tweens->Count(), _routines.Count(), Life::liveListeners};
}

}  // namespace tavern
