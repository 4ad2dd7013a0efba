/*
 * Works out the player's current goal from the game state, shows it on a card with a gauge and
 * points the finger at what to press. While the phase is measuring, Update refreshes the hint and
 * the gauge. A met goal fills the gauge, and the ends of the animations then lead through OffGuide
 * and OnGoalMet to waitingForStory, from where SetGrade picks the next goal. Goals are compared
 * with < and >, so the order of the enum must stay the order of play.
 */
#include "flow/tuto_guide.h"

#include "flow/game_manager.h"
#include "flow/tuto_finger.h"
#include "flow/ui_btn.h"
#include "production/buy_row.h"
#include "production/product2.h"
#include "production/row_list.h"
#include "production/upgrade_manager.h"
#include "services/sdk_manager.h"
#include "state/data_manager.h"
#include "state/gold_string_changer.h"
#include "state/upgrade_rules.h"
#include "tables/economy_tables.h"
#include "tables/sound_manager.h"

namespace tavern {
namespace {

using Goal = TutoGuide::Goal;

constexpr double kFirstHotteok = 100;
// A tapping hint ends after this many taps.
constexpr int kTapsToLearn = 5;
constexpr float kRise = 530;
constexpr float kShortDelay = 0.8f;
constexpr float kLongDelay = 1.5f;

int Level(std::string_view facility) {
    return DataManager::instance->Lv(DataType::build, facility);
}

// Buying the facility and opening the stages are yes-or-no steps, so their target is 1.
double TargetOf(Goal goal) {
    switch (goal) {
        case Goal::makeHotteok: return kFirstHotteok;
        case Goal::saveUp: return BuildData::GetEntity(kFirstFacility)->Buy;
        case Goal::raiseFacility: return UpgradeData::GetEntity(kFreeUpgrade)->T_Value;
        default: return 1;
    }
}

BigAmount CountOf(Goal goal) {
    const DataManager& data = *DataManager::instance;
    switch (goal) {
        case Goal::makeHotteok: return data.ach_bestGetGold;
        // Whoever has bought the facility already had saved enough.
        case Goal::saveUp: return Level(kFirstFacility) > 0 ? TargetOf(goal) : data.nowGold();
        case Goal::openStages: return data.IsUpgradeOpen(kStagesUpgrade) ? 1 : 0;
        default: return Level(kFirstFacility);
    }
}

// The first goal that is not met.
Goal CheckState() {
    // Open stages end the guide whatever the other counts say. This also means that openStages,
    // returned below when the loop finds nothing, is still unmet.
    if (DataManager::instance->IsUpgradeOpen(kStagesUpgrade)) return Goal::finished;
    // With a best gold of 150 the first goal is met; if the gold in hand is then below the
    // facility's price and its level is 0, the answer is saveUp.
    for (const Goal goal : {Goal::makeHotteok, Goal::saveUp, Goal::buyFacility, Goal::raiseFacility}) {
        if (CountOf(goal) < TargetOf(goal)) return goal;
    }
    return Goal::openStages;
}

std::string TextOf(Goal goal) {
    switch (goal) {
        case Goal::makeHotteok: return Tr("Tuto_Step_1");
        case Goal::saveUp: return Tr("Tuto_Step_2");
        case Goal::buyFacility: return Tr("Tuto_Step_3");
        case Goal::raiseFacility: return Tr("Tuto_Step_4", Tr("E001_Name"), TargetOf(goal));
        default: return Tr("Tuto_Step_5", Tr(kStagesUpgrade));
    }
}

}  // namespace

void TutoGuide::Start() {
    // The card's resting height, moved once by the safe area at the top. Enter puts the card back
    // here.
    _posY = card->position.y + SDKManager::instance->safeTop;
    Invoke(0.2, [this] { SetGrade(); });
}

void TutoGuide::Update() {
    if (_phase == Phase::waitingForStory && !GameManager::instance->isDialogOn) NextGrade();
    if (_phase != Phase::measuring) return;

    // What was saved up has been spent on something else.
    if (CheckState() < _goal) return SetGrade();
    SetFinger(WantedHint());
    SetGuage(CountOf(_goal));
}

void TutoGuide::NextGrade() {
    if (_phase == Phase::waitingForStory) SetGrade();
}

void TutoGuide::IngameTouch() {
    // Only taps made while saving up count, since this number does nothing but end the field hint.
    if (_goal == Goal::saveUp) ++_ingameTouchCount;
}

void TutoGuide::SetGrade() {
    _goal = CheckState();
    if (_goal == Goal::finished) {
        SetFinger(Hint::none);
        // Outside measuring and waitingForStory, Update does nothing.
        _phase = Phase::between;
        return node().SetActive(false);
    }
    _phase = Phase::measuring;
    _maxCount = TargetOf(_goal);
    // An empty value equals no count, so the next SetGuage writes the text even if the new goal's
    // count is the same as the last one's.
    _beforeCount.reset();
    _fill.Kill();
    gauge->SetValue(0);
    nameText->SetText(TextOf(_goal));
    Enter();
}

void TutoGuide::Enter() {
    card->SetActive(true);
    // OffGuide leaves the card at scale 0, and an entry cut short can leave it off its place. Each
    // entry below animates only one of the two, so both are reset first.
    card->position.y = _posY;
    card->scale = {1, 1};
    _motion.Kill();
    _motion = _goal == Goal::makeHotteok
                  ? tween::MoveY(*card, _posY, 1.6).From(_posY + kRise).SetEase(Ease::outBounce)
                  : tween::Scale(*card, 1, 0.5).From(0).SetEase(Ease::outBack);
    // Once the card has arrived, it pulses after every 12 seconds of rest until the goal is met or
    // changes.
    _motion.OnComplete([this] {
        _motion = tween::Sequence(*this)
                      .AppendInterval(12)
                      .Append(tween::Scale(*card, 0.8f, 0.2))
                      .Append(tween::Scale(*card, 1.35f, 0.5).SetEase(Ease::inOutQuad))
                      .Append(tween::Scale(*card, 1, 0.7).SetEase(Ease::outBounce))
                      .SetLoops(kForever);
    });
}

void TutoGuide::SetGuage(const BigAmount& count) {
    // The count alone is not enough: if the stages open during raiseFacility, the level stays the
    // same but CheckState jumps to finished.
    if (std::exchange(_beforeCount, count) == count && CheckState() == _goal) return;
    gauge->text->SetText(GoldStringChanger::GetGoldString(count) + "/" + ToText(_maxCount));

    const bool isMet = CheckState() > _goal;
    // 25 of 100 gives 0.25. A met goal is set to 1, as its count may be past the target, such as
    // 150 of 100, or short of it when the stages opened early.
    const float share = isMet ? 1 : static_cast<float>(count.ToDouble() / _maxCount);
    _fill.Kill();
    _fill = gauge->Slide(gauge->value(), share, 0.1).SetEase(Ease::outCubic);
    if (!isMet) return;
    // Stops the measuring first. Another change of the count would replace `_fill`, and its end is
    // what starts OffGuide.
    _phase = Phase::between;
    _fill.OnComplete([this] { OffGuide(); });
}

void TutoGuide::OffGuide() {
    _motion.Kill();
    _motion = tween::Scale(*card, 0, 0.3).From(1).SetEase(Ease::inBack).OnComplete([this] { OnGoalMet(); });
}

// A scene may be up because of the goal just met; the next goal waits until it is over.
void TutoGuide::OnGoalMet() {
    SoundManager::instance->Play(Audio::victory, "AchieveBtn");
    card->SetActive(false);
    if (_goal == Goal::makeHotteok) GameManager::instance->CheckDialog("Tuto_1", 0, nullptr, nullptr, {});
    _phase = Phase::waitingForStory;
}

// Picks the hint for this frame from the goal and the state. SetFinger acts on it only when it
// differs from the last one.
TutoGuide::Hint TutoGuide::WantedHint() {
    switch (_goal) {
        case Goal::makeHotteok:
            return DataManager::instance->ach_touchCount < kTapsToLearn ? Hint::stand : FirstLevelHint();
        case Goal::saveUp:
            // Raising the stand comes before tapping the field: up to level 1 the only hint here
            // is the upgrade button, or none while it cannot be paid for.
            if (Level(kStandRow) <= 1) return FirstLevelHint();
            return _ingameTouchCount < kTapsToLearn ? Hint::field : Hint::none;
        case Goal::buyFacility: return Level(kFirstFacility) == 0 ? Hint::facility : Hint::none;
        case Goal::openStages:
            // Latched, so the hint does not come back when the player leaves the tab again.
            _hasSeenUpgradeTab |= GameManager::instance->uibtn->viewIndex == UIBtn::kToolView;
            return _hasSeenUpgradeTab ? Hint::none : Hint::upgradeTab;
        default: return Hint::none;
    }
}

TutoGuide::Hint TutoGuide::FirstLevelHint() {
    const DataManager& data = *DataManager::instance;
    if (Level(kStandRow) > 1 || data.ach_rebirthCount > 0) return Hint::none;
    // Once shown, the hint stays even if the gold drops. With a price of 50 it appears at 50 and
    // is still there at 30, which keeps the finger from flickering around the price.
    const bool isDue = _hint == Hint::firstLevel || data.nowGold() >= BuildData::GetEntity(kStandRow)->Buy;
    return isDue ? Hint::firstLevel : Hint::none;
}

void TutoGuide::SetFinger(Hint hint) {
    // Update calls this with the same hint again and again; without this check the finger would
    // restart its pop-in each time and never get to tap.
    if (std::exchange(_hint, hint) == hint) return;
    GameManager& hub = *GameManager::instance;
    TutoFinger& finger = *hub.tutoFinger;
    Product2& stand = *hub.product;
    switch (hint) {
        case Hint::none: return finger.EndFinger();
        case Hint::stand: return finger.StartFinger(*stand.touchArea, false, kLongDelay);
        case Hint::firstLevel:
            UpgradeManager::instance->PlayAnim(stand.upgradeBtn->node(), true);
            return finger.StartFinger(stand.upgradeBtn->node(), false, kLongDelay);
        case Hint::field: return finger.StartFinger(*touchPos2, false, kShortDelay);
        case Hint::facility:
            return finger.StartFinger(stand.list.Row(1).upgradeBtn->node(), true, kShortDelay);
        case Hint::upgradeTab:
            return finger.StartFinger(*hub.uibtn->tabs[UIBtn::kToolView].usable, true, kLongDelay);
    }
}

}  // namespace tavern
