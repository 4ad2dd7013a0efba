/*
 * Tracks how far each sound has got and keeps its voice, if there is one, in step. Play and
 * PlayOneShot start playbacks through Begin; Update advances them and drops the finished ones.
 */
#include "engine/audio/audio_source.h"

#include "engine/audio/audio_device.h"
#include "engine/engine.h"

namespace tavern {

void AudioSource::Play() {
    _main.reset();
    // Cleared before Begin, which passes the pause state on to the new voice.
    _paused = false;
    if (clip) _main = Begin(*clip, loop, 1);
}

void AudioSource::PlayOneShot(const AudioClip* shot, float volumeScale) {
    // A shot fired during a pause is dropped, not saved for later.
    if (shot && !_paused) _oneShots.push_back(Begin(*shot, false, volumeScale));
}

void AudioSource::Stop() {
    _main.reset();
    _oneShots.clear();
    _paused = false;
}

void AudioSource::Pause() {
    _paused = true;
}

void AudioSource::UnPause() {
    _paused = false;
}

void AudioSource::Update() {
    if (_main && !Advance(*_main)) _main.reset();
    for (auto shot = _oneShots.begin(); shot != _oneShots.end();) {
        shot = Advance(*shot) ? shot + 1 : _oneShots.erase(shot);
    }
}

AudioSource::Playback AudioSource::Begin(const AudioClip& sound, bool looping, float volumeScale) const {
    Playback playback{&sound, looping, volumeScale, Engine::Current().realTime()};
    if (const auto output = AudioDevice::Output()) {
        playback.voice = std::make_unique<Voice>(output, sound, SettingsOf(playback));
    }
    return playback;
}

Voice::Settings AudioSource::SettingsOf(const Playback& playback) const {
    return {.gain = mute ? 0 : volume * playback.volume,
            .pitch = pitch,
            .loop = playback.loop,
            .paused = _paused};
}

bool AudioSource::Advance(Playback& playback) const {
    const double now = Engine::Current().realTime();
    if (!_paused) playback.position += (now - playback.updatedAt) * pitch;
    // Moved on even while paused, so that the pause is not added on resuming: paused from 10 to
    // 14, a frame at 14.02 adds only 0.02 times the pitch.
    playback.updatedAt = now;
    if (playback.voice) {
        playback.voice->Apply(SettingsOf(playback));
        if (!playback.voice->Feed()) playback.voice.reset();
    }
    return playback.voice || !playback.HasEnded();
}

}  // namespace tavern
