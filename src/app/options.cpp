/*
 * Turns the command line into Options with CLI11. Each option is declared with a callback that
 * checks its value and stores it. The callbacks run inside parse, while the local Options they
 * refer to is still alive. A refused value is reported again with the option's name and text, and
 * the library's own errors are passed on as std::runtime_error.
 */
#include "app/options.h"

#include <fmt/format.h>

#include <CLI/CLI.hpp>
#include <charconv>
#include <stdexcept>

namespace tavern {
namespace {

constexpr int kSmallestSide = 64;
constexpr int kLargestSide = 8192;

std::optional<int> ParseSide(std::string_view text) {
    int side = 0;
    const auto [end, error] = std::from_chars(text.begin(), text.end(), side);
    // The whole text must be a number in range: "64" passes, while "", "63", "+64" and "640px" do
    // not.
    if (error != std::errc() || end != text.end() || side < kSmallestSide || side > kLargestSide) return {};
    return side;
}

WindowSize ParseSize(std::string_view text) {
    // Splits at the first x: "1280x720" gives 1280 and 720, while "640x480x2" leaves "480x2" for
    // the height, which ParseSide refuses.
    if (const size_t cross = text.find('x'); cross != text.npos) {
        const auto width = ParseSide(text.substr(0, cross));
        const auto height = ParseSide(text.substr(cross + 1));
        if (width && height) return {*width, *height};
    }
    throw std::invalid_argument(fmt::format("expected WxH, each from {} to {}", kSmallestSide, kLargestSide));
}

std::string CheckedSetting(const std::string& text) {
    // Only the first equals sign matters: "a=b=c" and "a=" pass, "=b" and "a" do not.
    const size_t equals = text.find('=');
    if (equals == 0 || equals == text.npos) throw std::invalid_argument("expected KEY=VALUE");
    return text;
}

std::string CheckedFolder(const std::string& text) {
    if (text.empty()) throw std::invalid_argument("expected a folder");
    return text;
}

void Declare(CLI::App& app, const ExtraOption& option) {
    // Captures the option by copy, because the callback runs after Declare has returned and the
    // caller's temporary is gone.
    const auto take = [option](const std::string& value) {
        try {
            option.take(value);
        } catch (const std::invalid_argument& refusal) {
            throw std::runtime_error(fmt::format("{} \"{}\": {}", option.name, value, refusal.what()));
        }
    };
    // Every occurrence is kept and handed to the callback in turn, so a repeated --set adds up,
    // while for --size the last one wins.
    app.add_option(option.name, option.help)
        ->type_name(option.valueName)
        ->multi_option_policy(CLI::MultiOptionPolicy::TakeAll)
        ->each(take);
}

}  // namespace

std::optional<Options> ParseOptions(int argc, const char* const* argv, const std::string& description,
                                    const std::vector<ExtraOption>& extras) {
    Options options;
    CLI::App app(description);
    Declare(app, {"--home", "DIR", "Where the save, its backups and settings.toml live",
                  [&](const std::string& value) { options.home = CheckedFolder(value); }});
    Declare(app, {"--size", "WxH", "The window in pixels",
                  [&](const std::string& value) { options.size = ParseSize(value); }});
    Declare(app, {"--set", "KEY=VALUE", "Overrides one setting, with the value as in TOML; may be repeated",
                  [&](const std::string& value) { options.settings.push_back(CheckedSetting(value)); }});
    for (const ExtraOption& extra : extras) Declare(app, extra);

    // CallForHelp is itself a ParseError, so its handler has to come first, or a request for help
    // would be reported as an error.
    try {
        app.parse(argc, argv);
    } catch (const CLI::CallForHelp&) {
        fmt::print("{}", app.help());
        return {};
    } catch (const CLI::ParseError& error) {
        throw std::runtime_error(error.what());
    }
    return options;
}

}  // namespace tavern
