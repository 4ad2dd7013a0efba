#pragma once

#include "engine/render/particle_system.h"
#include "engine/text/label.h"
#include "engine/tween.h"

namespace tavern {

// The day's number. Two labels take turns: the next day slides in as the last one slides out.
class StageViewer : public Component {
public:
    // `isFirst` shows the current day at once.
    void Set(bool isFirst);

    Label* today = nullptr;
    Label* tomorrow = nullptr;
    // Celebrates a skipped day.
    ParticleSystem* particle = nullptr;

private:
    void SwitchDay();

    int _currentStage = 0;
    Tween _slide;
};

}  // namespace tavern
