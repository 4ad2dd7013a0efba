/*
 * Runs the growth pass: works out which milestones are reached, pays each gift once and shows the
 * result in rows, dots and page buttons. A milestone's day is measured against the best stage, and
 * growOpen holds a claimed flag per track under that day. Both live in DataManager and are read
 * afresh, so no copy can go stale. GrowPackage lays one page of the table over a pool of rows, and
 * each row then handles its own taps. SetList comes before CheckPage, because the scroll target is
 * clamped to the length that SetList gives the list.
 */
#include "services/grow_package.h"

#include <span>

#include "engine/ui/scroll_view.h"
#include "flow/game_manager.h"
#include "platform/platform.h"
#include "rewards/get_reward_popup.h"
#include "state/data_manager.h"
#include "tables/content_tables.h"
#include "widgets/phrases.h"

namespace tavern {
namespace {

using namespace widgets;
using Milestones = std::span<const GrowPurchaseData>;

// From here on a day's number has the medal to itself.
constexpr int kFirstBareDay = 100;
// Indexed by track, in the same order as the amounts in AmountOf.
constexpr const char* kSources[GrowList::kTrackCount] = {"Grow_Free", "Grow_Normal", "Grow_Premium"};

struct PageLook {
    const char* title;
    const char* context;
    const char* banner;
    Color titleColor;
    Color top;
    Color bottom;
};

constexpr PageLook kNormalLook = {"Grow_Title",  "Grow_Context",       "pass/normal",
                                  theme::kCream, Color::Hex(0x24595f), Color::Hex(0x2f7a68)};
constexpr PageLook kAdvancedLook = {"Grow2_Title",   "Grow2_Context",      "pass/premium",
                                    theme::kLantern, Color::Hex(0x4a2675), Color::Hex(0x7d3a72)};

// The loader has checked that the normal rows come first.
Milestones PageOf(bool isNormal) {
    const Milestones all = GrowPurchaseData::All();
    // The count doubles as the place to split: with 15 normal rows out of 40, the pages are rows 0
    // to 14 and 15 to 39. The spans view the table itself, which is why a row can keep a pointer
    // to its milestone.
    const auto normal = static_cast<size_t>(std::ranges::count_if(all, &GrowPurchaseData::IsNormal));
    return isNormal ? all.first(normal) : all.subspan(normal);
}

// The track must be 0, 1 or 2; it is not checked.
int AmountOf(const GrowPurchaseData& milestone, int track) {
    return std::array{milestone.Free, milestone.Normal, milestone.Premium}[track];
}

// Returns a reference, so the exchange in OnTouch writes straight into DataManager's flags.
auto& Claims(const GrowPurchaseData& milestone) {
    return DataManager::instance->growOpen[milestone.Day];
}

bool IsReached(const GrowPurchaseData& milestone) {
    return DataManager::instance->ach_bestStageNum >= milestone.Day;
}

// One unclaimed track out of three is enough.
bool IsExistReward(const GrowPurchaseData& milestone) {
    return IsReached(milestone) && std::ranges::count(Claims(milestone), false) > 0;
}

bool HasReward(bool isNormal) {
    return std::ranges::any_of(PageOf(isNormal), IsExistReward);
}

// Strictly past the limit: a best stage of 1500 keeps the page shut and 1501 opens it.
bool IsAdvanceOn() {
    return DataManager::instance->ach_bestStageNum > GrowPackage::kLastNormalStage;
}

// Counts the reached rows, which equals the distance down the ladder as long as the days ascend.
// Three reached rows give 3 * 112 = 336.
float ReachedLength(bool isNormal) {
    return static_cast<float>(std::ranges::count_if(PageOf(isNormal), IsReached)) * GrowList::kPitch;
}

}  // namespace

// Has to run before OnTouch or ChangeBtn, which both follow the pointer set here.
void GrowList::SetData(const GrowPurchaseData& milestone) {
    _milestone = &milestone;
    node().name = milestone.name;
    dayText->SetText(milestone.Day < kFirstBareDay ? DayText(milestone.Day) : ToText(milestone.Day));
    for (int index = 0; index < kTrackCount; ++index)
        tracks[index].amount->SetText(GainText(ToText(AmountOf(milestone, index))));
    ChangeBtn();
}

void GrowList::ChangeBtn() const {
    const bool isReached = IsReached(*_milestone);
    medal->color = isReached ? theme::kAmber : theme::kRow;
    for (int index = 0; index < kTrackCount; ++index) {
        const Track& track = tracks[index];
        const bool isClaimed = Claims(*_milestone)[index];
        // Claimed outranks reached, and an unreached gift looks plain. The button still takes taps
        // in all three states, and OnTouch answers with the matching notice.
        track.button->SetTone(isClaimed ? Tone::unavailable : isReached ? Tone::buy : Tone::plain);
        track.button->icon->grey = isClaimed;
        track.tick->SetActive(isClaimed);
        track.noti->SetActive(isReached && !isClaimed);
    }
}

void GrowList::OnTouch(int index) {
    GameManager& hub = *GameManager::instance;
    PlayUi("Btn");
    if (!IsReached(*_milestone)) return hub.Noti(Tr("Grow_Noti_DAY"));
    // The flag is set in the same step that tests it, before the reward opens, so a second tap
    // finds it true and pays nothing.
    if (std::exchange(Claims(*_milestone)[index], true)) return hub.Noti(Tr("Grow_Noti_Already"));
    ChangeBtn();
    hub.getRewardPopup->OpenReward("Cash", AmountOf(*_milestone, index), kSources[index]);
}

void GrowPackage::Awake() {
    // The pool fits the longer page, so turning pages never builds rows; SetList hides those left
    // over.
    const size_t slots = std::max(PageOf(true).size(), PageOf(false).size());
    while (_growList.size() < slots)
        _growList.push_back(&BuildGrowList(list->content(), static_cast<int>(_growList.size())));
}

void GrowPackage::OnEnable() {
    // At best stage 1200 this is the normal page. At 1800 it is still the normal one while a gift
    // waits there, and otherwise the advanced one.
    _isNormalPage = !IsAdvanceOn() || HasReward(true);
    _slide = tween::MoveY(*window, 0, 0.25).From(1500).SetEase(Ease::outCubic);
    SetList();
    CheckPage(true);
}

void GrowPackage::OnDisable() {
    _slide.Kill();
    _scroll.Kill();
    GameManager::instance->SetGrowPurchaseNoti();
}

void GrowPackage::SetList() {
    const Milestones milestones = PageOf(_isNormalPage);
    for (size_t slot = 0; slot < _growList.size(); ++slot) {
        _growList[slot]->node().SetActive(slot < milestones.size());
        if (slot < milestones.size()) _growList[slot]->SetData(milestones[slot]);
    }
    const float length = static_cast<float>(milestones.size()) * GrowList::kPitch;
    const float reached = ReachedLength(_isNormalPage);
    list->SetLength(length);
    // The two meet at the last reached row: with 20 milestones and 8 reached, the progress covers
    // 0 to 896 and the cover the remaining 1344.
    progress->Top(0, reached);
    cover->Top(reached, length - reached);
}

void GrowPackage::CheckPage(bool isPlayAnim) {
    constexpr float kRunUp = 400;
    // Comes before the network test, so the title and page buttons are right even when the list is
    // not scrolled.
    Dress();
    noWifiObj->SetActive(!Platform::Current().device.IsNetworkReachable());
    if (noWifiObj->activeSelf()) return;

    const float target = GetScrollPos();
    // A glide still running would go on moving the content after the offset is set.
    _scroll.Kill();
    if (!isPlayAnim) return list->SetOffset(target);
    // The content's y is the negative offset: for a target of 336 it glides from 400 - 336 = 64 up
    // to -336.
    Node& content = list->content();
    // At the top it is held for a moment, and the list's own spring does the rest.
    _scroll = target > 0 ? tween::MoveY(content, -target, 1).From(kRunUp - target).SetEase(Ease::outCubic)
                         : tween::MoveY(content, kRunUp, 0.1).From(kRunUp);
}

void GrowPackage::Dress() const {
    const PageLook& look = _isNormalPage ? kNormalLook : kAdvancedLook;
    titleText->SetText(Tr(look.title));
    titleText->color = look.titleColor;
    contextText->SetText(Tr(look.context));
    banner->sprite = look.banner;
    ground->color = look.top;
    ground->bottomColor = look.bottom;

    beforeBtn->node().SetActive(!_isNormalPage);
    nextBtn->node().SetActive(_isNormalPage);
    nextBtn->SetAvailable(IsAdvanceOn());
    nextLock->SetActive(!IsAdvanceOn());
    // Each dot sits on the button that leads to its page, so it only shows from the other page.
    beforeNoti->SetActive(HasReward(true));
    nextNoti->SetActive(HasReward(false));
}

// The first gift that waits stands second from the top; without one, the next milestone is in view.
float GrowPackage::GetScrollPos() const {
    const Milestones milestones = PageOf(_isNormalPage);
    const auto waiting = std::ranges::find_if(milestones, IsExistReward);
    // A gift waiting in row 5 gives (5 - 1) * 112 = 448, and one in row 0 gives -112, which the
    // clamp lifts to 0. With none waiting and 8 rows reached, 896 - 224 = 672 leaves two reached
    // rows above the next milestone.
    const float target = waiting != milestones.end()
                             ? static_cast<float>(waiting - milestones.begin() - 1) * GrowList::kPitch
                             : ReachedLength(_isNormalPage) - 2 * GrowList::kPitch;
    return std::clamp(target, 0.0f, list->MaxOffset());
}

void GrowPackage::ChangePage(bool isAdvanced) {
    PlayUi("Btn");
    // The locked button can still be tapped, so the lock is enforced here, before the page
    // changes.
    if (isAdvanced && !IsAdvanceOn()) return GameManager::instance->Noti(Tr("Noti_CardLock"));
    _isNormalPage = !isAdvanced;
    SetList();
    CheckPage(false);
    ShakeAnim(_isNormalPage);
}

void GrowPackage::ShakeAnim(bool left) {
    // Puts everything back where it rests.
    _shake.Complete();
    _shake = tween::Sequence(*this);
    const std::pair<Node*, float> pushes[] = {
        {&list->content(), 120}, {scrollBar, 10}, {&banner->node(), 30}, {&titleText->node(), 30}};
    for (const auto& [moved, push] : pushes) {
        // Read only after the last shake was completed; an x taken halfway would become the new
        // rest, and the pieces would drift with quick page turns. Only x is moved here, which
        // leaves the scroll's y alone.
        const float rest = moved->position.x;
        _shake.Insert(
            0, tween::MoveX(*moved, rest, 0.3).From(rest + (left ? push : -push)).SetEase(Ease::outBack));
    }
}

}  // namespace tavern
