/*
 * Calls a list of listeners in the order they subscribed, each tied to the shared Life of its
 * owner. Dropped or orphaned listeners stay in the list as inactive entries, and Prune removes
 * them when no Raise is under way, so indices hold during nested calls.
 */
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/handle.h"
#include "engine/problems.h"

namespace tavern {

// A list of listeners, each of which lasts as long as its owner. A listener may subscribe, unsubscribe and
// raise the event again; one added while the event is raised is first called the next time.
template <class... Args>
class Event {
public:
    Event() = default;
    Event(const Event&) = delete;
    Event& operator=(const Event&) = delete;

    void Subscribe(const Tracked& owner, std::function<void(Args...)> call) {
        // Pruning just when the list is full clears dead entries before the vector has to grow,
        // without a scan on every call.
        if (_listeners.size() == _listeners.capacity()) Prune();
        if (owner.IsAlive()) _listeners.push_back(std::make_unique<Listener>(owner.life(), std::move(call)));
    }

    void Unsubscribe(const Tracked& owner) {
        for (auto& listener : _listeners) {
            // Dropped but not erased, because this very listener may be running.
            if (listener->owner == owner.life()) listener->Drop();
        }
    }

    bool HasListeners() const {
        for (auto& listener : _listeners) {
            if (listener->Active()) return true;
        }
        return false;
    }

    void Raise(Args... args) {
        bool stale = false;
        ++_raising;
        // The count is fixed up front, which leaves out listeners added during the raise. The
        // reference below survives their arrival, because a growing vector moves the pointers and
        // not the listeners.
        for (size_t i = 0, count = _listeners.size(); i < count; ++i) {
            Listener& listener = *_listeners[i];
            if (listener.Active()) {
                Guarded([&] { listener.call(args...); });
            } else {
                stale = true;
            }
        }
        --_raising;
        if (stale) Prune();
    }

private:
    struct Listener {
        Listener(std::shared_ptr<Life> life, std::function<void(Args...)> call)
            : owner(std::move(life)), call(std::move(call)) {
            ++owner->listeners;
            ++Life::liveListeners;
        }
        ~Listener() { Drop(); }

        bool Active() const { return owner && owner->alive; }
        void Drop() {
            // When an owner expires, Tracked::Expire subtracts all its listeners at once. Counting
            // down here as well would take them off twice.
            if (Active()) {
                --owner->listeners;
                --Life::liveListeners;
            }
            owner.reset();
        }

        std::shared_ptr<Life> owner;
        std::function<void(Args...)> call;
    };

    void Prune() {
        if (_raising == 0)
            std::erase_if(_listeners, [](const auto& listener) { return !listener->Active(); });
    }

    std::vector<std::unique_ptr<Listener>> _listeners;
    int _raising = 0;
};

}  // namespace tavern
