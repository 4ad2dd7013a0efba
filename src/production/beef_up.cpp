/*
 * Runs the enhancement page: it makes the cards of both sets, keeps the page fitted to the panel
 * and counts the header's bonuses towards their new values. Awake sorts the table's rows into the
 * two sets and subscribes to the events. OnEnable then fits, scrolls and settles the page afresh.
 * From there beefUpEvent starts TextAnim, which moves from the factor last settled to the one now
 * in DataManager.
 */
#include "production/beef_up.h"

#include "engine/ui/scroll_view.h"
#include "flow/main_screen.h"
#include "production/beef_up_list.h"
#include "production/bonus_percent.h"
#include "state/data_manager.h"
#include "state/gold_string_changer.h"
#include "tables/economy_tables.h"

namespace tavern {
namespace {

constexpr Vec2 kCardSize{BeefUp::kCardPitch - BeefUp::kCardGap, 418};
constexpr float kLargestCardZoom = 1.45f;
constexpr float kSlideDistance = 300;
// How far from the left edge the furthest card in reach comes to stand.
constexpr float kLeadIn = 220;
constexpr int kCountSteps = 8;
constexpr double kCountStepSeconds = 0.03;

void AddCard(BeefUp::Set& set, const BeefUpData& row) {
    // Card 2 starts at 15 + 2 * 185 = 385 and is 170 wide, so it ends at 555; the length of 570
    // leaves a gap after it.
    const float left = BeefUp::kCardGap + set.cards.size() * BeefUp::kCardPitch;
    Node& slot = set.scroll->content().AddChild("Slot").Pin(anchor::left, {left, 0}, kCardSize);
    Node& card = slot.AddChild(row.name).Fill().Hidden();
    set.cards.push_back(&BuildBeefUpCard(card, row));
    set.scroll->Cull(slot, card);
    set.scroll->SetLength(left + BeefUp::kCardPitch);
}

// The cards grow into the room that a tall screen or the raised panel leaves them.
void FitCards(Node& row) {
    const float room = row.parent()->Size().y - 2 * BeefUp::kCardGap;
    // Too little room leaves the cards at their own size; they are not shrunk.
    const float zoom = std::clamp(room / kCardSize.y, 1.0f, kLargestCardZoom);
    row.scale = {zoom, zoom};
    // The scaled row must still cover just its parent: at zoom 1.25 it spans 0.8 of it, and 0.8 *
    // 1.25 = 1.
    row.anchorMax = Vec2{1, 1} / zoom;
}

void ScrollToFurthest(const BeefUp::Set& set) {
    int place = 0;
    // The last card in reach wins, and a finished one passes the place on to its successor. Card 0
    // needs no test, since places 0 and 1 both give an offset below zero, which is clamped. Place
    // 3 gives 555 - 220 = 335.
    for (int i = 1; i < std::ssize(set.cards); ++i) {
        if (set.cards[i]->IsInReach()) place = i + (set.cards[i]->GetState() == BeefUpList::State::done);
    }
    set.scroll->SetOffset(std::clamp(place * BeefUp::kCardPitch - kLeadIn, 0.0f, set.scroll->MaxOffset()));
}

void ShowBonus(const BeefUp::Set& set, double factor) {
    const BigAmount percent = BonusPercent(factor);
    set.amount->SetText(InReadingOrder({"+", " ", GoldStringChanger::GetGoldString(percent), "%"}));
}

void Settle(BeefUp::Set& set, double factor) {
    set.shownFactor = factor;
    ShowBonus(set, factor);
}

}  // namespace

void BeefUp::Awake() {
    for (const BeefUpData& row : BeefUpData::All()) AddCard(row.isBuild ? build : gold, row);
    DataManager::goldChangeEvent.Subscribe(*this, [this] { SetIcon(); });
    DataManager::beefUpEvent.Subscribe(*this, [this] { StartRoutine(TextAnim()); });
    SetIcon();
}

void BeefUp::OnEnable() {
    const DataManager& data = *DataManager::instance;
    // Fits the page and its rows before the scroll offsets are worked out below.
    LateUpdate();
    tween::Kill(*sheet);
    tween::MoveY(*sheet, 0, 0.3).From(kSlideDistance).SetEase(Ease::outCirc);
    SelectTab(false);
    ScrollToFurthest(gold);
    ScrollToFurthest(build);
    gradeAmount->SetText(ToText(data.grade));
    // Mind the names: the gold set shows buildUpgradeMulty and the build set guardianUpgradeMulty,
    // just as BeefUpList::Buy renews them.
    Settle(gold, data.buildUpgradeMulty);
    Settle(build, data.guardianUpgradeMulty);
}

// The panel can be raised while the page is open.
void BeefUp::LateUpdate() {
    node().anchorMin = panel->anchorMin;
    node().size = panel->size - Vec2{0, kTopBarHeight};
    node().position = panel->position + Vec2{0, kTopBarHeight / 2};
    FitCards(gold.scroll->node());
    FitCards(build.scroll->node());
}

void BeefUp::SelectTab(bool isBuild) {
    for (Set* set : {&gold, &build}) {
        // True for the build set if isBuild, and for the gold set if not.
        const bool isSelected = (set == &build) == isBuild;
        set->tab->SetTone(isSelected ? widgets::Tone::selected : widgets::Tone::unavailable);
        set->tab->icon->color.a = isSelected ? 1 : 0.5f;
        set->scroll->node().SetActive(isSelected);
    }
    widgets::PlayUi("Btn");
}

void BeefUp::SetIcon() {
    for (Image* icon : goldIcons) icon->sprite = DataManager::instance->currentGold();
}

Routine BeefUp::TextAnim() {
    const DataManager& data = *DataManager::instance;
    for (int i = 0; i <= kCountSteps; ++i) {
        // Steps 0 to 8 take the share from 0 to 1. From a factor of 1 to 1.4, step 4 shows 1.2,
        // that is 20%. The target is read again at each step, while shownFactor keeps the start
        // until Settle.
        const double share = static_cast<double>(i) / kCountSteps;
        ShowBonus(gold, std::lerp(gold.shownFactor, data.buildUpgradeMulty, share));
        ShowBonus(build, std::lerp(build.shownFactor, data.guardianUpgradeMulty, share));
        co_await Seconds(kCountStepSeconds);
    }
    Settle(gold, data.buildUpgradeMulty);
    Settle(build, data.guardianUpgradeMulty);
}

}  // namespace tavern
