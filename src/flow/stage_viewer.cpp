/*
 * Shows the day's number and slides from one day to the next. Set writes the new number into the
 * waiting label, runs the slide and leaves it to SwitchDay to hide the old label and swap the two
 * pointers.
 */
#include "flow/stage_viewer.h"

#include <utility>

#include "flow/main_screen.h"
#include "state/data_manager.h"
#include "widgets/phrases.h"
#include "widgets/words.h"

namespace tavern {
namespace {

constexpr float kExitX = -0.4f * kUnitsPerWorld;
constexpr float kEntryX = 1.2f * kUnitsPerWorld;
constexpr float kFarScale = 0.7f;
constexpr double kSlideSeconds = 0.5;
constexpr double kFadeSeconds = 0.45;

}  // namespace

void StageViewer::Set(bool isFirst) {
    // A slide still running is finished before the labels are read, because its end swaps them.
    _slide.Complete();
    const int stage = DataManager::instance->stageNum;
    // Going from day 4 to 5 is an ordinary step, while 4 to 6 counts as a skip.
    const bool skipped = stage > std::exchange(_currentStage, stage) + 1;
    (isFirst ? today : tomorrow)->SetText(DayText(stage));
    if (isFirst) return;

    Node& leaving = today->node();
    Node& coming = tomorrow->node();
    coming.SetActive(true);
    _slide = tween::Sequence(*this)
                 .Append(tween::MoveX(leaving, kExitX, kSlideSeconds))
                 .Join(tween::Scale(leaving, kFarScale, kFadeSeconds))
                 .Join(tween::Fade(leaving, 0, kFadeSeconds))
                 .Join(tween::MoveX(coming, 0, kSlideSeconds).From(kEntryX))
                 .Join(tween::Scale(coming, 1, kFadeSeconds).From(kFarScale))
                 .Join(tween::Fade(coming, 1, kFadeSeconds).From(0))
                 .OnComplete([this] { SwitchDay(); });
    if (skipped) Invoke(0.55, [this] { particle->Play(); });
}

void StageViewer::SwitchDay() {
    today->node().SetActive(false);
    std::swap(today, tomorrow);
}

}  // namespace tavern
