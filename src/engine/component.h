#pragma once

#include <functional>

#include "engine/event.h"
#include "engine/handle.h"
#include "engine/routine.h"

namespace tavern {

class Graphic;
class Node;

// A piece of behaviour on a node.
//
// When a subtree becomes active, all its new components get Awake, then all get OnEnable; Start follows
// later in that frame. One added to a node that is already active waits for Node::Wake or the engine's next
// pass, so that whoever builds it can fill in its fields first.
class Component : public Tracked {
public:
    virtual ~Component() = default;

    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    // The three steps are called only on classes that override them, and only while enabled and shown.
    virtual void FixedUpdate() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void OnDisable() {}
    // Only after Awake.
    virtual void OnDestroy() {}

    virtual void OnApplicationFocus(bool /*focused*/) {}
    virtual void OnApplicationPause(bool /*paused*/) {}
    virtual void OnApplicationQuit() {}

    Node& node() const { return *_node; }

    bool enabled() const { return _enabled; }
    void SetEnabled(bool enabled);
    // Between OnEnable and OnDisable.
    bool IsRunning() const { return _running; }

    // The owner for subscriptions that end at OnDisable: `event.Subscribe(WhileEnabled(), ...)`.
    const Tracked& WhileEnabled() const { return _whileEnabled; }

    // Runs the first step at once. A routine ends when the node is hidden; on a hidden node it never starts.
    RoutineHandle StartRoutine(Routine routine);
    // Stops what `slot` refers to and puts the new routine in its place.
    void RestartRoutine(RoutineHandle& slot, Routine routine);
    void StopAllRoutines() { _routines.Renew(); }

    // A delayed call in game time. It outlives hiding and ends with the component.
    RoutineHandle Invoke(double seconds, std::function<void()> call);
    void CancelInvokes() { _invokes.Renew(); }

protected:
    // Straight after construction, when node() is known; long before Awake on a hidden node.
    virtual void OnAdded() {}
    void DestroyNode();

private:
    friend class Engine;
    friend class Node;
    enum Step { fixedStep, frameStep, lateStep, stepCount };

    bool ShouldRun() const;
    void Create();
    void Enable();
    void Disable();
    void Teardown();

    Node* _node = nullptr;
    Tracked _whileEnabled;
    Tracked _routines;
    Tracked _invokes;
    bool _enabled = true;
    bool _created = false;
    bool _running = false;
    bool _started = false;
    bool _overrides[stepCount] = {};
    bool _listed[stepCount] = {};
};

// A component of which there is one at a time. `instance` is set as soon as it is added, so that no Awake
// depends on the order of creation; a second copy destroys its own node.
template <class T, class Base = Component>
class Singleton : public Base {
public:
    static inline T* instance = nullptr;

    ~Singleton() override {
        if (_isInstance) instance = nullptr;
    }

protected:
    void OnAdded() override {
        _isInstance = instance == nullptr;
        if (_isInstance) {
            instance = static_cast<T*>(this);
        } else {
            this->DestroyNode();
        }
    }

private:
    bool _isInstance = false;
};

}  // namespace tavern
