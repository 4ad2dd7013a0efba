/*
 * Runs the game in a desktop window. Each turn of the loop drains SDL's queue first, then steps
 * the engine and presents a picture, or just sleeps while minimised. Window events switch the
 * pause, and other events go on to the input code. The signal handler sets only a flag, which the
 * loop turns into a quit.
 */
#include "engine/render/window.h"

#include <fmt/format.h>

#include <algorithm>
#include <csignal>
#include <stdexcept>
#include <thread>

#include "engine/engine.h"
#include "engine/render/display.h"
#include "engine/render/frame.h"
#include "engine/render/picture_file.h"
#include "engine/render/sdl_handles.h"
#include "engine/render/sprite.h"
#include "engine/render/window_input.h"
#include "engine/ui/input.h"

namespace tavern {
namespace {

using namespace std::chrono_literals;

constexpr float kAspect = 9.0f / 16;
// Leaves room for the title bar.
constexpr float kShareOfDesktop = 0.92f;
constexpr int kMinimumWidth = 180;
constexpr int kMinimumHeight = 320;
constexpr int kIconSide = 128;
// After a longer stall the game loses the time, rather than leap.
constexpr double kLongestStep = 0.5;
constexpr auto kResizeSettling = 400ms;
constexpr int kMinimisedPollMilliseconds = 250;

// A signal handler may write little else portably, so it leaves the actual quitting to
// HandleEvents.
volatile std::sig_atomic_t stopSignalled = 0;

// The tighter of height and width decides. A usable desktop of 1920 by 1040 gives min(956.8,
// 3413.3), so about 538 by 957.
Vec2 DefaultSize() {
    SDL_Rect desktop;
    if (SDL_GetDisplayUsableBounds(0, &desktop) != 0) return Screen{}.size;
    const float height = std::min(desktop.h * kShareOfDesktop, desktop.w / kAspect);
    return {height * kAspect, height};
}

}  // namespace

Window::Video::Video() {
    // Hints come before the initialisation that reads this one: otherwise SDL would install its
    // own handlers for SIGINT and SIGTERM.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    // Otherwise one touch would arrive twice, as a finger and as a mouse.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        throw std::runtime_error(fmt::format("cannot open a window: {}", SDL_GetError()));
    }
    // Without a desktop SDL falls back on a window that nobody can see.
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    if ((driver == "offscreen" || driver == "dummy") && !SDL_getenv("SDL_VIDEODRIVER")) {
        // A constructor that throws gets no destructor call, so the subsystem is shut down by
        // hand.
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        throw std::runtime_error("cannot open a window: there is no desktop (is DISPLAY set?)");
    }
}

Window::Video::~Video() {
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

Window::Window(Engine& engine, const WindowOptions& options) : _engine(engine) {
    stopSignalled = 0;
    for (const int signal : {SIGINT, SIGTERM}) std::signal(signal, [](int) { stopSignalled = 1; });

    const Vec2 size = options.size ? *options.size : DefaultSize();
    _display = Display::Open(options.title, static_cast<int>(size.x), static_cast<int>(size.y));
    SDL_SetWindowMinimumSize(_display->Handle(), kMinimumWidth, kMinimumHeight);
    SetIcon(options.icon);
    SDL_ShowWindow(_display->Handle());
    FollowSize();
    // Opening is not a resize, so the settling timer that FollowSize may have started is dropped.
    _resizedAt.reset();
}

Window::~Window() = default;

void Window::SetIcon(const std::string& sprite) {
    const Vec2 natural = Sprite(sprite).Size();
    if (natural.x <= 0) return;
    // The longer side becomes 128 and the shape is kept: 256 by 64 turns into 128 by 32.
    const Vec2 size = natural * (kIconSide / std::max(natural.x, natural.y));
    const Pixels icon =
        LoadPicture(Sprite::FileOf(sprite), static_cast<int>(size.x), static_cast<int>(size.y));
    SDL_SetWindowIcon(_display->Handle(), sdl::ViewOf(icon).get());
}

void Window::Run(const std::function<void()>& pump) {
    _lastFrame = _nextFrame = Clock::now();
    for (HandleEvents(); !_engine.hasQuit(); HandleEvents()) {
        if (pump) pump();
        if (_minimised) {
            // With a null event SDL leaves what arrived in the queue, so a restore ends the wait
            // early and HandleEvents still sees it.
            SDL_WaitEventTimeout(nullptr, kMinimisedPollMilliseconds);
        } else {
            RunFrame();
            WaitForNextFrame();
        }
    }
}

void Window::HandleEvents() {
    for (SDL_Event event; !_engine.hasQuit() && SDL_PollEvent(&event);) Handle(event);
    if (stopSignalled) _engine.Quit();
}

void Window::Handle(const SDL_Event& event) {
    if (event.type == SDL_QUIT) {
        _engine.Quit();
    } else if (event.type == SDL_RENDER_DEVICE_RESET) {
        _display->ForgetTextures();
    } else if (event.type == SDL_WINDOWEVENT) {
        const auto change = event.window.event;
        if (change == SDL_WINDOWEVENT_MINIMIZED) SetMinimised(true);
        if (change == SDL_WINDOWEVENT_RESTORED || change == SDL_WINDOWEVENT_MAXIMIZED ||
            change == SDL_WINDOWEVENT_SHOWN) {
            SetMinimised(false);
        }
    } else if (!_minimised) {
        ForwardInput(event, *_display);
    }
}

void Window::SetMinimised(bool minimised) {
    // SDL may announce one restore through several events; only a real change gets past here.
    if (std::exchange(_minimised, minimised) == minimised) return;
    if (minimised) {
        Input::Current().CancelPointers();
        _engine.SetFocus(false);
        _engine.SetPaused(true);
        SDL_EnableScreenSaver();
    } else {
        _engine.SetPaused(false);
        _engine.SetFocus(true);
        // Time spent minimised must not count as a step or as frames owed.
        _lastFrame = _nextFrame = Clock::now();
    }
}

void Window::RunFrame() {
    FollowSize();
    const auto now = Clock::now();
    const std::chrono::duration<double> elapsed = now - std::exchange(_lastFrame, now);
    _engine.Step(std::min(elapsed.count(), kLongestStep));
    if (_engine.hasQuit()) return;

    _engine.keepScreenAwake ? SDL_DisableScreenSaver() : SDL_EnableScreenSaver();
    FollowTextEntry(*_display);
    // The deadline counts from the start of the frame, so a slow step leaves less time for
    // rasterising.
    _display->Present(DrawFrame(now + _display->RasterisingBudget()));
}

void Window::FollowSize() {
    const Vec2 size = _display->PixelSize();
    if (size.x > 0 && size.y > 0 && size != _engine.screen().size) {
        _engine.SetScreen({.size = size, .unsafe = _engine.screen().unsafe});
        // Every change restarts the 400 ms, so pictures are forgotten once the size has held
        // still, not at each size along a drag.
        _resizedAt = Clock::now();
    } else if (_resizedAt && Clock::now() - *_resizedAt > kResizeSettling) {
        _resizedAt.reset();
        ForgetRasterisedPictures();
    }
}

void Window::WaitForNextFrame() {
    if (_engine.targetFrameRate <= 0) return;
    const auto period = Clock::duration(1s) / _engine.targetFrameRate;
    // Counting from the previous due time keeps oversleeping from adding up. A late frame moves
    // the schedule to now, so no burst of short frames follows.
    _nextFrame = std::max(_nextFrame + period, Clock::now());
    std::this_thread::sleep_until(_nextFrame);
}

}  // namespace tavern
