#pragma once

#include <string>
#include <string_view>

#include "driver/mid_game.h"
#include "driver/playthrough.h"
#include "tour/saves.h"
#include "tour/tour.h"

namespace tavern {

// Plays one leg of the tour in a home of its own, and writes what it sees into the report.
class Tourist : public Playthrough {
public:
    Tourist(const TourOptions& options, TourReport& report, std::string leg, Era era);

    // Launches in the tour's language and size.
    void Launch(GameSetup setup = {});
    // Launches with the era's save and these keys over it, and waits until the tavern is at rest.
    void Arrive(std::string_view keys = "{}", GameSetup setup = {});
    void Settle();

    // Each throws if the wait is in vain.
    void Await(const std::function<bool()>& done, std::string_view what);
    void AwaitShown(std::string_view path);
    // Taps as soon as a tap would arrive, and lets what it opens come to rest.
    void Press(std::string_view path);
    // Presses the back key until the main screen is in front.
    void GoHome();

    // Lets time pass, checks the screen and draws it.
    void Stop(std::string_view name, double seconds = 0.3);
    // Press, then Stop.
    void Visit(std::string_view path, std::string_view name, double seconds = 0.3);
    // Checks every screenful of the lists in front, stops at their far end and returns to their start.
    void Browse(std::string_view name);
    // Checks the screen without counting a stop.
    void Check(std::string_view name);

    bool IsLate() const { return _era == Era::late; }

private:
    void NotePages();

    const TourOptions& _options;
    TourReport& _report;
    std::string _leg;
    Era _era;
    int _stopCount = 0;
};

}  // namespace tavern
