/*
 * Moves a component between created, running and torn down, testing its state first so that
 * repeated calls do nothing. Enable hands it to the engine, which later calls Start and the step
 * methods.
 */
#include "engine/component.h"

#include "engine/engine.h"
#include "engine/node.h"

namespace tavern {
namespace {

Routine CallAfter(double seconds, std::function<void()> call) {
    co_await Seconds(seconds);
    call();
}

}  // namespace

void Component::SetEnabled(bool enabled) {
    // Set first, because Enable and Disable both decide by ShouldRun, which reads it.
    _enabled = enabled;
    if (enabled) {
        Enable();
    } else {
        Disable();
    }
}

RoutineHandle Component::StartRoutine(Routine routine) {
    if (!IsAlive() || !_node->activeInHierarchy()) return {};
    return Engine::Current().routines().Start(_routines, std::move(routine));
}

void Component::RestartRoutine(RoutineHandle& slot, Routine routine) {
    // Once the old routine is stopped, a slot found running after the start was filled by the new
    // routine's own first step.
    slot.Stop();
    const RoutineHandle started = StartRoutine(std::move(routine));
    // Its first step may have restarted it once more; the newest one keeps the slot.
    if (slot.Running()) {
        RoutineHandle(started).Stop();
    } else {
        slot = started;
    }
}

RoutineHandle Component::Invoke(double seconds, std::function<void()> call) {
    if (!IsAlive()) return {};
    return Engine::Current().routines().Start(_invokes, CallAfter(seconds, std::move(call)));
}

void Component::DestroyNode() {
    _node->Destroy();
}

bool Component::ShouldRun() const {
    return _created && _enabled && _node->activeInHierarchy();
}

void Component::Create() {
    if (_created || !_node->activeInHierarchy()) return;
    _created = true;
    Guarded([this] { Awake(); });
}

void Component::Enable() {
    if (_running || !ShouldRun()) return;
    _running = true;
    Engine::Current().Enlist(*this);
    Guarded([this] { OnEnable(); });
}

void Component::Disable() {
    if (!_running || ShouldRun()) return;
    _running = false;
    // Subscriptions made through WhileEnabled are gone before OnDisable runs; Renew, unlike
    // Expire, lets the next OnEnable subscribe again.
    _whileEnabled.Renew();
    Guarded([this] { OnDisable(); });
}

void Component::Teardown() {
    if (!IsAlive()) return;
    // Handles to the component still work inside OnDestroy, since Expire comes last.
    if (std::exchange(_created, false)) Guarded([this] { OnDestroy(); });
    _whileEnabled.Expire();
    _routines.Expire();
    _invokes.Expire();
    Expire();
}

}  // namespace tavern
