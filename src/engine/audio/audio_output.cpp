/*
 * Owns an OpenAL device with its context and fills buffers with decoded sound. Open makes the
 * context current, which the buffer calls depend on. BufferOf decodes a whole clip through
 * FillBuffer, which can also take a stretch at a time.
 */
#include "engine/audio/audio_output.h"

#define AL_ALEXT_PROTOTYPES
#include <AL/alext.h>

#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/audio/ogg_reader.h"

namespace tavern {

std::shared_ptr<AudioOutput> AudioOutput::Open() {
    ALCdevice* device = alcOpenDevice(nullptr);
    if (!device) return nullptr;
    // Nothing here has a place in space, and the filter for headphones would only colour the sound.
    const ALCint attributes[] = {ALC_HRTF_SOFT, ALC_FALSE, 0};
    ALCcontext* context = alcCreateContext(device, attributes);
    // Nothing owns the device yet, so it has to be closed by hand.
    if (!context) {
        alcCloseDevice(device);
        return nullptr;
    }
    alcMakeContextCurrent(context);
    return std::make_shared<AudioOutput>(device, context);
}

// A context must not be current when destroyed, and a device with contexts left does not close, so
// the order is fixed.
AudioOutput::~AudioOutput() {
    // Sources go with the context and buffers with the device.
    alcMakeContextCurrent(nullptr);
    alcDestroyContext(_context);
    alcCloseDevice(_device);
}

bool AudioOutput::IsConnected() const {
    // Preset, so a query that fails counts as connected.
    ALCint connected = ALC_TRUE;
    alcGetIntegerv(_device, ALC_CONNECTED, 1, &connected);
    return connected;
}

void AudioOutput::SetPaused(bool paused) {
    (paused ? alcDevicePauseSOFT : alcDeviceResumeSOFT)(_device);
}

ALuint AudioOutput::BufferOf(const AudioClip& clip) {
    const auto [entry, isNew] = _buffers.try_emplace(clip.file.native());
    // An unreadable file leaves an empty buffer under its path and is not tried again.
    if (isNew) {
        alGenBuffers(1, &entry->second);
        if (const auto reader = OggReader::Open(clip.file))
            FillBuffer(entry->second, *reader, reader->Frames(), false);
    }
    return entry->second;
}

bool FillBuffer(ALuint buffer, OggReader& reader, std::int64_t frames, bool loop) {
    // Counts samples, not frames: 1024 stereo frames need 2048.
    std::vector<std::int16_t> samples(frames * reader.Channels());
    const auto filled = reader.Read(samples, loop);
    if (filled.empty()) return false;
    alBufferData(buffer, reader.Channels() == 1 ? AL_FORMAT_MONO16 : AL_FORMAT_STEREO16, filled.data(),
                 static_cast<ALsizei>(filled.size_bytes()), reader.SampleRate());
    return true;
}

}  // namespace tavern
