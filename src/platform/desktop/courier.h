#pragma once

#include <cstdint>
#include <functional>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "platform/answer.h"
#include "platform/clock.h"
#include "platform/desktop/faults.h"

namespace tavern {

// An answer that is dropped once its owner is gone.
template <class... Results>
Answer<Results...> WhileAlive(const Tracked& owner, Answer<Results...> answer) {
    return [alive = Handle<const Tracked>(&owner), answer = std::move(answer)](const Results&... results) {
        if (alive && answer) answer(results...);
    };
}

// Runs the services' requests from the next Pump on, in the order they were made, and is the one place
// where a planned fault makes them late, silent or failing.
class Courier {
public:
    // Is given the planned error, which is normally empty.
    using Task = std::function<void(const std::string& plannedError)>;

    Courier(const Clock& clock, const FaultPlan& faults) : _clock(clock), _faults(faults) {}

    void Post(Service service, Task task);
    // Does the work and answers with the text of the runtime_error that it throws, if any.
    void Serve(
        Service service, const Tracked& owner, Outcome answer, std::function<void()> work = [] {});
    // The same for work with a result.
    template <class Result, class Work>
    void Serve(Service service, const Tracked& owner, Answer<Result, std::string> answer, Work work) {
        Post(service, [answer = WhileAlive(owner, std::move(answer)), work](const std::string& plannedError) {
            Result result;
            const std::string error = Attempt(plannedError, [&] { result = work(); });
            answer(result, error);
        });
    }

    void Pump();

    // Gives the planned error without doing the work, else the text of the runtime_error that it throws.
    static std::string Attempt(const std::string& plannedError, const std::function<void()>& work);

private:
    struct Pending {
        std::uint64_t number;
        double due;
        std::string plannedError;
        Task task;
    };

    const Clock& _clock;
    const FaultPlan& _faults;
    std::vector<Pending> _pending;
    std::uint64_t _posted = 0;
};

}  // namespace tavern
