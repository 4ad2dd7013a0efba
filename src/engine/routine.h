#pragma once

#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "engine/handle.h"

namespace tavern {

// What a routine waits for: `co_await Seconds(0.5);`
struct Wait {
    enum class Kind { gameTime, realTime, nextFrame, endOfFrame };

    Kind kind = Kind::nextFrame;
    double seconds = 0;

    bool await_ready() const { return false; }
    void await_suspend(std::coroutine_handle<> waiting) const;
    void await_resume() const {}
};

// A timed wait that follows another carries its remainder, so a repeating one keeps its rate at any frame
// rate. A wait of no time lasts until the next frame.
inline Wait Seconds(double seconds) {
    return {seconds > 0 ? Wait::Kind::gameTime : Wait::Kind::nextFrame, seconds};
}
inline Wait RealSeconds(double seconds) {
    return {seconds > 0 ? Wait::Kind::realTime : Wait::Kind::nextFrame, seconds};
}
inline Wait NextFrame() {
    return {Wait::Kind::nextFrame};
}
inline Wait EndOfFrame() {
    return {Wait::Kind::endOfFrame};
}

// The result of a coroutine that Component::StartRoutine runs, or that another routine awaits. Its
// arguments must be values, and it must not be a lambda with captures: both would dangle at the first wait.
class [[nodiscard]] Routine {
public:
    struct promise_type {
        struct ReturnToCaller : std::suspend_always {
            std::coroutine_handle<> await_suspend(std::coroutine_handle<promise_type> self) noexcept {
                return self.promise().caller;
            }
        };

        Routine get_return_object() {
            return Routine(std::coroutine_handle<promise_type>::from_promise(*this));
        }
        std::suspend_always initial_suspend() { return {}; }
        ReturnToCaller final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { error = std::current_exception(); }

        std::coroutine_handle<> caller = std::noop_coroutine();
        std::exception_ptr error;
    };

    Routine(Routine&& other) noexcept : _frame(std::exchange(other._frame, {})) {}
    ~Routine() {
        if (_frame) _frame.destroy();
    }

    bool await_ready() const { return false; }
    std::coroutine_handle<> await_suspend(std::coroutine_handle<> caller) {
        _frame.promise().caller = caller;
        return _frame;
    }
    void await_resume() const {
        if (_frame.promise().error) std::rethrow_exception(_frame.promise().error);
    }

private:
    friend class Scheduler;
    explicit Routine(std::coroutine_handle<promise_type> frame) : _frame(frame) {}

    std::coroutine_handle<promise_type> _frame;
};

// Waits until the condition holds, looking once a frame.
Routine Until(std::function<bool()> condition);

struct Task;

// Refers to a started routine or a delayed call. Safe to use after it has ended, and from inside it.
class RoutineHandle {
public:
    RoutineHandle() = default;
    explicit RoutineHandle(std::weak_ptr<Task> task) : _task(std::move(task)) {}

    bool Running() const;
    void Stop();

private:
    std::weak_ptr<Task> _task;
};

// Resumes the routines of one engine, in the order they were started.
class Scheduler {
public:
    // Runs the first step at once. The routine ends with `owner`.
    RoutineHandle Start(const Tracked& owner, Routine routine);
    void Advance(double gameSeconds, double realSeconds);
    void EndFrame();
    // Frees the routines that have ended.
    void Sweep();
    int Count() const;

private:
    void Resume(Task& task, double lateBy);

    std::vector<std::shared_ptr<Task>> _tasks;
};

}  // namespace tavern
