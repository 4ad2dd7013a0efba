/*
 * Runs a SoundManager inside an Engine on a copy of the game's data with three added clips, and
 * reads the state of its audio sources after each call. The tests let time pass by stepping the
 * engine. The fixture points the asset root at the copy and its destructor points it back, so that
 * later tests find the shipped files again.
 */
#include "tables/sound_manager.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/audio/audio_device.h"
#include "engine/audio/audio_source.h"
#include "engine/engine.h"
#include "tables/data_copy.h"

namespace tavern {
namespace {

// Every clip is the engine tests' tone.
class Sound : public testing::Test {
protected:
    Sound() {
        std::filesystem::create_directory(data.root / "audio");
        for (const char* clip : {"BGM01.ogg", "A.ogg", "B.ogg"}) {
            std::filesystem::copy(shippedRoot / "../tests/engine/data/tone.ogg", data.root / "audio" / clip);
        }
        SetAssetRoot(data.root);
        engine.Step(0);
    }
    ~Sound() override { SetAssetRoot(shippedRoot); }

    size_t Playing(Audio channel) const {
        return static_cast<size_t>(std::ranges::count_if(sound.Sources(channel), &AudioSource::IsPlaying));
    }

    // The order of these members matters: the root is saved before the constructor's body changes
    // it, and sound and music refer to objects inside the engine, which must therefore exist
    // first.
    const std::filesystem::path shippedRoot = AssetRoot();
    DataCopy data;
    Engine engine;
    SoundManager& sound = engine.persistent().AddChild("Sound").Add<SoundManager>();
    AudioSource& music = *sound.Sources(Audio::bgm).front();
};

TEST_F(Sound, AFullChannelRestartsItsOldestSourceButHitsAreLeftToFinish) {
    const double length = AudioClip::Find("A")->seconds;
    for (const Audio channel : {Audio::ui, Audio::ingame}) {
        for (size_t i = 0; i < sound.Sources(channel).size(); ++i) sound.Play(channel, "A");
        EXPECT_EQ(Playing(channel), sound.Sources(channel).size());
    }
    const auto pass = [&](double seconds) {
        for (int i = 0; i < 100; ++i) engine.Step(seconds / 100);
    };
    // At 60 percent of their length the first sounds still play. The second pass takes them to 120
    // percent, past their end, but a B started in between only to 60. So one ui source is left
    // playing, the restarted front one, and no ingame source, since B found none free there.
    pass(length * 0.6);
    sound.Play(Audio::ui, "B");
    sound.Play(Audio::ingame, "B");
    pass(length * 0.6);

    EXPECT_EQ(Playing(Audio::ui), 1);
    EXPECT_TRUE(sound.Sources(Audio::ui).front()->IsPlaying());
    EXPECT_EQ(Playing(Audio::ingame), 0);
}

TEST_F(Sound, EffectsThatAreOffStayUnplayedWhileMusicThatIsOffPlaysMuted) {
    sound.Play(Audio::get, "A");
    // The sound was started before effects are switched off, so this shows that sources already in
    // use are muted too. Music has its own switch.
    sound.SetEffect(false);
    EXPECT_TRUE(sound.Sources(Audio::get).front()->mute);
    EXPECT_FALSE(music.mute);

    sound.SetBgm(false);
    sound.Play(Audio::ui, "A");
    sound.Play(Audio::bgm, "A");
    EXPECT_EQ(Playing(Audio::ui), 0);
    EXPECT_TRUE(music.IsPlaying() && music.mute);

    sound.SetEffect(true);
    sound.Play(Audio::ui, "A");
    EXPECT_TRUE(sound.Sources(Audio::ui).front()->IsPlaying());
}

TEST_F(Sound, MusicHurriesInAChallengeUntilTheNextTune) {
    bool challenge = true;
    // Captures the flag by reference, so the change further down is seen by the next Play, which
    // sets the pitch back to 1.
    sound.isHurdle = [&] { return challenge; };
    sound.Play(Audio::bgm, "A");
    EXPECT_FLOAT_EQ(music.pitch, 1.12f);
    sound.ChangeBgmPitch();
    EXPECT_FLOAT_EQ(music.pitch, 1.25f);
    challenge = false;
    sound.Play(Audio::bgm, "A");
    EXPECT_FLOAT_EQ(music.pitch, 1);
}

TEST_F(Sound, AMissingClipLeavesTheMusicAloneAndANewDeviceRestartsTheMainTune) {
    sound.Play(Audio::bgm, "A");
    sound.Play(Audio::bgm, "NoSuchClip");
    EXPECT_EQ(music.clip->name, "A");
    EXPECT_THAT(Problems(), testing::Contains(testing::HasSubstr("NoSuchClip")));

    // Raised by hand in place of a real change of device; A has to give way to BGM01.
    AudioDevice::changed.Raise();
    EXPECT_EQ(music.clip->name, "BGM01");
}

}  // namespace
}  // namespace tavern
