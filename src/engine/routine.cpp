#include "engine/routine.h"

#include <algorithm>

#include "engine/problems.h"

namespace tavern {

struct Task {
    bool Running() const { return !ended && owner; }

    Routine routine;
    Handle<const Tracked> owner;
    // The innermost routine, which is the one that waits.
    std::coroutine_handle<> waiting;
    Wait::Kind kind = Wait::Kind::nextFrame;
    double left = 0;
    bool ended = false;
};

namespace {

// Frames of 1/60 s do not add up to a round figure exactly.
constexpr double kTolerance = 1e-6;
// Bounds the catching up of a routine whose waits are far shorter than a frame.
constexpr int kMostStepsAFrame = 64;

Task* running = nullptr;

bool Timed(Wait::Kind kind) {
    return kind == Wait::Kind::gameTime || kind == Wait::Kind::realTime;
}

}  // namespace

void Wait::await_suspend(std::coroutine_handle<> waiting) const {
    running->waiting = waiting;
    running->kind = kind;
    running->left = seconds;
}

Routine Until(std::function<bool()> condition) {
    while (!condition()) co_await NextFrame();
}

bool RoutineHandle::Running() const {
    const auto task = _task.lock();
    return task && task->Running();
}

void RoutineHandle::Stop() {
    if (const auto task = _task.lock()) task->ended = true;
}

RoutineHandle Scheduler::Start(const Tracked& owner, Routine routine) {
    const auto first = routine._frame;
    const auto task = std::make_shared<Task>(Task{std::move(routine), owner, first});
    _tasks.push_back(task);
    if (task->Running()) Resume(*task, 0);
    return RoutineHandle(task);
}

void Scheduler::Resume(Task& task, double lateBy) {
    Task* const outer = std::exchange(running, &task);
    task.waiting.resume();
    running = outer;

    task.left -= lateBy;
    if (!task.routine._frame.done()) return;
    task.ended = true;
    Guarded([&] { task.routine.await_resume(); });
}

void Scheduler::Advance(double gameSeconds, double realSeconds) {
    // By index: a routine may start others, which have had their first step and wait for the next frame.
    for (size_t i = 0, count = _tasks.size(); i < count; ++i) {
        Task& task = *_tasks[i];
        if (!Timed(task.kind)) {
            if (task.kind == Wait::Kind::nextFrame && task.Running()) Resume(task, 0);
            continue;
        }
        task.left -= task.kind == Wait::Kind::gameTime ? gameSeconds : realSeconds;
        for (int step = 0; step < kMostStepsAFrame; ++step) {
            if (task.left > kTolerance || !Timed(task.kind) || !task.Running()) break;
            Resume(task, -task.left);
        }
    }
}

void Scheduler::EndFrame() {
    for (size_t i = 0, count = _tasks.size(); i < count; ++i) {
        Task& task = *_tasks[i];
        if (task.kind == Wait::Kind::endOfFrame && task.Running()) Resume(task, 0);
    }
}

void Scheduler::Sweep() {
    std::erase_if(_tasks, [](const auto& task) { return !task->Running(); });
}

int Scheduler::Count() const {
    return static_cast<int>(std::ranges::count_if(_tasks, &Task::Running));
}

}  // namespace tavern
