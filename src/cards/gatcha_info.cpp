/*
 * Shows one card's details and lets the player enhance, evolve or equip it. OnEnable picks the
 * card named in PopupHandler; SetBaseData fills what an enhancement leaves alone, SetNumData what
 * it changes. After an enhancement or evolution the collection is redrawn too, and equipping
 * closes the popup.
 */
#include "cards/gatcha_info.h"

#include "cards/card_look.h"
#include "cards/gatcha_card_list.h"
#include "cards/gatcha_main.h"
#include "cards/gatcha_revolution.h"
#include "engine/render/particle_system.h"
#include "flow/game_manager.h"
#include "flow/popup_host.h"
#include "state/data_manager.h"
#include "tables/content_tables.h"
#include "widgets/count_up.h"
#include "widgets/readouts.h"

namespace tavern {

using widgets::PlayUi;

namespace {

constexpr double kPulseSeconds = 0.5;

// Ends a running pulse first, so quick taps do not pile up on each other.
void Throb(Node& node) {
    tween::Complete(node);
    tween::Scale(node, 1, kPulseSeconds).From(1.4f).SetEase(Ease::inOutBack, 2);
}

}  // namespace

void GatchaInfo::OnEnable() {
    _cardData = &CardRow(PopupHandler::instance->dataName);
    // Looking at a card takes its new mark away; the collection is redrawn only if there was one.
    if (std::erase(_gatchaMain.side.NewCards(), _cardData->name) > 0) _gatchaMain.RenewalCard();
    SetBaseData();
    SetNumData(false);
}

void GatchaInfo::OnDisable() {
    // Still shown: the scene is ending.
    if (!node().activeSelf()) _gatchaMain.CheckUpgradeNoti();
}

void GatchaInfo::SetBaseData() {
    const GatchaCardData& card = *_cardData;
    const Color color = GradeColor(card.Grade);
    nameText->SetText(Tr(card.name));
    context->SetText(Tr(card.name + "_C"));
    gradeText->SetText(GradeName(card.Grade));
    gradeI->color = rays->color = color;
    textBGI->bottomColor = Lerp(theme::kPage, color, 0.5f);
    bgI->sprite = DataManager::GetCardBgImage(card.Grade);
    iconI->sprite = CardPicture(card);
    effect.amount->SetText(Tr(card.IsBuild ? "CardInfo_Gold" : "CardInfo_Atk"));
    effect.icon->sprite = card.IsBuild ? "ui/hotteok" : "ui/power";
    setText->SetText(Tr(_gatchaMain.side.IsEquipped(card.name) ? "CardInfo_UnSet" : "CardInfo_Set"));
}

void GatchaInfo::SetNumData(bool isAnim) {
    DataManager& data = *DataManager::instance;
    const int lv = data.cardDatas[_cardData->name].lv;
    lvText->SetText(widgets::TwoToneLevelText(lv));
    const bool hasCopies = ShowCopies(*expSlider, _cardData->name);
    // The mark is for cards with a successor; the button also works for a last card until it
    // reaches the top level.
    notiUpgrade->SetActive(hasCopies && !_cardData->IsLast);
    enhanceBtn->SetAvailable(hasCopies && !(_cardData->IsLast && lv >= data.cardMaxLv));
    enhanceBtn->caption->SetText(Tr(IsRevolution() ? "CardInfo_Revolution" : "CardInfo_Enhance"));
    for (Bonus& bonus : bonuses) SetBonus(bonus, isAnim);
    if (!isAnim) return;
    Throb(lvText->node());
    sparkles->Play();
}

void GatchaInfo::SetBonus(Bonus& bonus, bool isAnim) {
    const double value = DataManager::instance->GetCardValue(_cardData->name, bonus.isGet);
    const auto show = [&bonus](double shown) {
        // Updated at each step, so a count that is cut off by the next enhancement goes on from
        // the number on screen.
        bonus.shown = shown;
        bonus.text->SetText(BonusText(shown));
    };
    bonus.count.Stop();
    if (!isAnim) return show(value);

    Node& label = bonus.text->node();
    Throb(label);
    // Read after Throb, which has finished any earlier move; a label caught in mid-air would
    // otherwise take a wrong place of rest.
    const float rest = label.position.y;
    tween::MoveY(label, rest, kPulseSeconds).From(rest - 10).SetEase(Ease::inOutBack, 2);
    bonus.count = StartRoutine(widgets::CountUp(bonus.shown, value, {.steps = 8}, show));
}

// A last card has nothing to turn into. The caption and OnEnhance both ask here, so the button
// does what it says.
bool GatchaInfo::IsRevolution() const {
    return !_cardData->IsLast && DataManager::instance->IsCardRevolution(_cardData->name, _cardData->IsBuild);
}

void GatchaInfo::OnEnhance() {
    DataManager& data = *DataManager::instance;
    const GatchaCardData& card = *_cardData;
    if (IsRevolution()) {
        Evolve();
    } else if (data.CardLvUp(card.name, card.IsBuild, true)) {
        PlayUi("Upgrade");
        SetNumData(true);
    } else {
        // Tells a card that is done from one that lacks copies.
        const bool isFinished = card.IsLast && data.cardDatas[card.name].lv >= data.cardMaxLv;
        PlayUi("Btn");
        return GameManager::instance->Noti(Tr(isFinished ? "Noti_MaxCard" : "Noti_NoCardExp"));
    }
    _gatchaMain.RenewalCard();
}

void GatchaInfo::Evolve() {
    DataManager& data = *DataManager::instance;
    const GatchaCardData& card = *_cardData;
    const CardSide side{card.IsBuild};
    // Must be read before the evolution, as GetChange compares against it.
    const double beforeGet = side.GetFactor();
    const int steps = data.CardEachRevolution(card.name, card.IsBuild, true);
    // Index + 1 is the next card, which exists because IsRevolution has ruled out the last one.
    const std::string& next = GatchaCardData::GetEntity(card.Index + 1)->name;
    // Lists the copies spent against the cards gained: 2 steps at 10 copies each show 20 of this
    // card and 2 of the next.
    _gatchaMain.gatchaRevolution->SetResult({{card.name, steps * data.GetCardMaxExp(data.cardMaxLv)}},
                                            {{next, steps}});
    side.GetChange(beforeGet).ShowToastIfChanged();
    SetNumData(false);
}

void GatchaInfo::OnEquip() {
    PlayUi("Btn");
    if (_gatchaMain.side.IsEquipped(_cardData->name)) {
        _gatchaMain.UnEquipCard(_cardData->name);
    } else {
        _gatchaMain.EquipCard(_cardData->name);
    }
    PopupHandler::instance->ClosePopup();
}

}  // namespace tavern
