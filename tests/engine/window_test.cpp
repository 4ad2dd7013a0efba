/*
 * Runs the real window and its main loop on scripted SDL events and signals, and checks what the
 * engine tells its components. A Listener and a key subscription write to one shared log. Play
 * takes one script step per frame; a step usually checks what the step before it caused, empties
 * the log with Take and pushes the next event. The last part runs three ways of ending the program
 * through one parameterised test.
 */
#include <SDL.h>
#include <gmock/gmock.h>

#include <csignal>
#include <cstdlib>

#include "engine/engine.h"
#include "engine/render/window.h"
#include "engine/ui/input.h"

namespace tavern {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using Log = std::vector<std::string>;

struct Listener : Component {
    explicit Listener(Log& log) : log(log) {}
    void OnApplicationFocus(bool focused) override { log.push_back(focused ? "focus" : "blur"); }
    void OnApplicationPause(bool paused) override { log.push_back(paused ? "pause" : "resume"); }
    void OnApplicationQuit() override { log.push_back("quit"); }
    Log& log;
};

void PushWindowEvent(SDL_WindowEventID change) {
    SDL_Event event{};
    event.type = SDL_WINDOWEVENT;
    event.window.event = static_cast<Uint8>(change);
    SDL_PushEvent(&event);
}

// The window is created inside Play, out of the tests' reach, so it is looked up through SDL. Ids
// are tried from 1 upwards, and null is returned when no title matches.
SDL_Window* FindWindow(std::string_view title) {
    for (Uint32 id = 1; id < 1000; ++id) {
        SDL_Window* window = SDL_GetWindowFromID(id);
        if (window && SDL_GetWindowTitle(window) == title) return window;
    }
    return nullptr;
}

// Sends a press and a release. With `repeat` set, the press looks like one that the keyboard makes
// while a key is held.
void PushKey(SDL_Keycode key, bool repeat = false) {
    for (const Uint32 type : {SDL_KEYDOWN, SDL_KEYUP}) {
        SDL_Event event{};
        event.type = type;
        event.key.state = type == SDL_KEYDOWN ? SDL_PRESSED : SDL_RELEASED;
        event.key.repeat = repeat;
        event.key.keysym.sym = key;
        SDL_PushEvent(&event);
    }
}

// The real window and main loop, on SDL's window that nobody sees. Each step of the script runs before a
// frame, so the window has handled what a step pushes when the next one looks, and the engine a frame later.
class WindowTest : public testing::Test {
protected:
    void SetUp() override {
        // SDL reads this when its video starts, so it must be set before Play creates the window.
        setenv("SDL_VIDEODRIVER", "dummy", 1);
        engine.scene().AddChild("listener").Add<Listener>(log);
        input.keyPressed.Subscribe(input,
                                   [this](Key key) { log.push_back(key == Key::back ? "back" : "key"); });
    }

    void Play(std::vector<std::function<void()>> script) {
        Window window(engine, {.title = "Test", .size = Vec2{180, 320}});
        size_t next = 0;
        window.Run([&] {
            // A script that never makes the game quit would leave the loop running for ever.
            // Running past its end fails the test and quits instead.
            if (next < script.size()) {
                script[next++]();
            } else {
                ADD_FAILURE() << "the script ended before the game quit";
                engine.Quit();
            }
        });
    }

    Log Take() { return std::exchange(log, {}); }

    Engine engine;
    Input input{engine};
    Log log;
};

TEST_F(WindowTest, PausesOnlyWhenMinimisedTakesEscapeAsBackAndFollowsAResize) {
    Play({
        [] { PushWindowEvent(SDL_WINDOWEVENT_FOCUS_LOST); },
        [this] {
            // Losing focus alone tells the components nothing, as a visible window keeps playing.
            EXPECT_THAT(Take(), IsEmpty());
            EXPECT_FALSE(engine.paused());
            PushWindowEvent(SDL_WINDOWEVENT_MINIMIZED);
        },
        [this] {
            // Minimising gives "blur" and then "pause", and restoring undoes them in reverse
            // order.
            EXPECT_THAT(Take(), ElementsAre("blur", "pause"));
            EXPECT_TRUE(engine.paused());
            PushWindowEvent(SDL_WINDOWEVENT_RESTORED);
        },
        [this] {
            EXPECT_THAT(Take(), ElementsAre("resume", "focus"));
            // Escape is the back key, once however long it is held.
            PushKey(SDLK_ESCAPE);
            // The repeated press must add no second "back". The empty step after it gives the
            // engine the extra frame it needs to handle keys.
            PushKey(SDLK_ESCAPE, true);
        },
        [] {},
        [this] {
            EXPECT_THAT(Take(), ElementsAre("back"));
            SDL_SetWindowSize(FindWindow("Test"), 360, 640);
        },
        [this] {
            EXPECT_EQ(engine.screen().size, (Vec2{360, 640}));
            engine.Quit();
        },
    });
}

struct Ending {
    const char* name;
    std::function<void()> act;
};

class WindowEndingTest : public WindowTest, public testing::WithParamInterface<Ending> {};

TEST_P(WindowEndingTest, PausesAndThenQuits) {
    // The first step lets a normal frame pass, and the last leaves one frame for the ending to
    // take effect. If the game has not quit by then, Play fails the test.
    Play({[] {}, [] { GetParam().act(); }, [] {}});
    EXPECT_TRUE(engine.hasQuit());
    EXPECT_THAT(log, ElementsAre("blur", "pause", "quit"));
}

// The signals are really raised, and their default action would end the test process. They must
// therefore be raised while the window's loop is running and handles them. The names become part
// of the test names, so they may hold only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Endings, WindowEndingTest,
                         testing::Values(Ending{"SIGINT", [] { std::raise(SIGINT); }},
                                         Ending{"SIGTERM", [] { std::raise(SIGTERM); }},
                                         Ending{"Close",
                                                [] {
                                                    SDL_Event event{};
                                                    event.type = SDL_QUIT;
                                                    SDL_PushEvent(&event);
                                                }}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace tavern
