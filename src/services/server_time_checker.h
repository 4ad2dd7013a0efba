#pragma once

#include <functional>

#include "engine/component.h"
#include "platform/date_time.h"

namespace tavern {

// Reads the time from the "date" header of the sites that the settings name.
class ServerTimeChecker : public Component {
public:
    using OnComplete = std::function<void(bool success, DateTime utc)>;

    // For the caller to run. Answers once, within ten seconds; at once, with a failure, during another
    // reading.
    Routine GetServerTime(OnComplete onComplete);

private:
    // Lives in the caller's routine, so a reading that is cut off with its scene frees the checker.
    Handle<Tracked> _reading;
};

}  // namespace tavern
