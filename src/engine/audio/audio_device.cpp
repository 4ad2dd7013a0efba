#include "engine/audio/audio_device.h"

#include "engine/audio/audio_output.h"

namespace tavern {
namespace {

// Opening a device can take a frame or two, so a lost one is not looked for all the time.
constexpr double kRetrySeconds = 3;

}  // namespace

void AudioDevice::Update() {
    if (_output && !_output->IsConnected()) StartRoutine(FindAnotherDevice());
}

void AudioDevice::OnApplicationPause(bool paused) {
    if (_output) _output->SetPaused(paused);
}

void AudioDevice::Open() {
    // The old device must be closed before the new one becomes current.
    _output.reset();
    _output = AudioOutput::Open();
    _current = _output;
}

Routine AudioDevice::FindAnotherDevice() {
    for (Open(); !_output; Open()) co_await RealSeconds(kRetrySeconds);
    changed.Raise();
}

}  // namespace tavern
