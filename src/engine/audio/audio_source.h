#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/audio/voice.h"
#include "engine/component.h"

namespace tavern {

// Plays clips. Whether it is playing follows the engine's real time and not the device, so the game behaves
// the same with and without sound. It stops when its node is hidden.
class AudioSource : public Component {
public:
    // Read by Play: changing them leaves what is playing alone.
    const AudioClip* clip = nullptr;
    bool loop = false;
    // Heard from the next frame on.
    float volume = 1;
    float pitch = 1;
    bool mute = false;

    // Plays `clip` from its start, in place of what Play started before.
    void Play();
    // Plays over whatever else is playing. A null clip plays nothing.
    void PlayOneShot(const AudioClip* shot, float volumeScale = 1);
    void Stop();
    void Pause();
    void UnPause();

    // Whether what Play started is still going: muted counts, paused does not.
    bool IsPlaying() const { return !_paused && _main && !_main->HasEnded(); }

    void Update() override;
    void OnDisable() override { Stop(); }

private:
    struct Playback {
        const AudioClip* clip;
        bool loop;
        float volume;
        double updatedAt;
        double position = 0;
        std::unique_ptr<Voice> voice;

        bool HasEnded() const { return !loop && position >= clip->seconds; }
    };

    Playback Begin(const AudioClip& sound, bool looping, float volumeScale) const;
    Voice::Settings SettingsOf(const Playback& playback) const;
    // False once it is over and its last sound has been heard.
    bool Advance(Playback& playback) const;

    std::optional<Playback> _main;
    std::vector<Playback> _oneShots;
    bool _paused = false;
};

}  // namespace tavern
