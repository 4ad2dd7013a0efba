/*
 * Plays music and effects through a fixed set of audio sources per channel. OnAdded creates the
 * sources on the manager's own node and has to run first, since Music and Play reach into those
 * lists. Play takes the channel's next source and gives it the clip, while the two switches mute
 * sources without stopping them.
 */
#include "tables/sound_manager.h"

#include "engine/audio/audio_device.h"
#include "engine/audio/audio_source.h"
#include "engine/node.h"

namespace tavern {
namespace {

struct ChannelSetup {
    int sources;
    float volume;
};

// In the order of Audio. The channels that sound many times a second are kept lower.
constexpr std::array<ChannelSetup, 6> kChannels = {
    {{1, 0.6f}, {2, 0.8f}, {4, 0.5f}, {5, 0.8f}, {6, 1}, {4, 0.7f}}};

constexpr float kChallengePitch = 1.12f;
constexpr float kLastSecondsPitch = 1.25f;

}  // namespace

void SoundManager::OnAdded() {
    Singleton::OnAdded();
    // A manager that is not the instance adds no sources, so its channels stay empty.
    if (instance != this) return;
    for (size_t channel = 0; channel < kChannelCount; ++channel) {
        for (int i = 0; i < kChannels[channel].sources; ++i) {
            auto& source = node().Add<AudioSource>();
            source.volume = kChannels[channel].volume;
            _channels[channel].sources.push_back(&source);
        }
    }
    Music().loop = true;
}

void SoundManager::Start() {
    AudioDevice::changed.Subscribe(*this, [this] { Play(Audio::bgm, "BGM01"); });
}

void SoundManager::Play(Audio type, std::string_view clipName) {
    const auto index = static_cast<size_t>(type);
    if (index >= kChannelCount || (type != Audio::bgm && !_isEffectOn)) return;
    const AudioClip* clip = AudioClip::Find(clipName);
    if (!clip) return;

    Channel& channel = _channels[index];
    AudioSource& source = *channel.sources[channel.next];
    // With four sources the turns go 0, 1, 2, 3, 0, so the fifth call gets the first source again.
    channel.next = (channel.next + 1) % channel.sources.size();
    source.clip = clip;
    // Set with each tune, which also undoes the pitch left by ChangeBgmPitch.
    if (type == Audio::bgm) source.pitch = isHurdle() ? kChallengePitch : 1;
    // Hits come faster than they fade; restarting them would turn the battle into a buzz.
    if (type != Audio::ingame || !source.IsPlaying()) source.Play();
}

void SoundManager::StopBgm() {
    Music().Stop();
}

void SoundManager::SetBgm(bool isOn) {
    Music().mute = !isOn;
}

void SoundManager::SetEffect(bool isOn) {
    _isEffectOn = isOn;
    // Audio::victory is 1, so the span starts just past the music.
    for (const Channel& channel : std::span(_channels).subspan(static_cast<size_t>(Audio::victory))) {
        for (AudioSource* source : channel.sources) source->mute = !isOn;
    }
}

void SoundManager::ChangeBgmPitch() {
    Music().pitch = kLastSecondsPitch;
}

std::span<AudioSource* const> SoundManager::Sources(Audio type) const {
    return _channels.at(static_cast<size_t>(type)).sources;
}

}  // namespace tavern
