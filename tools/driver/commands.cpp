/*
 * Splits a line of text into a command name and the raw rest, finds the name in a constant table
 * and lets that row's function act on the driver and fill in the answer. Numbers is the shared
 * parser beneath the argument handling: it gives an empty list for malformed text, and its callers
 * turn that into an error or another reading. Command failures travel as exceptions up to
 * RunCommand, which replaces the half-filled answer with the message.
 */
#include "driver/commands.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <nlohmann/json.hpp>
#include <optional>
#include <vector>

#include "driver/driver.h"

namespace tavern {
namespace {

using Json = nlohmann::ordered_json;

constexpr std::string_view kBlanks = " \t";
// Keeps every clock far from the end of its range.
constexpr double kLongestSeconds = 1e9;

// Blanks alone give an empty view. Otherwise the result points into the caller's text and must not
// outlive it.
std::string_view Trimmed(std::string_view text) {
    const size_t first = text.find_first_not_of(kBlanks);
    if (first == text.npos) return {};
    return text.substr(first, text.find_last_not_of(kBlanks) - first + 1);
}

// The text as blank-separated finite numbers, or nothing when it holds anything else.
std::vector<double> Numbers(std::string_view text) {
    std::vector<double> numbers;
    for (text = Trimmed(text); !text.empty();) {
        const std::string_view word = text.substr(0, text.find_first_of(kBlanks));
        double number = 0;
        const auto [end, error] = std::from_chars(word.begin(), word.end(), number);
        // Parsing stops at the first character that does not fit, so the end check is what rejects
        // "20px". Words such as "inf" and "nan" do parse, and the last check turns them away. One
        // bad word discards the numbers before it.
        if (error != std::errc() || end != word.end() || !std::isfinite(number)) return {};
        numbers.push_back(number);
        text = Trimmed(text.substr(word.size()));
    }
    return numbers;
}

double Duration(std::string_view text) {
    const auto numbers = Numbers(text);
    // The size comes first, so malformed text, which arrives here as an empty list, is never
    // indexed.
    if (numbers.size() != 1 || numbers[0] < 0 || numbers[0] > kLongestSeconds) {
        throw DriverError(
            fmt::format("expected seconds from 0 to {:.0f}, not \"{}\"", kLongestSeconds, text));
    }
    return numbers[0];
}

Vec2 Point(double x, double y) {
    return {static_cast<float>(x), static_cast<float>(y)};
}

// Exactly two numbers make a point: "120 45" taps there, while "120" or "1 2 3" is looked up as a
// path.
void Tap(Driver& driver, std::string_view target, Json&) {
    const auto numbers = Numbers(target);
    if (numbers.size() == 2) {
        driver.Tap(Point(numbers[0], numbers[1]));
    } else {
        driver.Tap(Trimmed(target));
    }
}

void Drag(Driver& driver, std::string_view points, Json&) {
    const auto numbers = Numbers(points);
    if (numbers.size() != 4) throw DriverError("usage: drag X1 Y1 X2 Y2");
    driver.Drag(Point(numbers[0], numbers[1]), Point(numbers[2], numbers[3]));
}

void State(Driver& driver, std::string_view, Json& answer) {
    answer["scene"] = driver.Scene();
    answer["pageState"] = driver.PageState();
    // Parsed again so that the save nests as an object and not as one quoted string.
    answer["save"] = Json::parse(driver.SaveJson());
}

void Ui(Driver& driver, std::string_view, Json& answer) {
    // This reference points into the answer's own storage, so no other key may be added to the
    // answer while the loop fills the array.
    Json& nodes = answer["nodes"] = Json::array();
    for (const UiNode& node : driver.Ui()) {
        const Rect& rect = node.rect;
        nodes.push_back({
            {"path", node.path},
            {"rect", {std::lround(rect.x), std::lround(rect.y), std::lround(rect.w), std::lround(rect.h)}},
            {"text", node.text},
            {"tappable", node.tappable},
            {"overflow", node.overflow},
        });
    }
}

void Stats(Driver& driver, std::string_view, Json& answer) {
    const EngineStats stats = driver.Stats();
    answer["nodes"] = stats.nodes;
    answer["tweens"] = stats.tweens;
    answer["routines"] = stats.routines;
    answer["listeners"] = stats.listeners;
    // Counted by the last shot and not by the engine's stats, so it stays 0 until a shot succeeds.
    answer["drawCalls"] = driver.drawCalls();
}

struct Command {
    std::string_view name;
    std::string_view arguments;  // For the usage line; empty when the command takes none.
    void (*run)(Driver& driver, std::string_view arguments, Json& answer);
};

constexpr Command kCommands[] = {
    {"wait", "SECONDS", [](Driver& driver, std::string_view text, Json&) { driver.Wait(Duration(text)); }},
    {"tap", "PATH, or tap X Y", Tap},
    {"drag", "X1 Y1 X2 Y2", Drag},
    {"back", "", [](Driver& driver, std::string_view, Json&) { driver.Back(); }},
    {"type", "TEXT", [](Driver& driver, std::string_view text, Json&) { driver.Type(text); }},
    {"away", "SECONDS", [](Driver& driver, std::string_view text, Json&) { driver.Away(Duration(text)); }},
    {"state", "", State},
    {"ui", "", Ui},
    {"problems", "",
     [](Driver& driver, std::string_view, Json& answer) { answer["problems"] = driver.Problems(); }},
    {"stats", "", Stats},
    {"shot", "FILE", [](Driver& driver, std::string_view file, Json&) { driver.Shot(Trimmed(file)); }},
    {"quit", "", [](Driver& driver, std::string_view, Json&) { driver.Quit(); }},
};

void Run(Driver& driver, std::string_view line, Json& answer) {
    if (line.ends_with('\r')) line.remove_suffix(1);
    // For a line of blanks the search finds nothing, and the minimum turns that into the whole
    // length, leaving an empty name that no row matches.
    line.remove_prefix(std::min(line.find_first_not_of(kBlanks), line.size()));
    const std::string_view name = line.substr(0, line.find_first_of(kBlanks));
    // Only the one blank after the name is dropped, since blanks can be typed.
    const std::string_view arguments = line.substr(std::min(name.size() + 1, line.size()));

    const auto command = std::ranges::find(kCommands, name, &Command::name);
    if (command == std::end(kCommands)) throw DriverError(fmt::format("unknown command \"{}\"", name));
    // A command without arguments tolerates trailing blanks. The others need at least one
    // character, though a blank will do: "type" followed by two blanks types one blank.
    if (command->arguments.empty() ? !Trimmed(arguments).empty() : arguments.empty()) {
        throw DriverError(std::string(Trimmed(fmt::format("usage: {} {}", name, command->arguments))));
    }
    command->run(driver, arguments, answer);
}

}  // namespace

std::string RunCommand(Driver& driver, std::string_view line) {
    Json answer = {{"ok", true}};
    try {
        Run(driver, line, answer);
    } catch (const std::exception& error) {
        answer = {{"ok", false}, {"error", error.what()}};
    }
    // Added after the catch, which rebuilds the answer, so that a failed command reports the quit
    // too.
    if (driver.HasQuit()) answer["quit"] = true;
    // An indent of -1 keeps the reply on one line, and invalid UTF-8 is replaced where it would
    // otherwise throw.
    return answer.dump(-1, ' ', false, Json::error_handler_t::replace);
}

}  // namespace tavern
