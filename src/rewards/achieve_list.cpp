/*
 * Shows one counter's progress towards its next achievement tier and lets the player claim it. Set
 * is the refresh: it calls FindTier when the row has no tier or its tier has been claimed, then
 * redraws gauge, title and button. OnTouch claims but does not redraw, so the row moves on at the
 * next Set.
 */
#include "rewards/achieve_list.h"

#include <algorithm>

#include "engine/render/particle_system.h"
#include "flow/game_manager.h"
#include "rewards/achieve_manager.h"
#include "rewards/achieve_texts.h"
#include "state/data_manager.h"

namespace tavern {
namespace {

AchieveState StateOf(const AchieveData& tier) {
    return DataManager::instance->achieveList.Get(tier.name);
}

}  // namespace

void AchieveList::FindTier() {
    const auto ladder = AchieveManager::Ladder(index);
    const auto found = std::ranges::find_if(
        ladder, [](const AchieveData* tier) { return StateOf(*tier) != AchieveState::claimed; });
    _isFinalDone = found == ladder.end();
    // With every tier claimed there is none to point at, so the last one stays on show. The ladder
    // must not be empty.
    _data = _isFinalDone ? ladder.back() : *found;
    _before = found == ladder.begin() ? 0 : found[-1]->Value;

    icon.Show(*_data);
    contextText->SetText(AchieveGoalText(*_data, AchieveValueText(index, _data->Value)));
    btn->caption->SetText(Tr(_isFinalDone ? "Btn_Complete" : "Btn_Confirm"));
}

void AchieveList::Set() {
    if (!_data || (!_isFinalDone && StateOf(*_data) == AchieveState::claimed)) FindTier();

    const BigAmount now = AchieveManager::GetNowData(index);
    const double span = _data->Value - _before;
    // The gauge covers the stretch from the tier below to this one: with 100 below, a target of
    // 300 and 150 now, it shows 50 / 200 = 0.25. The tests before the division catch a finished
    // ladder, where `_before` equals the target and the span is 0.
    const double share = _isFinalDone || span <= 0 ? 1 : (now.ToDouble() - _before) / span;
    progressBar->SetValue(static_cast<float>(std::clamp(share, 0.0, 1.0)));
    progressBar->text->SetText(AchieveValueText(index, now) + " / " + AchieveValueText(index, _data->Value));

    const AchieveState state = StateOf(*_data);
    const bool isKnown = state != AchieveState::notReached;
    const bool isClaimable = state == AchieveState::reached;
    titleText->SetText(isKnown ? Tr(_data->name) : kUnknownAchieveName);
    coverImage->SetActive(!isKnown);
    progressBar->fill->color = _isFinalDone ? theme::kJade : isClaimable ? theme::kRose : theme::kIncome;
    btn->SetAvailable(isClaimable);
    notiIcon->SetActive(isClaimable);
}

void AchieveList::OnTouch() {
    if (_isFinalDone) return GameManager::instance->Noti(Tr("Noti_AchieveComplete"));
    if (!AchieveManager::Claim(*_data)) return GameManager::instance->Noti(Tr("Noti_Achieve"));
    widgets::PlayUi("AchieveBtn");
    sparkles->Play();
    tween::Scale(*icon.bgImage->node().parent(), 1, 0.35).From(1.3f).SetEase(Ease::outBack);
}

}  // namespace tavern
