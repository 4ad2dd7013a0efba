/*
 * Keeps a card of the enhancement page in step with the player's data and acts on its touch. The
 * state is not stored: GetState derives it from the grade, the owned steps and the current kind of
 * hotteok. SetBtn draws the card from it, and OnTouch refuses, buys or switches the kind by it.
 * Buying and switching change the data first and then raise beefUpEvent, on which the enabled
 * cards draw themselves again.
 */
#include "production/beef_up_list.h"

#include "flow/game_manager.h"
#include "production/tavern_scenery.h"
#include "production/upgrade_manager.h"
#include "production/upgrade_particle.h"
#include "state/data_manager.h"
#include "state/gold_string_changer.h"
#include "state/upgrade_rules.h"
#include "tables/economy_tables.h"

namespace tavern {
namespace {

constexpr double kPollSeconds = 0.5;
constexpr Vec2 kPlateScale{0.9, 0.9};

// Gives the live map, not a copy: Buy records ownership by writing through it.
OrderedMap<bool>& OwnedOf(const BeefUpData& row) {
    return row.isBuild ? DataManager::instance->upgradeBuild : DataManager::instance->upgradeGold;
}

}  // namespace

void BeefUpList::OnEnable() {
    DataManager::beefUpEvent.Subscribe(WhileEnabled(), [this] { SetBtn(); });
    // Catches up with whatever changed while the card was not enabled.
    SetBtn();
}

BeefUpList::State BeefUpList::GetState() const {
    const DataManager& data = *DataManager::instance;
    // The grade comes first, so even an owned card counts as locked while the grade is too low.
    if (data.grade < _data.Grade) return State::locked;
    if (!OwnedOf(_data).Get(_data.name)) return State::forSale;
    // Scenery has nothing left to choose once it is owned; a kind of hotteok can still be shown or
    // not.
    if (_data.isBuild) return State::done;
    return _data.name == data.currentGoldIcon ? State::shown : State::notShown;
}

bool BeefUpList::IsInReach() const {
    const State state = GetState();
    return state == State::forSale ? GetCurrentCost() <= DataManager::instance->nowGold()
                                   : state != State::locked;
}

std::vector<const BeefUpData*> BeefUpList::MissingSteps() const {
    std::vector<const BeefUpData*> steps;
    // Indexes run through both sets, so rows of the other one are skipped. If a set has rows 1, 3
    // and 5 and only 1 is owned, card 5 yields 5 and then 3. With costs of 300 and 200,
    // GetCurrentCost makes that 500. _data.Index must match the index that GetEntity takes.
    for (int i = _data.Index; i >= 0; --i) {
        const BeefUpData* row = BeefUpData::GetEntity(i);
        if (row->isBuild == _data.isBuild && !OwnedOf(*row).Get(row->name)) steps.push_back(row);
    }
    return steps;
}

double BeefUpList::GetCurrentCost() const {
    double cost = 0;
    for (const BeefUpData* row : MissingSteps()) cost += row->Cost;
    return cost;
}

void BeefUpList::SetBtn() {
    const DataManager& data = *DataManager::instance;
    const State state = GetState();
    const bool isLocked = state == State::locked;
    const std::string percent = isLocked ? "???" : ToText(data.rebirthBeefUpBonus * _data.Value);
    icon->sprite = isLocked        ? DataManager::GetBeefUpIcon("None")
                   : _data.isBuild ? DataManager::GetBeefUpIcon(_data.name)
                                   : DataManager::GetGoldImage(_data.name + "B");
    icon->node().scale = isLocked || _data.isBuild ? Vec2{1, 1} : kPlateScale;
    titleName->SetText(isLocked ? "????" : Tr(_data.name + "_Name"));
    effectText->SetText(InReadingOrder({"+", " ", percent, "%"}));
    ownedMark->SetActive(!isLocked && state != State::forSale);

    price->SetActive(state == State::forSale);
    button->caption->node().SetActive(state != State::forSale);
    // The old loop holds an old cost and would go on setting the button's availability, even on a
    // card that is no longer for sale.
    _checkBtn.Stop();
    if (state != State::forSale) return ShowCaption(state);

    const double cost = GetCurrentCost();
    button->icon->sprite = data.currentGold();
    button->amount->SetText(GoldStringChanger::GetGoldString(cost));
    _checkBtn = StartRoutine(CheckBtn(cost));
}

void BeefUpList::ShowCaption(State state) {
    const auto show = [this](const std::string& text, widgets::Tone tone) {
        button->caption->SetText(text);
        button->SetTone(tone);
    };
    switch (state) {
        case State::done: return show(Tr("Btn_Complete"), widgets::Tone::jade);
        case State::shown: return show(Tr("Btn_Selected"), widgets::Tone::selected);
        case State::notShown: return show(Tr("Btn_Change"), widgets::Tone::plain);
        // Only locked gets here, as SetBtn does not call this for a card that is for sale.
        default: return show(Tr("BeefUp_NeedGrade", _data.Grade), widgets::Tone::unavailable);
    }
}

// Has no end of its own: SetBtn stops it and starts it anew with the current cost. The button may
// lag behind the gold by half a second, which is why OnTouch checks the price itself.
Routine BeefUpList::CheckBtn(double cost) {
    for (;;) {
        button->SetAvailable(cost <= DataManager::instance->nowGold());
        co_await Seconds(kPollSeconds);
    }
}

void BeefUpList::OnTouch() {
    GameManager& hub = *GameManager::instance;
    switch (GetState()) {
        case State::locked: return hub.Refuse("Noti_NoGrade");
        case State::done: return hub.Refuse("Noti_BeefUpDone");
        case State::shown: return hub.Refuse("Noti_Seleted");
        // For this state IsInReach is purely the price check.
        case State::forSale: return IsInReach() ? Buy() : hub.Refuse("noti_NoHotteok");
        case State::notShown:
            widgets::PlayUi("Btn");
            ChooseKind();
            // Raised after the choice, so that the card chosen before and this one both redraw
            // with the new kind.
            DataManager::BeefUpEventStart();
    }
}

void BeefUpList::Buy() {
    DataManager& data = *DataManager::instance;
    widgets::PlayUi("Upgrade");
    GameManager::instance->upgradeParticle->PlayParticle(icon->node());
    // Must come before the loop: once the steps are marked as owned, GetCurrentCost returns 0.
    data.SetNowGold(data.nowGold() - GetCurrentCost());
    // The list is made once, before the first step is marked, so marking does not shorten it. It
    // runs from this card back to the earliest.
    for (const BeefUpData* row : MissingSteps()) {
        if (row->isBuild) UpgradeManager::instance->scenery->BuildUpgrade(row->name);
        OwnedOf(*row)[row->name] = true;
    }

    // Scenery raises the attacks, hotteok the incomes. The factor has to be renewed before the
    // event below, because BeefUp::TextAnim counts towards it. A newly bought kind is also chosen
    // at once.
    if (_data.isBuild) {
        data.SetGuardianUpgradeMulty();
        data.RenewAttacks();
    } else {
        data.SetBuildUpgradeMulty();
        data.RenewIncomes();
        ChooseKind();
    }
    DataManager::BeefUpEventStart();
    data.SetNoti(BadgeGroup::hotteok);
    data.SaveDelayed();
}

void BeefUpList::ChooseKind() {
    DataManager::instance->SetCurrentGold(_data.name);
    // Comes after the new kind is set, since listeners such as BeefUp::SetIcon read it from
    // DataManager.
    DataManager::GoldChangeEventStart();
}

}  // namespace tavern
