/*
 * Runs the achievement page: it shows the progress towards the next level reward, pays that reward
 * and keeps the rows sorted. The rows are built once and then only updated and moved. Renewal
 * redraws the level card and sorts the rows when the page opens, when a tier is claimed and when
 * the reward is taken. Between those moments KeepRowsFresh updates the visible rows without
 * changing their order.
 */
#include "rewards/achieve_popup.h"

#include <algorithm>

#include "engine/ui/scroll_view.h"
#include "flow/game_manager.h"
#include "flow/popup_host.h"
#include "rewards/achieve_list.h"
#include "rewards/achieve_manager.h"
#include "rewards/achievement_layouts.h"
#include "rewards/get_reward_popup.h"
#include "state/data_manager.h"
#include "tables/economy_tables.h"
#include "widgets/phrases.h"

namespace tavern {
namespace {

constexpr double kRefreshSeconds = 0.1;
constexpr double kSlideSeconds = 0.25;

}  // namespace

// A row's place in _list is its counter's number. The number of rows is fixed, so the scroll
// length is set just once.
void AchievePopup::Awake() {
    for (int counter = 0; counter < kAchieveCount; ++counter) {
        _list.push_back(&BuildAchieveRow(scroll->content(), static_cast<Achieve>(counter)));
    }
    scroll->SetLength(kRowPitch * kAchieveCount);
    btnReward->amount->SetText(GainText(FormatN0(BaseData::Get("AchieveReward"))));
}

// Opening the page takes the level reward out of AchieveNotiCount, as the page shows it with its
// own dot. The first Renewal is not animated, so the rows stand in order at once.
void AchievePopup::OnEnable() {
    AchieveManager::achieveRenewal.Subscribe(WhileEnabled(), [this] { Renewal(true); });
    AchieveManager::SetPageOpen(true);
    Renewal(false);
    scroll->SetOffset(0);
    StartRoutine(KeepRowsFresh());
}

void AchievePopup::OnDisable() {
    AchieveManager::SetPageOpen(false);
}

// Waits before its first round, since Renewal has just set the rows. Rows out of view are skipped
// and are brought up to date by the next ListSort.
Routine AchievePopup::KeepRowsFresh() {
    for (;;) {
        co_await Seconds(kRefreshSeconds);
        for (AchieveList* row : _list) {
            if (scroll->IsInView(row->node())) row->Set();
        }
    }
}

void AchievePopup::Renewal(bool isAnimated) {
    const DataManager& data = *DataManager::instance;
    const int claimed = AchieveManager::ClaimedCount();
    const int max = data.achieveLv * data.achieveHurdles;
    // Shows the part of the current level that is done. At level 3 with 5 claims to a level, 12
    // claims give max 15 and 1 - 3/5 = 0.4, while the text reads 12 / 15. The clamp holds the bar
    // full at 17 claims, where the sum gives 1.4.
    const float percent = Clamp01(1 - static_cast<float>(max - claimed) / data.achieveHurdles);
    levelText->SetText(ToText(data.achieveLv));
    progressBar->text->SetText(Format("{0} / {1}", claimed, max));
    btnReward->SetAvailable(AchieveManager::IsLevelRewardDue());
    notiIcon->SetActive(AchieveManager::IsLevelRewardDue());

    // A slide still running from an earlier claim would otherwise go on overwriting the new value.
    tween::Kill(*progressBar);
    if (isAnimated) {
        progressBar->Slide(progressBar->value(), percent, 0.3).SetEase(Ease::outBack);
        tween::Tint(*progressBar->fill, kBarColor, 0.35).From(theme::kWhite).SetEase(Ease::inQuad);
    } else {
        progressBar->SetValue(percent);
    }
    ListSort(isAnimated);
}

// Sorts a copy, so _list keeps the order of the counters. The sort is stable, so rows with equal
// percent stay in that order and do not swap places between two calls.
void AchievePopup::ListSort(bool isAnimated) {
    for (AchieveList* row : _list) row->Set();
    std::vector<AchieveList*> sorted = _list;
    std::ranges::stable_sort(sorted, std::greater(), &AchieveList::percent);

    // The first row stands half a pitch down and the next ones a whole pitch apart, at 0.5, 1.5
    // and 2.5 pitches.
    float y = kRowPitch / 2;
    for (AchieveList* row : sorted) {
        Node& node = row->node();
        tween::Kill(node);
        if (isAnimated) {
            tween::MoveY(node, y, kSlideSeconds).SetEase(Ease::inOutCubic);
        } else {
            node.position.y = y;
        }
        y += kRowPitch;
    }
}

// A press before the reward is due gives just a notice. The level rises before Renewal, so the
// button is judged against the next level and stays available if enough claims for that one are
// there too.
void AchievePopup::OnTouch() {
    GameManager& hub = *GameManager::instance;
    if (!AchieveManager::IsLevelRewardDue()) return hub.Noti(Tr("Noti_AchieveProgress"));
    ++DataManager::instance->achieveLv;
    hub.getRewardPopup->OpenReward("Cash", BaseData::Get("AchieveReward"), "Achieve");
    widgets::PlayUi("Btn");
    Renewal(true);
}

void AchievePopup::CallAllPopup() {
    PopupHandler::instance->OpenObjPopup(true);
    widgets::PlayUi("Btn");
}

}  // namespace tavern
