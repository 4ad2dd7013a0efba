/*
 * Shows the tavern grade and fills a gauge towards the next one. Each upgrade event reaches
 * OnUpgradeBought, which slides the bar or, when the grade has changed, fills and empties it
 * before GradeUp takes the new numbers. _currentGrade and _next therefore keep the old grade until
 * that sequence completes.
 */
#include "production/upgrade_grade.h"

#include <fmt/format.h>

#include "engine/render/particle_system.h"
#include "flow/popup_host.h"
#include "state/data_manager.h"
#include "tables/economy_tables.h"

namespace tavern {
namespace {

constexpr Color kBlink = Color::Bytes(162, 200, 255);
constexpr float kTitleDrop = 15;

}  // namespace

void UpgradeGrade::Awake() {
    DataManager::upgradeEvent.Subscribe(*this, [this] { OnUpgradeBought(); });
    // The title's resting height has to be read before GradeUp first moves it.
    _lvPosY = gradeName->node().position.y;
    // TakeGrade comes before Percent, which needs _next.
    TakeGrade();
    gaugeBar->SetValue(Percent());
}

void UpgradeGrade::OnBeefUp() {
    MainPageHandler::instance->OpenPopup("BeefUp");
    widgets::PlayUi("Btn");
}

void UpgradeGrade::OnUpgradePopup() {
    PopupHandler::instance->OpenObjPopup(false);
    widgets::PlayUi("Btn");
}

void UpgradeGrade::OnUpgradeBought() {
    // A purchase during the fill kills the sequence and the pending GradeUp with it. _currentGrade
    // is still the old one, so the grades differ again and a new sequence brings GradeUp.
    _fill.Kill();
    if (DataManager::instance->SetUpgradeGrade() == _currentGrade) {
        _fill = gaugeBar->Slide(gaugeBar->value(), Percent(), 0.2).SetEase(Ease::outBack);
    } else {
        _fill = tween::Sequence(*this)
                    .Append(gaugeBar->Slide(gaugeBar->value(), 1, 0.15))
                    .Append(gaugeBar->Slide(1, 0, 0.1))
                    .OnComplete([this] { GradeUp(); });
    }
    tween::Tint(*gaugeBar->fill, theme::kIncome, 0.2).From(kBlink).SetEase(Ease::inCubic);
    ShowCount();
}

void UpgradeGrade::GradeUp() {
    TakeGrade();
    _fill = gaugeBar->Slide(0, Percent(), 0.2).SetEase(Ease::outBack);
    tween::Sequence(*this)
        .Append(tween::Scale(*iconT, 0.8f, 0.1).StartAt(1))
        .Append(tween::Scale(*iconT, 1.2f, 0.4).SetEase(Ease::inOutCubic))
        .Append(tween::Scale(*iconT, 1, 0.2).SetEase(Ease::inOutCubic));
    Node& title = gradeName->node();
    tween::MoveY(title, _lvPosY, 0.7).From(_lvPosY - kTitleDrop).SetEase(Ease::inOutBack, 1);
    tween::ScaleY(title, 1, 0.7).From(1.3f).SetEase(Ease::inOutBack);
    particle->Play();
}

void UpgradeGrade::TakeGrade() {
    _currentGrade = DataManager::instance->grade;
    _next = DataManager::instance->GetNextGrade();
    gradeAmount->SetText(ToText(_currentGrade));
    ShowCount();
}

void UpgradeGrade::ShowCount() {
    gaugeBar->text->SetText(fmt::format("{}/{}", DataManager::instance->temp_upgradeCount, _next));
}

float UpgradeGrade::Percent() const {
    const int span = BaseData::Get("Grade");
    // The current grade began at _next - span. With a span of 10, _next at 30 and a count of 24,
    // the result is (24 - 20) / 10 = 0.4. The span must not be 0.
    return static_cast<float>(DataManager::instance->temp_upgradeCount - (_next - span)) / span;
}

}  // namespace tavern
