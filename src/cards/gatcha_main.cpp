/*
 * Runs the collection page for one side of the cards at a time. Set takes the side from the
 * sub-page's data name, and the slots, totals, texts and buttons are then read through it.
 * Equipping, swapping and removing a card all end in ChangeCard, which writes the slot, redraws
 * and reports the change in bonus. When no slot is free, _changeCardName keeps the card that waits
 * for one, and while it is set the page is in change mode. The enhance button evolves and levels
 * the whole side at once and passes the outcome to the result popups.
 */
#include "cards/gatcha_main.h"

#include <fmt/format.h>

#include "cards/card_look.h"
#include "cards/card_rack.h"
#include "cards/gatcha_btn.h"
#include "cards/gatcha_card_list.h"
#include "cards/gatcha_revolution.h"
#include "cards/gatcha_upgrade.h"
#include "engine/ui/recycling_list.h"
#include "flow/game_manager.h"
#include "flow/popup_host.h"
#include "flow/ui_btn.h"
#include "state/data_manager.h"
#include "tables/content_tables.h"

namespace tavern {

using widgets::PlayUi;

CardRack& GatchaMain::Rack() const {
    return *racks[SideIndex(side.isBuild)];
}

std::string GatchaMain::SideText(std::string_view name) const {
    return Tr(fmt::format("CardMain_{}_{}", side.Letter(), name));
}

void GatchaMain::Set(bool isSwitch) {
    // Reading the state also clears it, so it counts for one opening only. GoToGatcha stores the
    // side index plus 1, which keeps the first side's index of 0 apart from "not drawing".
    const bool isBackFromDraw = std::exchange(GameManager::instance->gatchaPopupState, 0) != 0;
    side = CardSide::Named(SubPageHandler::instance->dataName);
    DataManager::instance->SetCardEquipLock(side.isBuild);
    SetPage();
    CheckGoBtn();
    CheckUpgradeNoti();
    notiGet->SetActive(side.IsGiftReady());

    if (isBackFromDraw) {
        Rack().CheckLock(std::nullopt);
        GameManager::instance->uibtn->OnlyGatchaOff();
    } else {
        Rack().CheckLock(CardRack::kLockDelay);
        SlideIn(isSwitch);
    }
}

void GatchaMain::OnDisable() {
    // Finishing the slide leaves the page at its resting place for the next opening. Change mode
    // is dropped only if this node itself was switched off, not if just a parent was.
    _slide.Complete();
    if (IsChanging() && !node().activeSelf()) SetChangeMode({});
}

void GatchaMain::SetPage() {
    titleText->SetText(Tr(fmt::format("CardMain_{}", side.Name())));
    equipTotal.name->SetText(SideText("Equip"));
    getTotal.name->SetText(SideText("Get"));
    equipTotal.readout.icon->sprite = getTotal.readout.icon->sprite =
        side.isBuild ? "ui/hotteok" : "ui/power";
    drawBtn->caption->SetText(SideText("GoGatcha"));
    for (CardRack* rack : racks) rack->node().SetActive(rack == &Rack());

    // The names must be in place before RenewalCard, because the grid's tiles look them up by
    // index.
    cards.clear();
    for (const GatchaCardData& row : GatchaCardData::All()) {
        if (row.IsBuild == side.isBuild) cards.push_back(row.name);
    }
    RenewalCard();
    list->SetOffset(0);
}

void GatchaMain::SlideIn(bool isSwitch) {
    _slide.Complete();
    if (isSwitch) {
        // The sign depends on the side, so the two sides come in from opposite directions.
        _slide = tween::MoveX(*page, 0, 0.4).From(side.isBuild ? 60 : -60).SetEase(Ease::outBack);
        return;
    }
    // The lists behind the page rest while it is up.
    const auto hideLists = [this] {
        // The page may have been closed by the time this runs, so the lists are put to rest only
        // if it is still on screen.
        if (node().activeInHierarchy()) GameManager::instance->uibtn->OnlyGatchaOff();
    };
    // The racks join at 0.2 s, before the page lands at 0.3 s, and settle at 0.5 s. The lists stay
    // on until the page has arrived.
    _slide = tween::Sequence(*this)
                 .Append(tween::MoveY(*page, 0, 0.3).From(1000))
                 .AppendCallback(hideLists)
                 .Insert(0.2, tween::MoveY(*equip, 0, 0.3).From(400).SetEase(Ease::outCubic));
}

void GatchaMain::CheckGoBtn() {
    // The switch also stays hidden in change mode, since the waiting card belongs to the current
    // side. SetChangeMode calls this again to bring it back.
    const bool isOtherOpen = DataManager::instance->IsUpgradeOpen(side.isBuild ? "U_A0131" : "U_A0130");
    switchBtn->node().SetActive(isOtherOpen && !IsChanging());
    switchBtn->icon->sprite = CardSide{!side.isBuild}.Emblem();
}

void GatchaMain::CheckUpgradeNoti() {
    DataManager::instance->SetUpgradeCardNoti(side.isBuild);
    notiEnhance->SetActive(side.CanEnhance());
}

void GatchaMain::RenewalCard() {
    list->SetCount(cards.size());
    Rack().DrawSlots();
    equipTotal.readout.amount->SetText(BonusText(BonusPercent(side.EquipFactor())));
    getTotal.readout.amount->SetText(BonusText(BonusPercent(side.GetFactor())));
}

void GatchaMain::OnClose() {
    PlayUi("Btn");
    if (IsChanging()) {
        SetChangeMode({});
    } else {
        SubPageHandler::instance->ClosePopup();
    }
}

void GatchaMain::OnCloseFromEscape() {
    RenewCardMarks();
    GameManager::instance->uibtn->OnlyGatchaOn(side.isBuild);
}

void GatchaMain::GoToGatcha() {
    // This has to be read before OnClose, which ends change mode. In that mode the button does no
    // more than leave it.
    const bool wasChanging = IsChanging();
    OnClose();
    if (wasChanging) return;
    // Set after the close, which would otherwise lead straight back here.
    GameManager::instance->gatchaPopupState = SideIndex(side.isBuild) + 1;
    SubPageHandler::instance->OpenPopup("GatchaCardGet");
}

void GatchaMain::GoTo() {
    PlayUi("Btn");
    // Set reads the side from dataName, so the other side's name has to be there first. The page
    // itself stays open.
    SubPageHandler::instance->dataName = CardSide{!side.isBuild}.Name();
    Set(true);
}

void GatchaMain::OnAllEnhance() {
    if (IsChanging()) return OnClose();
    PlayUi("Btn");
    if (DataManager::instance->IsCardRevolution(kAllRows, side.isBuild)) {
        AllRevolution();
    } else {
        AllEnhance();
    }
    RenewalCard();
    CheckUpgradeNoti();
}

// Levels up the side and answers with the old levels and the owned and equipped changes, in that
// order. Both factors are taken before CardAllLvUp, as the changes are measured against them.
CardLevelUps GatchaMain::LevelUpAll() const {
    const double beforeGet = side.GetFactor();
    const double beforeEquip = side.EquipFactor();
    OrderedMap<int> levelsBefore = DataManager::instance->CardAllLvUp(side.isBuild);
    return {std::move(levelsBefore), {side.GetChange(beforeGet), side.EquipChange(beforeEquip)}};
}

// The evolution's own gain is announced at once. LevelUpAll then takes fresh starting factors, so
// the gain from levels is counted apart, and it travels with the result to be shown after the
// evolution pages.
void GatchaMain::AllRevolution() {
    const double beforeGet = side.GetFactor();
    CardEvolutions evolved = DataManager::instance->CardAllRevolution(side.isBuild);
    side.GetChange(beforeGet).ShowToastIfChanged();
    gatchaRevolution->SetResult(std::move(evolved.spent), std::move(evolved.gained), LevelUpAll());
}

void GatchaMain::AllEnhance() {
    CardLevelUps result = LevelUpAll();
    // An empty map means that no card gained a level, so there is a notice in place of the popup.
    if (result.levelsBefore.empty()) return GameManager::instance->Noti(Tr("Noti_NoCardExp"));
    gatchaUpgrade->SetResult(std::move(result.levelsBefore));
    for (const BonusChange& change : result.changes) change.ShowToastIfChanged();
}

void GatchaMain::CallInfoPopup(int index) {
    PlayUi("Btn");
    const std::string& entry = side.Slots()[index];
    if (IsChanging()) {
        // The card goes into the slot before change mode ends, because ending it clears the name
        // that is passed here.
        ChangeCard(index, _changeCardName);
        SetChangeMode({});
    } else if (GatchaCardData::GetEntity(entry)) {
        OpenCardInfo(entry);
    } else {
        GameManager::instance->Noti(Tr(side.isBuild ? "Noti_EmptySlotB" : "Noti_EmptySlotG"));
    }
}

void GatchaMain::EquipCard(const std::string& cardName) {
    const std::vector<std::string>& slots = side.Slots();
    // The first free slot wins: with a card in slot 0 and slots 1 and 2 free, the new card goes to
    // 1. If every slot is shut there is nothing to swap, and change mode would have no card to
    // offer. A mix of filled and shut slots does lead to change mode.
    if (const auto free = std::ranges::find(slots, kSlotNone); free != slots.end()) {
        ChangeCard(static_cast<int>(free - slots.begin()), cardName);
    } else if (std::ranges::all_of(slots, IsSlotShut)) {
        GameManager::instance->Noti(Tr("Noti_NoSlot"));
    } else {
        SetChangeMode(cardName);
    }
}

void GatchaMain::UnEquipCard(const std::string& cardName) {
    const std::vector<std::string>& slots = side.Slots();
    const auto held = std::ranges::find(slots, cardName);
    // A card that is in no slot is left alone, without a redraw or a toast.
    if (held != slots.end()) ChangeCard(static_cast<int>(held - slots.begin()), kSlotNone);
}

void GatchaMain::ChangeCard(int index, const std::string& entry) {
    // The old factor must be read before the slot is overwritten, or there would be nothing to
    // compare the new one with.
    const double before = side.EquipFactor();
    side.Slots()[index] = entry;
    DataManager::instance->SetCardBonusEquip(side.isBuild);
    side.Renew();
    RenewalCard();
    Rack().StartEquipAnim(index);
    side.EquipChange(before).ShowToast();
}

void GatchaMain::SetChangeMode(std::string cardName) {
    // The name is stored first because IsChanging is derived from it, both here and in CheckGoBtn
    // at the end.
    _changeCardName = std::move(cardName);
    const bool isOn = IsChanging();
    GameManager::instance->OnClosePopup = isOn ? this : nullptr;
    GameManager::instance->SetPageState();
    PlayUi(isOn ? "PopupOn" : "PopupOff");

    changeObj->SetActive(isOn);
    if (isOn) {
        changeText->SetText(SideText("Change"));
        changeCard->SetCard(_changeCardName);
    }
    for (widgets::PushButton* button : {enhanceBtn, drawBtn}) button->SetAvailable(!isOn);
    Rack().SetChanging(isOn);
    CheckGoBtn();
}

}  // namespace tavern
