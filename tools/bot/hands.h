#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "driver/driver.h"
#include "state/data_manager.h"

namespace tavern::bot {

// The bot reads the game through this and changes it only through its Hands.
inline const DataManager& State() {
    return *DataManager::instance;
}

// A player's hands: at most four taps a second, and whatever pops up is dealt with before the next one.
class Hands {
public:
    static constexpr int kFramesPerTap = Driver::kFramesPerSecond / 4;

    // `observe` is called about four times a second of play, whenever the tavern is open.
    Hands(Driver& driver, std::function<void()> observe);

    // Seconds played, without the time spent away.
    double Played() const;
    void Wait(double seconds);
    bool WaitUntil(const std::function<bool()>& done, double limitSeconds);
    void Away(double seconds);

    bool CanPress(std::string_view path) const;
    // Each answers false if the button does not come within reach in a few seconds.
    bool Press(std::string_view path);
    bool PressInList(std::string_view path);
    // Presses, and lets the page that it opens come to rest.
    bool Open(std::string_view path);
    // Taps a row's area again and again, until the time is up or something pops up.
    void Drum(std::string_view path, double seconds);

    // Closes pages until the tabs are in reach. Throws if the game does not let it.
    void GoHome();
    // Closes pages until this button is in reach again.
    bool ReturnTo(std::string_view path);
    // By its place in UIBtn's views.
    bool OpenTab(int view);

    // How often each button was wanted and did not come within reach.
    std::map<std::string, int> misses;

private:
    bool IsInTavern() const;
    bool IsInterrupted() const;
    std::optional<Vec2> Reach(std::string_view path, bool mayScroll);
    void Tap(Vec2 point);
    void Dismiss();

    Driver& _driver;
    std::function<void()> _observe;
};

}  // namespace tavern::bot
