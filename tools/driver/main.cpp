/*
 * Reads commands from standard input and writes one reply line for each, until the game quits or
 * the input ends. Options are collected before the driver is built, since building it launches the
 * game. Exceptions that reach main, such as a bad option or a failed launch, end the program with
 * status 1.
 */
#include <fmt/format.h>

#include <fstream>
#include <iostream>
#include <sstream>

#include "driver/commands.h"
#include "driver/driver.h"

namespace tavern {
namespace {

DateTime ParseClock(std::string_view text) {
    if (const auto time = DateTime::ParseIso(text)) return *time;
    throw std::invalid_argument("expected a time such as 2026-03-01T12:00:00Z");
}

std::string ReadImport(const std::string& file) {
    std::ostringstream text;
    // Inserting from a file that did not open or holds nothing sets the stream's fail state, so
    // one test covers both.
    if (!(text << std::ifstream(file).rdbuf())) throw std::invalid_argument("cannot be read, or is empty");
    return text.str();
}

int Drive(int argc, char** argv) {
    DriverOptions options;
    const auto common = ParseOptions(
        argc, argv, "Velka's Tavern without a window: reads one command a line and answers in JSON.",
        {
            {"--seed", "N", "The seed of all chance",
             [&](const std::string& text) { options.seed = ParseSeed(text); }},
            {"--system-language", "CODE", "The device's language, such as en",
             [&](const std::string& text) { options.systemLanguage = text; }},
            {"--clock", "TIME", "The device's clock at launch, such as 2026-03-01T12:00:00Z",
             [&](const std::string& text) { options.clock = ParseClock(text); }},
            {"--import", "FILE", "A JSON object of save keys to write over the home's save",
             [&](const std::string& file) { options.importJson = ReadImport(file); }},
        });
    if (!common) return 0;
    options.game = *common;

    Driver driver(options);
    for (std::string line; !driver.HasQuit() && std::getline(std::cin, line);) {
        // The flush matters: a program at the other end of a pipe may wait for this reply before
        // sending its next command.
        std::cout << RunCommand(driver, line) << std::endl;
    }
    // Input can end without a quit command, and destroying the driver alone would save nothing
    // more.
    driver.Quit();
    return 0;
}

}  // namespace
}  // namespace tavern

int main(int argc, char** argv) {
    try {
        return tavern::Drive(argc, argv);
    } catch (const std::exception& error) {
        fmt::print(stderr, "tavern-drive: {}\n", error.what());
        return 1;
    }
}
