#pragma once

#include <string>

#include "engine/random.h"
#include "engine/tween.h"

namespace tavern {

// The staff member who potters about in the picture of the facility that they run, once they are hired.
class WorkerMove : public Component {
public:
    // The figure walks up to `range` to either side of the middle.
    WorkerMove(std::string staffId, int seed, float range)
        : _staffId(std::move(staffId)), _random(seed), _range(range) {}

    void OnEnable() override;
    void OnDisable() override { _walk.Kill(); }

private:
    Routine Wander();

    std::string _staffId;
    // Its own, so that what is on screen never changes the game's luck.
    Random _random;
    float _range;
    Tween _walk;
};

}  // namespace tavern
