#pragma once

#include <functional>
#include <map>
#include <string>

#include "driver/playthrough.h"
#include "engine/random.h"
#include "stress/trials.h"

namespace tavern::stress {

// Plays at random, and throws as soon as the game reports a problem or holds a negative currency.
class Monkey {
public:
    Monkey(Playthrough& game, const Round& round) : _game(game), _round(round), _chance(round.number) {}

    void Play(int actions);
    // From now on it does nothing that would end the game or load a scene.
    void StayInThisLife() { _staysInThisLife = true; }
    // Gets to the main screen as a lost player would, by the back key and the buttons in sight and without
    // restarting. Throws when there is no way.
    void FindWayHome();
    // The same as far as the start of the main scene.
    void GetThroughTitle();
    bool HasTapped() const { return !_taps.empty(); }

private:
    void Act();
    void Check() const;
    void ReopenIfQuit();
    bool IsHome() const;
    void Wander(const std::function<bool()>& hasArrived);
    [[noreturn]] void GiveUp();

    // A control that a tap reaches, most likely one that has been tapped seldom; null when there is none.
    Node* PickControl();
    Vec2 AnyPoint();
    Vec2 ControlPoint();
    int AnyAbsence();

    void TapControl();
    void MashControl();
    void HoldControl();
    void TapTwoControls();
    void TapAnywhere();
    void Drag();
    void TurnWheel();
    void Back();
    void Type();
    void Wait();
    void Look();
    void Resize();
    void Pause();
    void Restart();
    void Kill();
    void UpsetService();

    Playthrough& _game;
    Round _round;
    Random _chance;
    bool _staysInThisLife = false;
    std::map<std::string, int> _taps;  // By kind of control.
};

}  // namespace tavern::stress
