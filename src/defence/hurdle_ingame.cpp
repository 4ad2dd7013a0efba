/*
 * Runs the panel of a challenge run, the waving figure on the field and a slide-in motion. Each
 * time the panel is enabled it refreshes the reward and pops its parts in, one delay for each
 * part.
 */
#include "defence/hurdle_ingame.h"

#include "flow/game_manager.h"
#include "state/data_manager.h"

namespace tavern {

void HurdleIngame::OnEnable() {
    constexpr std::array kDelays{1.5, 1.55, 1.9};
    reward.Show();
    for (size_t i = 0; i < parts.size(); ++i) {
        // A pop still running from an earlier showing would fight the new one over the scale.
        tween::Kill(*parts[i]);
        tween::Scale(*parts[i], 1, 0.5).From(0).SetDelay(kDelays[i]).SetEase(Ease::outBack);
    }
}

void HurdleIngame::Retire() {
    GameManager& hub = *GameManager::instance;
    if (DataManager::instance->hEnemyCount == 0) return hub.Noti(Tr("Noti_Skill1Cooltime"));
    // A run that is already lost ends by itself in a moment.
    if (!hub.hurdleProceeding) hub.EndHurdleScene(false);
}

void FoxFigure::Awake() {
    _idle = AnimationClip::Numbered("staff/Zeze_idle", 2, 0.45f);
    _wave = AnimationClip::Numbered("staff/Zeze_throw", 3, 0.16f);
    // The clip plays once and hands back to Idle, so the loop in Wave only has to pull the trigger
    // every 2.2 seconds.
    _wave.loops = false;
    _wave.next = "Idle";
}

Routine FoxFigure::Wave() {
    Animator& animator = *node().Get<Animator>();
    animator.SetClip("Idle", _idle);
    animator.SetClip("Wave", _wave);
    for (;;) {
        animator.SetTrigger("Wave");
        co_await Seconds(2.2);
    }
}

Tween HurdleAnim::Make() {
    return tween::MoveX(node(), _restX, 1)
        .From(_restX + 6 * kUnitsPerWorld)
        .SetDelay(0.1)
        .SetEase(Ease::outCubic);
}

}  // namespace tavern
