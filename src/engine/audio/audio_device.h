#pragma once

#include <memory>

#include "engine/component.h"
#include "engine/event.h"

namespace tavern {

class AudioOutput;

// The system's sound output, open for as long as this component exists. Only the windowed game adds one, to
// a node that outlives the scenes. Without it, or on a machine with no device, sources keep time in silence.
class AudioDevice : public Component {
public:
    // Raised after an unplugged device was replaced. What was playing is silent until it is played again.
    static inline Event<> changed;

    // Null while there is no device.
    static std::shared_ptr<AudioOutput> Output() { return _current.lock(); }

    AudioDevice() { Open(); }

    void Update() override;
    void OnApplicationPause(bool paused) override;

private:
    void Open();
    Routine FindAnotherDevice();

    static inline std::weak_ptr<AudioOutput> _current;
    std::shared_ptr<AudioOutput> _output;
};

}  // namespace tavern
