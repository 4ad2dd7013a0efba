#pragma once

#include <concepts>
#include <memory>

namespace tavern {

// What the handles to one object share. It outlives the object.
struct Life {
    bool alive = true;
    int listeners = 0;

    // Subscriptions whose owner is alive, over the whole program.
    static inline int liveListeners = 0;
};

// An object that handles can point to and that can own subscriptions, tweens and callbacks.
class Tracked {
public:
    Tracked() = default;
    Tracked(const Tracked&) = delete;
    Tracked& operator=(const Tracked&) = delete;
    ~Tracked() { Expire(); }

    bool IsAlive() const { return !_expired; }

    const std::shared_ptr<Life>& life() const {
        if (!_life) _life = std::make_shared<Life>(Life{.alive = !_expired});
        return _life;
    }

    // Ends the object for its handles, which may be well before its memory is freed.
    void Expire() {
        _expired = true;
        if (!_life || !_life->alive) return;
        _life->alive = false;
        Life::liveListeners -= _life->listeners;
    }

    // Lets go of every handle and subscription so far, and lives on for new ones.
    void Renew() {
        Expire();
        _life.reset();
        _expired = false;
    }

private:
    mutable std::shared_ptr<Life> _life;
    bool _expired = false;
};

// A pointer that reads as null once its target is gone.
template <class T>
class Handle {
public:
    Handle() = default;
    Handle(std::nullptr_t) {}
    Handle(T* target) : _target(target), _life(target ? target->life() : nullptr) {}
    Handle(T& target) : Handle(&target) {}
    // For an interface that is not Tracked itself: the handle lasts as long as `owner`.
    Handle(T& target, const Tracked& owner) : _target(&target), _life(owner.life()) {}

    T* Get() const { return _life && _life->alive ? _target : nullptr; }
    T* operator->() const { return Get(); }
    T& operator*() const { return *Get(); }
    explicit operator bool() const { return Get() != nullptr; }
    bool operator==(const Handle& other) const { return Get() == other.Get(); }

private:
    T* _target = nullptr;
    std::shared_ptr<Life> _life;
};

}  // namespace tavern
