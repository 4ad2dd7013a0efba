#pragma once

#include <gmock/gmock.h>

#include <memory>
#include <optional>

#include "platform/desktop/desktop_platform.h"
#include "support/temp_folder.h"

namespace tavern {

inline constexpr double kFrame = 1.0 / 60;

// A headless platform in a home of its own, on a clock that the test moves.
class PlatformTest : public testing::Test {
protected:
    PlatformTest() { Launch(); }

    // Starts the game again, on the same home unless another is named.
    void Launch(std::vector<std::string> overrides = {}, const std::string& home = "home") {
        platform.reset();
        platform = MakeDesktopPlatform({.home = folder.Path() / home,
                                        .overrides = std::move(overrides),
                                        .clock = &clock,
                                        .isHeadless = true});
    }

    void Step(double seconds = kFrame) {
        clock.Advance(seconds);
        platform->Pump();
    }

    // Makes a request that answers with one result, and gives it one frame.
    template <class Result = std::string, class Service, class... Parameters, class... Arguments>
    Result Ask(Service& service, void (Service::*request)(Parameters...), const Arguments&... arguments) {
        std::optional<Result> answer;
        (service.*request)(owner, arguments..., [&](const Result& result) { answer = result; });
        EXPECT_FALSE(answer) << "answered before the next frame";
        Step();
        return answer.value();
    }

    TempFolder folder;
    ManualClock clock{DateTime::FromParts({2026, 3, 1, 12})};
    Tracked owner;
    std::unique_ptr<DesktopPlatform> platform;
};

}  // namespace tavern
