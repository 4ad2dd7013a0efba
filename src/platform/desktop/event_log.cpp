/*
 * Appends timed lines to a log file that is kept within a size limit, and reads them back from the
 * older file and then the current one.
 */
#include "platform/desktop/event_log.h"

#include <fmt/format.h>

#include <algorithm>
#include <fstream>

namespace tavern {

void EventLog::Add(std::string_view text) {
    std::string line = fmt::format("{}Z {}", _clock.UtcNow().ToIso(), text);
    // Line breaks inside a text become blanks, so one entry stays one line for Lines.
    std::ranges::replace_if(
        line, [](unsigned char c) { return c < ' '; }, ' ');
    std::error_code error;
    const std::uintmax_t size = std::filesystem::file_size(_path, error);
    // Using >= leaves room for the line break. The rename replaces the previous older file, so at
    // most two files exist.
    if (!error && size + line.size() >= _largestSize) std::filesystem::rename(_path, OlderPath(), error);
    std::ofstream(_path, std::ios::app) << line << '\n';
}

std::vector<std::string> EventLog::Lines() const {
    std::vector<std::string> lines;
    for (const auto& path : {OlderPath(), _path}) {
        std::ifstream file(path);
        for (std::string line; std::getline(file, line);) lines.push_back(line.substr(line.find(' ') + 1));
    }
    return lines;
}

}  // namespace tavern
