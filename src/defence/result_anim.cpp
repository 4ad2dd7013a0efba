/*
 * Builds the end-of-day banner timelines once, in Awake, and replays them from then on. StartAnim
 * plays the ordinary or the boss banner with its sound. The boss timeline ends in DayRecord, which
 * goes on to the new-record banner or to the days left. The reward settings are read when the gold
 * bursts, not when the timelines are built, so a later change still counts.
 */
#include "defence/result_anim.h"

#include <utility>

#include "defence/banner_sweep.h"
#include "flow/game_manager.h"
#include "flow/goods_explosion.h"
#include "state/data_manager.h"
#include "tables/sound_manager.h"
#include "widgets/words.h"

namespace tavern {
namespace {

// Both the length of the slide and the time of the gold burst, which keeps the two together.
constexpr double kVictorySlideSeconds = 0.6;
constexpr float kBurstRange = 1.6f;
// Far enough to be off the widest screen.
constexpr float kDaysBehindWay = 600;
constexpr float kDaysBehindDrift = 15;
constexpr float kRecordWay = 860;
constexpr float kFoldedBand = 0.1f;

}  // namespace

void ResultAnim::Awake() {
    _victoryAnim = BannerSweep(*victory, {.seconds = kVictorySlideSeconds, .stay = 0.5, .farScale = 0.7f})
                       .InsertCallback(kVictorySlideSeconds, [this] { GoldExplotion(false); });
    _victoryBossAnim = BossSequence();
    _dayOldAnim = DaysBehindSequence();
    _dayNewAnim = NewRecordSequence();
}

void ResultAnim::StartAnim(bool isBoss) {
    PlayBanner(isBoss ? *victoryBoss : *victory, isBoss ? _victoryBossAnim : _victoryAnim);
    SoundManager::instance->Play(Audio::victory, isBoss ? "VictoryBoss" : "Victory");
}

Tween ResultAnim::BossSequence() {
    // The length of the drop and also the start of the echo. Appended steps follow one another
    // while the inserted echo is placed by time from the start, so both must use the same value.
    // The banner drops to 0.95, swells to 1.02 and settles at 1; its steps add up to 0.4 + 0.05 +
    // 0.03 + 0.6 + 0.5 = 1.58 s before DayRecord.
    constexpr double kLanding = 0.4;
    Node& banner = *victoryBoss;
    Node& echo = *victoryBossEffect;
    return BannerSequence(banner)
        .Append(tween::Scale(banner, 0.95f, kLanding).From(2.5f).SetEase(Ease::inQuart))
        .Join(tween::Fade(banner, 1, kLanding).From(0).SetEase(Ease::inQuart))
        .AppendCallback([this] {
            confetti->Play();
            GoldExplotion(true);
        })
        .Append(tween::Scale(banner, 1.02f, 0.05).SetEase(Ease::inOutQuad))
        .Append(tween::Scale(banner, 1, 0.03).SetEase(Ease::inOutQuad))
        .AppendInterval(0.6)
        .Append(tween::Scale(banner, 0, 0.5).SetEase(Ease::inBack))
        .Join(tween::Fade(banner, 0, 0.5).SetEase(Ease::inQuart))
        .AppendCallback([this] { DayRecord(); })
        .Insert(kLanding, tween::Scale(echo, 1.5f, 0.5).From(1).SetEase(Ease::outQuart))
        .Insert(kLanding, tween::Fade(echo, 0, 0.5).From(0.3f).SetEase(Ease::outQuart));
}

// Comes in from 600, drifts from 0 to -15 while it is read, and leaves for -15 - 600 = -615, so
// the way out is as long as the way in.
Tween ResultAnim::DaysBehindSequence() {
    return BannerSequence(*dayOld)
        .Append(tween::MoveX(*dayOld, 0, 0.4).From(kDaysBehindWay))
        .Append(tween::MoveX(*dayOld, -kDaysBehindDrift, 0.8).SetEase(Ease::linear))
        .Append(tween::MoveX(*dayOld, -kDaysBehindDrift - kDaysBehindWay, 0.4).SetEase(Ease::inQuad));
}

// The band slides in folded, opens together with its background, and the text crosses it; then the
// steps run backwards and the band leaves on the other side. The jade bursts once the text has
// arrived, after 0.2 + 0.35 + 0.4 = 0.95 s.
Tween ResultAnim::NewRecordSequence() {
    return BannerSequence(*dayNew)
        .Append(tween::MoveX(*dayNew, 0, 0.2).From(kRecordWay))
        .Append(tween::ScaleY(*dayNew, 1, 0.35).From(kFoldedBand).SetEase(Ease::outCubic))
        .Join(tween::ScaleY(*dayBg, 1, 0.35).From(0).SetEase(Ease::outCubic))
        .Append(tween::MoveX(*dayText, 0, 0.4).From(kRecordWay).SetEase(Ease::outCubic))
        .AppendCallback([this] { GameManager::instance->goodsExplosion->CashBurst(*dayNew, 1, kBurstRange); })
        .AppendInterval(0.4)
        .Append(tween::MoveX(*dayText, -kRecordWay, 0.4).SetEase(Ease::inCubic))
        .Append(tween::ScaleY(*dayNew, kFoldedBand, 0.35).SetEase(Ease::outCubic))
        .Join(tween::ScaleY(*dayBg, 0, 0.35).SetEase(Ease::outCubic))
        .Append(tween::MoveX(*dayNew, -kRecordWay, 0.2));
}

void ResultAnim::GoldExplotion(bool isBoss) {
    if (!isClearRewardOn) return;
    // With a count of 4 and a multiple of 3, a boss day sends out 12 and an ordinary day 4.
    const int count = getRewardCount * (isBoss ? getBossRewardMultiple : 1);
    GameManager::instance->goodsExplosion->GoldBurst(isBoss ? *victoryBoss : *victory, count, kBurstRange);
}

void ResultAnim::DayRecord() {
    // Reading the flag also clears it, so one record is celebrated once. Only the boss timeline
    // leads here, so a record set on an ordinary day waits for the next boss banner.
    if (std::exchange(isBestRecord, false)) return PlayBanner(*dayNew, _dayNewAnim);
    const DataManager& data = *DataManager::instance;
    // Counts the days needed to pass the record, not to equal it: a best of 30 on day 25 gives
    // D-6. The lower bound keeps D-1 when the day is already beyond the best.
    oldDayText->SetText(Format("D-{0}", std::max(1, data.ach_bestStageNum - data.stageNum + 1)));
    PlayBanner(*dayOld, _dayOldAnim);
}

}  // namespace tavern
