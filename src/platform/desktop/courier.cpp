/*
 * Queues requests to services and runs them from Pump once their time has come. Post applies the
 * fault planned for a service: silence, a delay or an error text. Serve builds on it, turning the
 * result of some work into an answer for an owner.
 */
#include "platform/desktop/courier.h"

#include <algorithm>

#include "engine/problems.h"

namespace tavern {

void Courier::Post(Service service, Task task) {
    const auto planned = _faults.find(service);
    const Fault fault = planned == _faults.end() ? Fault() : planned->second;
    // The task is dropped, so its answer never comes.
    if (fault.isSilent) return;
    _pending.push_back({++_posted, _clock.Uptime() + fault.delay, fault.error, std::move(task)});
}

void Courier::Serve(Service service, const Tracked& owner, Outcome answer, std::function<void()> work) {
    // Attempt runs before the answer is called, so the work is done even if the owner is gone by
    // then.
    Post(service, [answer = WhileAlive(owner, std::move(answer)), work = std::move(work)](
                      const std::string& plannedError) { answer(Attempt(plannedError, work)); });
}

// What an answer asks for waits for the next frame, so a retry cannot spin within one.
void Courier::Pump() {
    // Both limits are fixed at the start: if 7 was the last number, a task posted meanwhile gets 8
    // and waits, even if already due.
    const auto isDue = [last = _posted, now = _clock.Uptime()](const Pending& pending) {
        return pending.number <= last && pending.due <= now;
    };
    for (;;) {
        const auto next = std::ranges::find_if(_pending, isDue);
        if (next == _pending.end()) return;
        // Taken out before it runs, because the task may post more and so change `_pending`. The
        // search starts afresh each round for the same reason.
        const Pending pending = std::move(*next);
        _pending.erase(next);
        Guarded([&] { pending.task(pending.plannedError); });
    }
}

std::string Courier::Attempt(const std::string& plannedError, const std::function<void()>& work) {
    // A planned error skips the work, so a failed request has no effect.
    if (!plannedError.empty()) return plannedError;
    try {
        work();
        return "";
    } catch (const std::runtime_error& error) {
        return error.what();
    }
}

}  // namespace tavern
