#include "flow/stage_hud.h"

#include "flow/stage_viewer.h"
#include "state/gold_string_changer.h"

namespace tavern {
namespace {

// Even the smallest first bite shows.
constexpr float kLeastServed = 0.055f;

}  // namespace

void StageHud::Awake() {
    _textPop =
        tween::Scale(hpGauge->text->node(), 1, 0.5).StartAt(1.6f).SetEase(Ease::outBack, 2).Keep().Pause();
}

void StageHud::Show(bool isOn) {
    display->SetActive(isOn);
    if (isOn) stageViewer->Set(true);
}

void StageHud::ShowGuestsLeft(int count) {
    stageEnemyCount->SetText(std::to_string(count));
}

void StageHud::EmptyGauge() {
    hpGauge->text->SetText("0");
    _drain.Kill();
    // A new wave always drains a full bar, also one that had nothing on it yet.
    _drain = hpGauge->Slide(1, 0, 0.3);
}

void StageHud::ShowServed(const BigAmount& served, const BigAmount& total) {
    _drain.Kill();
    hpGauge->SetValue(std::max(kLeastServed, static_cast<float>((served / total).ToDouble())));
    hpGauge->text->SetText(GoldStringChanger::GetGoldString(served));
    _textPop.Restart();
}

}  // namespace tavern
