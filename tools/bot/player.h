#pragma once

#include <deque>

#include "bot/hands.h"
#include "bot/journal.h"

namespace tavern::bot {

// A regular plays half an hour twice a day; an idler only looks in.
inline constexpr double kSittingSeconds = 1800;
inline constexpr double kIdlerSittingSeconds = 300;

// Plays a launched game as a sensible person would, and keeps a journal of it.
class Player {
public:
    // Without `keepsTapping` the griddle is left alone once the tutorial is over.
    explicit Player(Driver& driver, bool keepsTapping = true);

    // Plays without a break until this many seconds have been played in all.
    void PlayUntil(double played);
    // One calendar day: two sittings, twelve hours apart.
    void PlayDay(double sittingSeconds);

    double Played() const { return _hands.Played(); }
    const Hands& hands() const { return _hands; }
    const Journal& journal() const { return _journal; }

private:
    void TakeTurn();
    void DoErrands();
    void TapOrWait();
    double TapsPerSecond() const;
    bool HasSlowed();
    void EndRun();
    void ForgetPace();

    Journal _journal;
    Hands _hands;
    const bool _keepsTapping;
    int _date = 1;
    int _lastPaidDrawDate = 0;
    double _lastTrip = 0;
    double _nextErrands = 0;
    bool _hasBoughtPack = false;
    // When each of the last few days of this run and sitting began.
    std::deque<double> _dayStarts;
    int _day = 0;
    double _powerAtLeap = 0;
    double _lastLeap = 0;
};

}  // namespace tavern::bot
