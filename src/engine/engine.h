#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/canvas.h"
#include "engine/event.h"
#include "engine/node.h"
#include "engine/ordered_map.h"
#include "engine/random.h"

namespace tavern {

class Tweener;

struct EngineStats {
    int nodes = 0;
    int tweens = 0;
    int routines = 0;
    int listeners = 0;

    bool operator==(const EngineStats&) const = default;
};

// Holds the scene and steps it. Time and chance are handed in and nothing here draws, so the same seed and
// the same input give the same game with or without a window. There is one engine at a time.
class Engine {
public:
    static constexpr double kFixedStep = 0.02;

    explicit Engine(uint64_t seed = 1);
    ~Engine();

    static Engine& Current();

    // `build` fills the root of the new scene; nothing in it is created until it returns.
    void RegisterScene(std::string_view name, std::function<void(Node& root)> build);
    // Takes effect at the end of the frame.
    void LoadScene(std::string name);
    const std::string& sceneName() const { return _scene->name; }
    Node& scene() { return *_scene; }
    // The root of what outlives every scene.
    Node& persistent() { return *_persistent; }

    // One frame: input, fixed steps, updates, routines, tweens, end-of-frame waits, a scene load,
    // late updates. Does nothing while paused or after quitting.
    void Step(double seconds);

    void SetFocus(bool focused);
    void SetPaused(bool paused);
    bool paused() const { return _paused; }
    // Asks the game to end; it does so at the end of the frame, or at once between frames.
    void Quit();
    bool hasQuit() const { return _hasQuit; }

    const Screen& screen() const { return _screen; }
    void SetScreen(const Screen& screen);

    // Game time follows `timeScale`; real time does not. Neither moves while paused.
    double time() const { return _time; }
    double realTime() const { return _realTime; }
    float deltaTime() const { return _deltaTime; }
    uint64_t frame() const { return _frame; }

    Random& random() { return _random; }
    Scheduler& routines() { return _routines; }
    Tweener& tweens() { return *_tweens; }
    EngineStats Stats() const;

    float timeScale = 1;
    // Wishes that the window honours.
    int targetFrameRate = 60;
    bool keepScreenAwake = false;

    // Where input and the answers of services are delivered.
    Event<> frameBegan;
    // Raised while the scene is still whole: before it is replaced, and before the app pauses or quits.
    Event<> leaving;
    Event<> screenChanged;

private:
    friend class Component;
    friend class Node;

    void Enlist(Component& component);
    void Settle();
    void RunStep(Component::Step step);
    void Broadcast(const std::function<void(Component&)>& tell);
    void FreeDestroyed();
    void SwitchScene();
    void FinishQuitting();

    Random _random;
    Screen _screen;
    Scheduler _routines;
    std::unique_ptr<Tweener> _tweens;
    StringMap<std::function<void(Node&)>> _builders;
    std::unique_ptr<Node> _persistent;
    std::unique_ptr<Node> _scene;
    std::optional<std::string> _nextScene;

    std::vector<Handle<Component>> _unborn;
    std::vector<Handle<Component>> _unstarted;
    std::vector<Handle<Component>> _stepping[Component::stepCount];
    std::vector<Node*> _doomed;

    double _time = 0;
    double _realTime = 0;
    double _fixedDebt = 0;
    float _deltaTime = 0;
    uint64_t _frame = 0;
    bool _focused = true;
    bool _paused = false;
    bool _inFrame = false;
    bool _wantsQuit = false;
    bool _hasQuit = false;
};

// The length of this frame in game time; in FixedUpdate, the fixed step.
inline float DeltaTime() {
    return Engine::Current().deltaTime();
}

}  // namespace tavern
