/*
 * Keeps one side's level, experience gauge, reward and gift button in step with the game state.
 * `_lv` is the level on screen and may lag behind the real one. StartExpAnim fills the gauge from
 * where it stands; EndExpAnim then compares the two levels and, if the real one is higher, plays
 * the banner, catches up and fills again. Whether a reward is earned depends on the real level,
 * not on `_lv`.
 */
#include "cards/gatcha_section.h"

#include <fmt/format.h>

#include "cards/card_look.h"
#include "flow/game_manager.h"
#include "flow/popup_host.h"
#include "rewards/get_reward_popup.h"
#include "state/data_manager.h"
#include "state/gold_string_changer.h"
#include "tables/content_tables.h"
#include "widgets/readouts.h"

namespace tavern {

using widgets::PlayUi;

void GatchaSection::Awake() {
    SetLv();
    ShowExp(ViewExp());
}

// Polls once a second and has no end of its own. SetTimer restarts it, so a change to the gift
// need not wait for the next tick.
Routine GatchaSection::FollowGift() {
    for (;;) {
        const bool isCooling = side.GiftTimer() > 0;
        gift->amount->SetText(isCooling ? GoldStringChanger::GetTimeStringColon(side.GiftTimer())
                                        : fmt::format("({}/3)", side.GiftCount()));
        gift->icon->sprite = isCooling ? "ui/clock" : "ui/gift";
        gift->SetAvailable(!isCooling && side.GiftCount() > 0);
        adNoti->SetActive(side.IsGiftReady());
        co_await Seconds(1);
    }
}

void GatchaSection::SetLv() {
    _lv = side.CollectLv();
    levelText->SetText(InReadingOrder({Tr("Gatcha_Level"), " ", widgets::TwoToneLevelText(_lv)}));
    SetReward();
}

bool GatchaSection::IsTopLevel() const {
    return _lv >= GatchaPercentData::CountEntities();
}

// What the earlier levels took is subtracted from the total: with 130 in all and 100 used up
// before this level, 30 is left. While `_lv` lags, the result can exceed ViewNext.
int GatchaSection::ViewExp() const {
    return side.CollectExp() - DataManager::GetCollectLvExp(_lv - 1);
}

int GatchaSection::ViewNext() const {
    return GatchaPercentData::GetEntity(_lv - 1)->MaxEXP;
}

void GatchaSection::ShowExp(int exp) {
    slider->SetValue(IsTopLevel() ? 1 : static_cast<float>(exp) / ViewNext());
    slider->text->SetText(IsTopLevel() ? Tr("Ingame_Max") : ProgressText(exp, ViewNext()));
}

void GatchaSection::StartExpAnim() {
    constexpr double kFlashSeconds = 0.15;
    if (IsTopLevel()) return;
    const float from = slider->value();
    // Clamped because the cards may overshoot the shown level: 50 of 40 fills the gauge to 1, and
    // EndExpAnim deals with the rest.
    const float to = Clamp01(static_cast<float>(ViewExp()) / ViewNext());
    const float distance = std::abs(to - from);
    const double seconds = distance > 0.5f ? 1 : distance > 0.25f ? 0.75 : 0.5;

    tween::Kill(*slider->fill);
    tween::Tint(*slider->fill, theme::kRose, seconds - kFlashSeconds)
        .From(theme::kWhite)
        .SetDelay(kFlashSeconds)
        .SetEase(Ease::inCubic);
    _expAnim.Kill();
    _expAnim = tween::Value(*this, from, to, seconds, [this](float share) {
                   // ShowExp rounds down to whole cards, which would move the gauge in jumps, so
                   // the raw share is set after it. At 0.33 of 40 the text says 13, and the gauge
                   // goes from 0.325 to 0.33.
                   ShowExp(static_cast<int>(ViewNext() * share));
                   slider->SetValue(share);
               }).OnComplete([this] { EndExpAnim(); });
}

void GatchaSection::EndExpAnim() {
    if (side.CollectLv() <= _lv) return ShowExp(ViewExp());
    // Must come before SetLv, since the banner takes the old level from `_lv`. SetLv then goes
    // straight to the real level, so a gain of several levels plays one banner.
    StartGradeUp();
    SetLv();
    ShowExp(0);
    StartExpAnim();
}

void GatchaSection::StartGradeUp() {
    constexpr float kOffScreen = 700;
    constexpr Vec2 kShut{kGradeUpSize.x, 0};
    gradeBefore->SetText(widgets::TwoToneLevelText(_lv));
    gradeAfter->SetText(std::to_string(side.CollectLv()));

    gradeUp->SetActive(true);
    _banner.Kill();
    _banner = tween::Sequence(*this)
                  .Append(tween::MoveX(*gradeUpObj, -20, 0.4).From(-kOffScreen))
                  .Join(tween::Resize(*gradeUpBg, kGradeUpSize, 0.2).From(kShut).SetEase(Ease::outCubic))
                  .Append(tween::MoveX(*gradeUpObj, 10, 0.9).SetEase(Ease::linear))
                  .Append(tween::MoveX(*gradeUpObj, kOffScreen, 0.4).SetEase(Ease::inQuad))
                  .Join(tween::Resize(*gradeUpBg, kShut, 0.2).SetDelay(0.2).SetEase(Ease::inCubic))
                  .OnComplete([this] { gradeUp->SetActive(false); });
}

int GatchaSection::RewardIndex() const {
    const std::vector<bool>& taken = DataManager::instance->CollectRewards(side.isBuild);
    return static_cast<int>(std::find(taken.begin(), taken.end(), false) - taken.begin());
}

// Reward 0 belongs to level 2: at level 3, indexes 0 and 1 are earned and 2 is not.
bool GatchaSection::IsRewardEarned() const {
    return RewardIndex() < side.CollectLv() - 1;
}

void GatchaSection::SetReward() {
    const int index = RewardIndex();
    const bool isAnyLeft = index < GatchaPercentData::CountEntities() - 1;
    rewardObj->SetActive(isAnyLeft);
    notification->SetActive(IsRewardEarned());
    if (isAnyLeft)
        reward->SetText(
            InReadingOrder({"+", std::to_string(GatchaPercentData::GetEntity(index)->RewardCash)}));
}

void GatchaSection::GetRewardCash() {
    GameManager& hub = *GameManager::instance;
    PlayUi("Btn");
    if (!IsRewardEarned()) return hub.Noti(Tr("Noti_NoGatchaReward"));

    // Kept before the flag is set, because RewardIndex moves on to the next reward afterwards.
    const int index = RewardIndex();
    DataManager::instance->CollectRewards(side.isBuild)[index] = true;
    hub.popupName = "Cash";
    hub.popupAmount = GatchaPercentData::GetEntity(index)->RewardCash;
    hub.getRewardPopup->OpenReward("GatchaCollectCash");
    SetReward();
}

void GatchaSection::CallPercent() {
    PopupHandler::instance->dataName = side.Name();
    PlayUi("Btn");
    PopupHandler::instance->OpenPopup("GatchaPercent");
}

}  // namespace tavern
