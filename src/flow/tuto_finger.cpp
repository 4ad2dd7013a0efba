/*
 * Keeps a pointing hand over one target node and plays an endless double tap there. StartFinger
 * stores the target, places the hand through LateUpdate and plays a pop-in whose end starts the
 * tapping loop. LateUpdate then follows the target, and ends the pointing once the handle is
 * empty. A covered target only clears `visible`, so IsOn, which reads the active flag, stays true.
 */
#include "flow/tuto_finger.h"

#include "engine/render/particle_system.h"
#include "engine/ui/scroll_view.h"
#include "flow/game_manager.h"

namespace tavern {
namespace {

constexpr float kRotated = -120;
// Where the hand hovers between two presses on its target.
constexpr Vec2 kHandRest{4, 22};
constexpr Vec2 kShadowRest{14, 36};
constexpr Vec2 kShadowPressed{4, 6};

bool IsInSight(const Node& target) {
    const PageState state = GameManager::instance->pageState;
    if (!target.activeInHierarchy() || (state != PageState::main && state != PageState::mainOther))
        return false;
    // An ancestor can be active and still not visible, so the flag is checked all the way up.
    for (const Node* node = &target; node; node = node->parent()) {
        if (!node->visible) return false;
    }
    const ScrollView* list = target.GetInParents<ScrollView>();
    return !list || list->node().ScreenRect().Contains(target.ScreenPosition());
}

}  // namespace

void TutoFinger::StartFinger(Node& pos, bool isRotate, float delay) {
    _target = Handle<Node>(&pos);
    node().rotation = isRotate ? kRotated : 0;
    finger->position = kHandRest;
    finger->scale = {1, 1};
    shadow->position = kShadowRest;
    node().SetActive(true);
    // Placed at once, so the hand does not first show at its former target.
    LateUpdate();

    _anim.Kill();
    _anim = tween::Scale(node(), 1, 0.5).From(0).SetDelay(delay).SetEase(Ease::outBack).OnComplete([this] {
        StartTapping();
    });
}

void TutoFinger::EndFinger() {
    _anim.Kill();
    node().SetActive(false);
}

void TutoFinger::LateUpdate() {
    if (!_target) return EndFinger();
    node().visible = IsInSight(*_target);
    node().position = node().PositionOver(*_target);
}

void TutoFinger::StartTapping() {
    _anim = tween::Sequence(*this);
    // {} puts the hand's tip right on the target, while the shadow closes in from {14, 36} to {4,
    // 6}.
    const auto pose = [this](float scale, Vec2 hand, Vec2 shade, double seconds) {
        _anim.Append(tween::Scale(*finger, scale, seconds).SetEase(Ease::outBack))
            .Join(tween::Move(*finger, hand, seconds).SetEase(Ease::outBack))
            .Join(tween::Move(*shadow, shade, seconds).SetEase(Ease::outBack));
    };
    // One loop is two taps, lasting 0.4 and 0.95 seconds with their rests.
    for (const double rest : {0.15, 0.7}) {
        pose(0.8f, {}, kShadowPressed, 0.1);
        _anim.AppendCallback([this] { particle->Play(); });
        pose(1, kHandRest, kShadowRest, 0.15);
        _anim.AppendInterval(rest);
    }
    _anim.SetLoops(kForever);
}

}  // namespace tavern
