#include "engine/audio/voice.h"

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_output.h"
#include "engine/audio/ogg_reader.h"

namespace tavern {
namespace {

constexpr double kLongestUnstreamedSeconds = 4;
// Pieces small enough to decode unnoticed in a frame, and enough of them to play through a scene load.
constexpr int kStreamBufferFrames = 4096;
constexpr int kStreamBufferCount = 20;

}  // namespace

Voice::Voice(const std::shared_ptr<AudioOutput>& output, const AudioClip& clip, const Settings& settings)
    : _output(output), _settings(settings) {
    alGenSources(1, &_source);
    if (clip.seconds > kLongestUnstreamedSeconds) _stream = OggReader::Open(clip.file);
    if (_stream) {
        _streamBuffers.resize(kStreamBufferCount);
        alGenBuffers(kStreamBufferCount, _streamBuffers.data());
        for (const ALuint buffer : _streamBuffers) Enqueue(buffer);
    } else {
        alSourcei(_source, AL_BUFFER, static_cast<ALint>(output->BufferOf(clip)));
    }
    SendSettings();
    alSourcePlay(_source);
}

Voice::~Voice() {
    if (_output.expired()) return;
    alDeleteSources(1, &_source);
    alDeleteBuffers(static_cast<ALsizei>(_streamBuffers.size()), _streamBuffers.data());
}

void Voice::Apply(const Settings& settings) {
    if (_output.expired() || settings == _settings) return;
    _settings = settings;
    SendSettings();
    if (settings.paused) {
        alSourcePause(_source);
    } else if (Query(AL_SOURCE_STATE) == AL_PAUSED) {
        alSourcePlay(_source);
    }
}

bool Voice::Feed() {
    if (_output.expired()) return false;
    // Read first: a source that stops after the queue was topped up must not replay what is left in it.
    const bool hasStopped = Query(AL_SOURCE_STATE) == AL_STOPPED;
    if (!_stream) return !hasStopped;

    for (int played = Query(AL_BUFFERS_PROCESSED); played > 0; --played) {
        ALuint buffer = 0;
        alSourceUnqueueBuffers(_source, 1, &buffer);
        Enqueue(buffer);
    }
    if (Query(AL_BUFFERS_QUEUED) == 0) return false;
    // A long stall drained the queue.
    if (hasStopped && !_settings.paused) alSourcePlay(_source);
    return true;
}

int Voice::Query(int property) const {
    ALint value = 0;
    alGetSourcei(_source, property, &value);
    return value;
}

void Voice::SendSettings() {
    alSourcef(_source, AL_GAIN, _settings.gain);
    alSourcef(_source, AL_PITCH, _settings.pitch);
    // A stream loops in its reader; the source would repeat only what is queued.
    alSourcei(_source, AL_LOOPING, _settings.loop && !_stream);
}

void Voice::Enqueue(unsigned buffer) {
    if (FillBuffer(buffer, *_stream, kStreamBufferFrames, _settings.loop))
        alSourceQueueBuffers(_source, 1, &buffer);
}

}  // namespace tavern
