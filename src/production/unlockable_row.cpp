/*
 * Draws the locked and unlocked states of a row and celebrates the milestones it climbs past.
 * Counter refreshes the picture, name and gauge, and GaugeDraw compares the milestone reached with
 * the one stored at the last drawing to decide whether to celebrate. isFirstAwake keeps the first
 * drawing after the row was disabled silent.
 */
#include "production/unlockable_row.h"

#include <cmath>

#include "engine/render/particle_system.h"
#include "production/opening_banner.h"
#include "production/row_list.h"
#include "production/upgrade_effect.h"
#include "rewards/store_achieve.h"
#include "state/data_manager.h"

namespace tavern {
namespace {

constexpr std::pair<std::string_view, const char*> kOpeningAchievements[] = {
    {"E003", "achieve46"}, {"E005", "achieve47"}, {"E010", "achieve48"}, {"E014", "achieve49"},
    {"E017", "achieve50"}, {"G002", "achieve51"}, {"G007", "achieve52"}, {"G012", "achieve53"},
    {"G015", "achieve54"}, {"G018", "achieve55"}};

}  // namespace

void UnlockableRow::OpenEvent(bool isSkipOn) {
    if (IsSimple()) return;
    if (!_openEvent) _openEvent = &MakeBanner();
    _openEvent->StartEvent(isSkipOn);
    list.BringIntoView(node());
}

void UnlockableRow::Unlock() {
    list.NextBuildOpen();
    for (const auto& [row, achievement] : kOpeningAchievements) {
        if (row == dataName) StoreAchieve::Unlock(achievement);
    }
}

void UnlockableRow::OnAffordable(bool isAffordable) {
    const bool isMarked = isAffordable && nowLv == 0;
    // NotiCheck is told only when the mark changes, not at each refresh.
    if (notiIcon->activeSelf() == isMarked) return;
    notiIcon->SetActive(isMarked);
    DataManager::instance->NotiCheck(list.type, isMarked, dataName);
}

void UnlockableRow::Counter() {
    thm->SetActive(nowLv > 0);
    thmQuestion->SetActive(nowLv == 0);
    if (nameText) nameText->SetText(nowLv > 0 ? Name() : "????");
    GaugeDraw();
    // Cleared after GaugeDraw, which still has to see it.
    isFirstAwake = false;
}

void UnlockableRow::GaugeDraw() {
    const Milestones now = Progress();
    // The grade is stored on a silent drawing too, so milestones reached earlier are not
    // celebrated later. Going from 3 to 5 gives one celebration for 2.
    const int passed = now.reached - std::exchange(_gaugeGrade, now.reached);
    if (isFirstAwake) {
        if (baseGauge) baseGauge->SetValue(now.progress);
        return;
    }
    if (baseGauge) baseGauge->Advance(now.progress, passed > 0);
    if (passed > 0) CelebrateMilestones(passed);
}

void UnlockableRow::CelebrateMilestones(int count) {
    // This has to be set before ShowUpgradeEffect, which reads it. A factor of 2 over 3 milestones
    // gives 8.
    DataManager::instance->IncreaseCount = std::pow(MilestoneFactor(), count);
    bonusParticle->Play();
    ShowUpgradeEffect(node());
    widgets::PlayUi("Progress");
}

void UnlockableRow::PopPicture() {
    _thmOnAnim.Kill();
    _thmOnAnim = tween::Sequence(*thm)
                     .Append(tween::Scale(*thm, 1.25f, 0.13).From(1).SetEase(Ease::outQuint))
                     .Append(tween::Scale(*thm, 1, 0.53).SetEase(Ease::outBounce));
}

}  // namespace tavern
