#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "app/options.h"
#include "engine/engine.h"
#include "platform/clock.h"

namespace tavern {

class Game;
class ScrollView;

// How the driver starts a game.
struct DriverOptions {
    Options game;
    uint64_t seed = 1;
    std::string systemLanguage = "en";
    std::optional<DateTime> clock;  // The device's clock at launch. Empty: the real one.
    std::string importJson;         // Save keys written over the home's save.
};

// For a --seed option. Throws std::invalid_argument.
uint64_t ParseSeed(std::string_view text);

// A command that could not be carried out. The game is as it was and takes further commands.
class DriverError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// A shown node with a text or a tap handler.
struct UiNode {
    std::string path;
    Rect rect;  // In window pixels.
    std::string text;
    bool tappable = false;  // A tap on its centre reaches it.
    bool overflow = false;  // Its text does not fit.
};

// The real game without a window. Time moves only when told, and input goes through the real hit test.
// A path is the end of a node's path, in whole names: "Tabs/Shop". Points are in window pixels.
// Destroying a driver that has not quit is like killing the process: nothing more is saved.
class Driver {
public:
    static constexpr int kFramesPerSecond = 60;

    explicit Driver(const DriverOptions& options);
    ~Driver();

    void Step();
    void Wait(double seconds);
    // Steps until `done` holds, and answers whether it did within the limit.
    bool WaitUntil(const std::function<bool()>& done, double limitSeconds);
    // Pauses the app, moves every clock on and resumes.
    void Away(double seconds);
    // Closes as the window's button does.
    void Quit();
    bool HasQuit() const;

    void Tap(std::string_view path);
    void Tap(Vec2 point);
    // Keeps a finger on a node for a while.
    void Hold(std::string_view path, double seconds);
    void Drag(Vec2 from, Vec2 to);
    // Drags the list that holds the node until the node is in view and the list is at rest.
    void ScrollTo(std::string_view path);
    void Back();
    void Type(std::string_view text);

    // The shown node that the path names, preferring one that a tap reaches. Throws when there is none.
    Node& Find(std::string_view path) const;
    bool Shown(std::string_view path) const;
    bool Tappable(std::string_view path) const;
    // Where a tap reaches the node that the path names. Throws, saying why, when nowhere.
    Vec2 TapPoint(std::string_view path) const;
    // The node's text, or else the first text shown beneath it.
    std::string TextOf(std::string_view path) const;
    std::vector<UiNode> Ui() const;

    std::string Scene() const;
    std::string PageState() const;
    // What a save now would hold, as a JSON object.
    std::string SaveJson() const;
    std::vector<std::string> Problems() const;
    EngineStats Stats() const;
    void Shot(const std::filesystem::path& file);
    // Of the last Shot.
    int drawCalls() const { return _drawCalls; }
    // The device's clock.
    DateTime Now() const;

    bool IsLaunched() const { return _game != nullptr; }
    Game& game() const;

protected:
    Driver();
    void Launch(const DriverOptions& options);
    // Ends the game where it stands, without a pause or a save.
    void Drop();

private:
    void Press(Vec2 point, double seconds);
    void Swipe(Vec2 from, Vec2 to, int restFrames);

    // Drags a list on by up to `pixels`, and answers whether it moved.
    bool DragList(const ScrollView& list, float pixels);
    // Pages through the lists until one of them has built the node.
    void Unearth(std::string_view path);

    std::optional<ManualClock> _clock;
    std::unique_ptr<Game> _game;
    int _drawCalls = 0;
};

}  // namespace tavern
