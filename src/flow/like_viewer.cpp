#include "flow/like_viewer.h"

#include "flow/fever_meter.h"
#include "flow/game_manager.h"
#include "widgets/words.h"

namespace tavern {
namespace {

constexpr float kEmptyWidth = 12;

// An empty bar still shows its stub, so that the meter reads as a meter before the first guest is served. A
// stub lies under every bar that has points, and the first grade's colour tops the others: a higher grade's
// colour never stands at the start of a lower one.
void SetFill(Node& bar, size_t grade, float fill) {
    bar.size.x = Lerp(kEmptyWidth, LikeViewer::kFullWidth, fill);
    bar.sortOrder = fill > 0 ? 0 : -1 - static_cast<int>(grade);
}

}  // namespace

void LikeViewer::Awake() {
    for (size_t i = 0; i < bars.size(); ++i) SetFill(*bars[i], i, 0);
    _textAnim = tween::Fade(*countText, 0, 0.7).StartAt(0.8f).SetEase(Ease::inCubic).Keep().Pause();

    Node& speed = percentText->node();
    _speedTextAnim = tween::Sequence(*this)
                         .Append(tween::MoveY(speed, -15, 0.15).StartAt(0).SetEase(Ease::outCubic))
                         .Join(tween::ScaleY(speed, 1.5f, 0.15).StartAt(1).SetEase(Ease::inCubic))
                         .Append(tween::MoveY(speed, 3, 0.3).SetEase(Ease::inOutCubic))
                         .Join(tween::ScaleY(speed, 0.8f, 0.3).SetEase(Ease::inOutCubic))
                         .Append(tween::MoveY(speed, -2, 0.1).SetEase(Ease::inOutCubic))
                         .Join(tween::ScaleY(speed, 1, 0.1).SetEase(Ease::inOutCubic))
                         .Append(tween::MoveY(speed, 0, 0.1).SetEase(Ease::inOutCubic))
                         .Keep()
                         .Pause();
}

void LikeViewer::NewSet() {
    const float points = GameManager::instance->feverPoint;
    for (size_t i = 0; i < bars.size(); ++i) {
        const float fill = Clamp01((points - kFeverGrades[i]) / (kFeverGrades[i + 1] - kFeverGrades[i]));
        SetFill(*bars[i], i, fill);
    }
}

void LikeViewer::TextRenewal(float addLike) {
    countText->SetText("+" + FormatN0(addLike));
    _textAnim.Restart();
    particle->Play();
}

void LikeViewer::SetFeverText(int index) {
    percentText->SetText(
        index == 0 ? "" : InReadingOrder({Tr("Like_Speed"), " ", "x", std::to_string(index + 1)}));
    _speedTextAnim.Restart();
}

}  // namespace tavern
