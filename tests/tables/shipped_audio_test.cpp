/*
 * Decodes the shipped sound files and checks their loudness, their ends, their names and the
 * theme's loop. Samples are interleaved, so neighbours in time of one channel lie as many samples
 * apart as there are channels.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <set>
#include <span>
#include <string>
#include <vector>

#include "engine/assets.h"
#include "engine/audio/ogg_reader.h"

namespace tavern {
namespace {

constexpr int kFullScale = 32768;

std::vector<std::int16_t> Decode(OggReader& reader) {
    std::vector<std::int16_t> samples(static_cast<size_t>(reader.Frames() * reader.Channels()));
    // A short read fails here, since the rest of the buffer would pass for silence.
    EXPECT_EQ(reader.Read(samples, false).size(), samples.size());
    return samples;
}

int Peak(std::span<const std::int16_t> samples) {
    const auto [lowest, highest] = std::ranges::minmax(samples);
    // The samples are widened to int before the sign is turned, so -32768 gives 32768 and does not
    // overflow. The span must not be empty.
    return std::max<int>(-lowest, highest);
}

TEST(ShippedAudio, EveryClipIsItsOwnAudibleSoundThatNeitherClipsNorClicks) {
    std::set<std::vector<std::int16_t>> heard;
    for (const auto& file : std::filesystem::directory_iterator(AssetPath("audio"))) {
        SCOPED_TRACE(file.path().filename().string());
        const auto reader = OggReader::Open(file.path());
        ASSERT_TRUE(reader);
        const auto samples = Decode(*reader);
        const int peak = Peak(samples);
        // The loudest sample has to lie between 3276 and 26214, both excluded.
        EXPECT_GT(peak, kFullScale / 10);
        EXPECT_LT(peak, kFullScale * 8 / 10);

        // The theme's ends hold the last chord's echo; everything else starts and ends in silence.
        const int hush = kFullScale / (file.path().stem() == "BGM01" ? 50 : 500);
        const auto frame = static_cast<size_t>(reader->Channels());
        EXPECT_LT(Peak(std::span(samples).first(frame)), hush);
        EXPECT_LT(Peak(std::span(samples).last(frame)), hush);
        // Whole decoded clips are compared, so a copy under another name is found.
        EXPECT_TRUE(heard.insert(samples).second);
    }
    EXPECT_FALSE(heard.empty());
}

TEST(ShippedAudio, EveryClipTheGamePlaysIsShippedAndNothingElse) {
    const std::set<std::string> played = {
        "AchieveBtn", "BGM01",      "Btn",        "Camera",      "DailyGrade3",   "DailyGrade5", "FeverOn",
        "Get",        "GetAchieve", "GetJade",    "GetReward",   "Grade1",        "Grade2",      "Grade3",
        "Hit01",      "Hitwood",    "HurdleLose", "HurdleStart", "HurdleVictory", "Paper",       "PopupOff",
        "PopupOn",    "Product",    "Progress",   "Rebirth",     "RewardAppear",  "SkillOff",    "SkillOn",
        "Throw",      "Upgrade",    "Victory",    "VictoryBoss", "WaterFall",     "WaterUp"};
    std::set<std::string> shipped;
    for (const auto& file : std::filesystem::directory_iterator(AssetPath("audio"))) {
        EXPECT_EQ(file.path().extension(), ".ogg") << file.path().filename();
        shipped.insert(file.path().stem().string());
    }
    // Both sets must be equal, so a new clip has to be added to the list as well as to the folder.
    EXPECT_EQ(shipped, played);
}

TEST(ShippedAudio, TheThemeLoopsWithoutAGapOrAStep) {
    const auto reader = OggReader::Open(AssetPath("audio/BGM01.ogg"));
    ASSERT_TRUE(reader);
    EXPECT_GE(reader->Frames(), 60 * reader->SampleRate());
    const auto samples = Decode(*reader);
    const auto channels = static_cast<size_t>(reader->Channels());
    // A fiftieth of a second: at 44100 frames a second and two channels, 882 frames or 1764
    // samples.
    const size_t moment = channels * static_cast<size_t>(reader->SampleRate() / 50);
    const auto before = std::span(samples).last(moment);
    const auto after = std::span(samples).first(moment);

    // Neither end may be less than about half as loud as the other, or the loop would be heard as
    // a gap.
    EXPECT_GT(Peak(after), Peak(before) / 2);
    EXPECT_GT(Peak(before), Peak(after) / 2);
    int usualStep = 0;
    // Finds the largest jump between neighbouring samples of one channel just before the end. The
    // jump from the last frame to the first may be at most twice that, so the measure follows the
    // music's own movement.
    for (size_t i = channels; i < moment; ++i) {
        usualStep = std::max(usualStep, std::abs(before[i] - before[i - channels]));
    }
    for (size_t channel = 0; channel < channels; ++channel) {
        EXPECT_LE(std::abs(after[channel] - before.last(channels)[channel]), 2 * usualStep);
    }
}

}  // namespace
}  // namespace tavern
