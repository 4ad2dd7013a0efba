#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/math.h"
#include "engine/render/draw_list.h"

union SDL_Event;

namespace tavern {

class Display;
class Engine;

struct WindowOptions {
    std::string title;
    // Without one: 9:16, as tall as fits the desktop.
    std::optional<Vec2> size;
    // The name of a sprite; may be empty.
    std::string icon;
};

// The desktop window and the main loop. Minimising is loss of focus plus a pause, and restoring resumes;
// clicking another window changes nothing. Closing, SIGINT and SIGTERM pause and then quit.
// It feeds the current Input, which must exist while it runs.
class Window {
public:
    // Opens the window and tells the engine its size. Throws std::runtime_error if there is no desktop.
    Window(Engine& engine, const WindowOptions& options);
    ~Window();

    // Steps and draws until the engine has quit. `pump` runs before each frame, and a few times a second
    // while minimised.
    void Run(const std::function<void()>& pump = {});

private:
    using Clock = DrawList::Clock;

    // Keeps SDL's video running for as long as the display needs it.
    struct Video {
        Video();
        ~Video();
    };

    void SetIcon(const std::string& sprite);
    void HandleEvents();
    void Handle(const SDL_Event& event);
    void SetMinimised(bool minimised);
    void RunFrame();
    void FollowSize();
    void WaitForNextFrame();

    Engine& _engine;
    Video _video;
    std::unique_ptr<Display> _display;
    Clock::time_point _lastFrame;
    Clock::time_point _nextFrame;
    std::optional<Clock::time_point> _resizedAt;
    bool _minimised = false;
};

}  // namespace tavern
