#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace tavern {

struct WindowSize {
    int width = 0;
    int height = 0;
};

// What the command line of the game and of its driver have in common.
struct Options {
    std::filesystem::path home;         // Empty: the user's data folder.
    std::optional<WindowSize> size;     // Empty: the program chooses.
    std::vector<std::string> settings;  // Each is KEY=VALUE, with the value as in TOML.
};

// An option that one program adds to the common ones. `take` throws std::invalid_argument to refuse a value.
struct ExtraOption {
    std::string name;
    std::string valueName;
    std::string help;
    std::function<void(const std::string&)> take;
};

// Reads the command line. Answers nothing when it only asked for help, which has then been printed.
// Throws std::runtime_error with one line that names a bad option.
std::optional<Options> ParseOptions(int argc, const char* const* argv, const std::string& description,
                                    const std::vector<ExtraOption>& extras = {});

}  // namespace tavern
