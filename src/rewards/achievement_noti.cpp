/*
 * Announces reached tiers in a banner, one at a time. SetNoti queues a tier's id and starts the
 * banner if it is idle; PlayNext shows the first in the queue and calls itself when the animation
 * completes. The active state of bgPos tells whether a banner is playing.
 */
#include "rewards/achievement_noti.h"

#include "engine/render/particle_system.h"
#include "engine/tween.h"
#include "state/data_manager.h"
#include "tables/content_tables.h"
#include "widgets/basics.h"

namespace tavern {
namespace {

constexpr double kRetrySeconds = 0.25;
constexpr float kRise = 100;
constexpr float kGlowRise = 160;

}  // namespace

// Before the data is set the call is repeated later with its own copy of the id. Once it is set,
// an id that comes while the node is hidden is dropped and not queued.
void AchievementNoti::SetNoti(const std::string& id) {
    if (!DataManager::instance->isSetOn) {
        Invoke(kRetrySeconds, [this, id] { SetNoti(id); });
    } else if (node().activeSelf()) {
        _waiting.push_back(id);
        if (!bgPos->activeSelf()) PlayNext();
    }
}

void AchievementNoti::PlayNext() {
    // An empty queue hides the banner, which lets the next SetNoti start it again.
    bgPos->SetActive(!_waiting.empty());
    if (_waiting.empty()) return;
    // The result is used without a check, so a queued id must be the name of a tier in the table.
    const AchieveData& tier = *AchieveData::GetEntity(_waiting.front());
    _waiting.pop_front();
    icon.Show(tier);
    context->SetText(Tr(tier.name));
    widgets::PlayUi("GetAchieve");

    tween::Scale(*bgPos, 1, 0.3).From(Vec2{1, 1.4f});
    tween::MoveY(*glowIcon, -kGlowRise / 2, 1).From(kGlowRise / 2).SetDelay(0.4).SetEase(Ease::inOutExpo);
    // Rises and fades in for 0.5 seconds, rests for 1 and leaves in 0.5, so a banner takes 2
    // seconds before the next one starts.
    tween::Sequence(*this)
        .Append(tween::MoveY(*bgPos, 0, 0.5).From(kRise).SetEase(Ease::outBack))
        .Join(tween::Fade(*bgPos, 1, 0.4).From(0))
        .AppendCallback([this] { sparkles->Play(); })
        .AppendInterval(1)
        .Append(tween::MoveY(*bgPos, -kRise, 0.5).SetEase(Ease::inBack))
        .Join(tween::Fade(*bgPos, 0, 0.4).SetEase(Ease::inQuad))
        .OnComplete([this] { PlayNext(); });
}

}  // namespace tavern
