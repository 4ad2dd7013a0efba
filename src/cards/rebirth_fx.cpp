/*
 * Runs the fade that ends one life and starts the next. StartRebirthFX keeps the points, blocks
 * the back key and fades to white, then black; the end of that sequence and the skip button both
 * lead to SkipRebirth, which hands the points on.
 */
#include "cards/rebirth_fx.h"

#include "engine/tween.h"
#include "flow/game_manager.h"
#include "state/data_manager.h"
#include "tables/sound_manager.h"

namespace tavern {
namespace {

constexpr int kRebirthsBeforeSkip = 3;
// The sequence lasts 2 + 3 + 1.5 + 0.3 = 6.8 seconds, so the button goes 1.3 seconds before its
// end.
constexpr double kSkipOfferSeconds = 5.5;

}  // namespace

void RebirthFX::OnEnable() {
    const bool canSkip = DataManager::instance->ach_rebirthCount >= kRebirthsBeforeSkip;
    skipBtn->SetActive(canSkip);
    if (!canSkip) return;
    tween::Scale(*skipBtn, 1, 0.3).From(0).SetDelay(0.5).SetEase(Ease::outBack);
    Invoke(kSkipOfferSeconds, [this] { skipBtn->SetActive(false); });
}

void RebirthFX::StartRebirthFX(double rebirthPoint) {
    _rebirthPoint = rebirthPoint;
    // The back key would work the pages that lie unseen underneath.
    GameManager::instance->isNoneEscape = true;
    GameManager::instance->SetPageState();
    SoundManager::instance->Play(Audio::bgm, "Rebirth");
    tween::Sequence(*this)
        .AppendInterval(2)
        .Append(tween::Fade(*white, 1, 3).SetEase(Ease::inCubic))
        .AppendInterval(1.5)
        .Append(tween::Fade(*black, 1, 0.3))
        .OnComplete([this] { SkipRebirth(); });
}

void RebirthFX::SkipRebirth() {
    DataManager::instance->RebirthStart(_rebirthPoint);
}

}  // namespace tavern
