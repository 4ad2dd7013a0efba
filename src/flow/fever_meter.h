#pragma once

#include <array>

#include "engine/component.h"

namespace tavern {

class FeverAnim;
class LikeViewer;

// The points at which fever state 0 to 3 is reached. A state lasts until the points are down to the grade
// before its own.
inline constexpr std::array<float, 4> kFeverGrades{0, 100, 300, 600};

// Runs the hub's fever: served guests add points, time drains them, and the state sets the battle's speed.
class FeverMeter : public Component {
public:
    // `index` is the overkill index of the hit that served the guest.
    void AddKill(int index);
    void StartTimer();
    void StopTimer();
    // Sets the state and the speed, with their label and sky, and leaves the points alone.
    void SetState(int state);

    LikeViewer* likeViewer = nullptr;
    FeverAnim* banner = nullptr;

private:
    Routine FeverTimer();
    void Drain();
    void SetFeverGrade(bool isUp);

    RoutineHandle _timer;
};

}  // namespace tavern
