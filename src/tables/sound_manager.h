#pragma once

#include <array>
#include <functional>
#include <span>
#include <string_view>
#include <vector>

#include "engine/component.h"

namespace tavern {

class AudioSource;

// The sound channels. Each has its own sources, so a burst on one never cuts another short.
enum class Audio : int { bgm, victory, ingame, product, ui, get };

// Plays the music and every effect by clip name. It belongs on a node that outlives the scenes.
class SoundManager : public Singleton<SoundManager> {
public:
    // A missing clip plays nothing and is reported as a problem.
    void Play(Audio type, std::string_view clipName);
    void StopBgm();

    // The player's two switches. Music that is off plays on muted, so it comes back in mid-tune.
    void SetBgm(bool isOn);
    void SetEffect(bool isOn);

    // Hurries the music for the last seconds of a challenge, until the next tune starts.
    void ChangeBgmPitch();

    std::span<AudioSource* const> Sources(Audio type) const;

    void Start() override;

    // Asked when a tune starts: it plays faster during a challenge. It must stay valid across scenes.
    std::function<bool()> isHurdle = [] { return false; };

protected:
    void OnAdded() override;

private:
    static constexpr size_t kChannelCount = 6;

    // Its sources take turns.
    struct Channel {
        std::vector<AudioSource*> sources;
        size_t next = 0;
    };

    AudioSource& Music() const { return *Sources(Audio::bgm).front(); }

    std::array<Channel, kChannelCount> _channels;
    bool _isEffectOn = true;
};

}  // namespace tavern
