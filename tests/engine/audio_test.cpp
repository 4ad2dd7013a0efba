/*
 * Checks sound decoding and the clock of a playing source, without an audio device. The reader is
 * judged by its samples and the source by whether it still plays after a number of engine steps;
 * both use the same short tone.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/assets.h"
#include "engine/audio/audio_source.h"
#include "engine/audio/ogg_reader.h"
#include "engine/engine.h"

namespace tavern {
namespace {

// Half a second of one channel at 8,000 frames a second.
std::filesystem::path ToneFile() {
    return AssetRoot().parent_path() / "tests/engine/data/tone.ogg";
}

TEST(OggReader, ALoopRepeatsEveryFrameWithNothingInBetween) {
    constexpr int kFrames = 4000;
    // The extra 100 places let the reader show that it stops at the end of the tone.
    std::vector<std::int16_t> once(kFrames + 100);
    ASSERT_EQ(OggReader::Open(ToneFile())->Read(once, false).size(), kFrames);

    // 10,000 frames are two and a half rounds, so the loop point is crossed twice.
    std::vector<std::int16_t> looped(kFrames * 5 / 2);
    ASSERT_EQ(OggReader::Open(ToneFile())->Read(looped, true).size(), looped.size());
    for (std::size_t i = 0; i < looped.size(); ++i) ASSERT_EQ(looped[i], once[i % kFrames]) << i;
}

TEST(AudioSource, KeepsTimeWithoutADevice) {
    const AudioClip tone = AudioClip::Load(ToneFile()).value();
    Engine engine;
    // Playback has to follow real time and go on while game time stands still.
    engine.timeScale = 0;
    auto& source = engine.scene().AddChild("Source").Add<AudioSource>();
    const auto isPlayingAfter = [&](int tenths) {
        for (int i = 0; i < tenths; ++i) engine.Step(0.1);
        return source.IsPlaying();
    };

    source.clip = &tone;
    source.mute = true;
    source.Play();
    // The tone lasts 0.5 seconds. It plays for 0.3, the paused second does not count, another 0.1
    // makes 0.4, and the last 0.2 go past the end.
    EXPECT_TRUE(isPlayingAfter(3));
    source.Pause();
    EXPECT_FALSE(isPlayingAfter(10));
    source.UnPause();
    EXPECT_TRUE(isPlayingAfter(1));
    EXPECT_FALSE(isPlayingAfter(2));

    // At double pitch the tone is over after 0.25 seconds.
    source.pitch = 2;
    source.Play();
    EXPECT_FALSE(isPlayingAfter(3));

    source.loop = true;
    source.Play();
    EXPECT_TRUE(isPlayingAfter(20));
    source.node().SetActive(false);
    EXPECT_FALSE(source.IsPlaying());
}

TEST(AudioClip, AMissingFileIsReportedByName) {
    // The list of problems is shared, so it is emptied before and after.
    ClearProblems();
    EXPECT_EQ(AudioClip::Find("NoSuchClip"), nullptr);
    EXPECT_THAT(Problems(), testing::ElementsAre(testing::HasSubstr("NoSuchClip.ogg")));
    ClearProblems();
}

}  // namespace
}  // namespace tavern
