#pragma once

#include <AL/al.h>
#include <AL/alc.h>

#include <cstdint>
#include <map>
#include <memory>
#include <string>

namespace tavern {

struct AudioClip;
class OggReader;

// An open device and the short clips that have been decoded for it.
class AudioOutput {
public:
    // Null when there is no device.
    static std::shared_ptr<AudioOutput> Open();

    AudioOutput(ALCdevice* device, ALCcontext* context) : _device(device), _context(context) {}
    AudioOutput(const AudioOutput&) = delete;
    AudioOutput& operator=(const AudioOutput&) = delete;
    ~AudioOutput();

    bool IsConnected() const;
    void SetPaused(bool paused);

    // The whole clip, decoded at its first use.
    ALuint BufferOf(const AudioClip& clip);

private:
    ALCdevice* _device;
    ALCcontext* _context;
    std::map<std::string, ALuint> _buffers;
};

// Decodes the next `frames` frames into the buffer. False when none were left.
bool FillBuffer(ALuint buffer, OggReader& reader, std::int64_t frames, bool loop);

}  // namespace tavern
