#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "platform/clock.h"

namespace tavern {

// A file of timed lines. When it is full it becomes "<name>.old" and a new one starts.
class EventLog {
public:
    EventLog(std::filesystem::path path, const Clock& clock, std::uintmax_t largestSize)
        : _path(std::move(path)), _clock(clock), _largestSize(largestSize) {}

    // A line that cannot be written is lost; the game never depends on one.
    void Add(std::string_view text);
    // Oldest first, without their times.
    std::vector<std::string> Lines() const;

private:
    std::filesystem::path OlderPath() const { return _path.string() + ".old"; }

    std::filesystem::path _path;
    const Clock& _clock;
    std::uintmax_t _largestSize;
};

}  // namespace tavern
