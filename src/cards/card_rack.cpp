/*
 * Draws one side's equip slots from the saved list of slot entries and runs the badge on the first
 * slot still shut. The widgets in `slots` and the entries in side.Slots() are matched by index.
 * Opening a slot rewrites its entry and then redraws from the list, so the list stays the one
 * source of what is shown.
 */
#include "cards/card_rack.h"

#include "cards/card_look.h"
#include "flow/game_manager.h"
#include "state/data_manager.h"
#include "tables/content_tables.h"
#include "widgets/phrases.h"
#include "widgets/readouts.h"

namespace tavern {

using widgets::PlayUi;

void CardRack::DrawSlots() {
    // The saved list must be at least as long as `slots`.
    for (size_t i = 0; i < slots.size(); ++i) DrawSlot(slots[i], side.Slots()[i]);
}

void CardRack::DrawSlot(const Slot& slot, const std::string& entry) const {
    // An entry may also be a marker for a locked, ready or empty slot; these have no card, and the
    // null is handled below.
    const GatchaCardData* card = GatchaCardData::GetEntity(entry);
    slot.body->SetActive(!IsSlotShut(entry));
    slot.none->SetActive(!card);
    slot.icon->sprite = card ? CardPicture(*card) : Sprite();
    slot.lvText->SetText(card ? widgets::TwoToneLevelText(DataManager::instance->cardDatas[entry].lv) : "");
    // An empty facility slot borrows the grade 1 background at half strength, while the staff side
    // has a background for grade 0.
    if (side.isBuild) {
        slot.bg->sprite = DataManager::GetCardBgImageR(card ? card->Grade : 1);
        slot.bg->color.a = card ? 1 : 0.5f;
    } else {
        slot.bg->sprite = DataManager::GetCardBgImageG(card ? card->Grade : 0);
    }
}

int CardRack::LockIndex() const {
    return static_cast<int>(std::ranges::find_if(side.Slots(), IsSlotShut) - side.Slots().begin());
}

void CardRack::CheckLock(std::optional<double> popDelay) {
    const int index = LockIndex();
    // Finishes a pop still under way, so that it cannot go on scaling a badge that has moved to
    // another slot.
    _lockPop.Complete();
    lock->SetActive(index < std::ssize(slots));
    // With every slot open the index is past the end, so nothing below may use it.
    if (!lock->activeSelf()) return;

    const bool isReady = side.Slots()[index] == kSlotReady;
    // Stages count from 0 and days from 1: a slot that needs stage 4 reads as day 5.
    const int day = DataManager::CardSlotStage(side.isBuild, index) + 1;
    lock->position.x = slots[index].place->position.x;
    lockBg->color = isReady ? theme::kJade : theme::kRow;
    lockBob->SetEnabled(isReady);
    lockIcon->sprite = isReady ? "ui/plus" : "ui/lock";
    lockText->SetText(isReady ? Tr("CardMain_OpenSlot") : DayText(day));
    if (popDelay) _lockPop = tween::Scale(*lock, 1, 0.5).From(0).SetDelay(*popDelay).SetEase(Ease::outBack);
}

// Relies on the badge being shown, which means that LockIndex is within the list.
void CardRack::OnLock() {
    constexpr float kDropHeight = 500;
    const int index = LockIndex();
    if (DataManager::instance->ach_bestStageNum < DataManager::CardSlotStage(side.isBuild, index)) {
        GameManager::instance->Noti(Tr("Noti_CardLock"));
        return PlayUi("Btn");
    }
    // An empty slot no longer counts as shut, so DrawSlots shows its body and CheckLock moves the
    // badge on to the next one.
    side.Slots()[index] = kSlotNone;
    DrawSlots();
    tween::MoveY(*slots[index].body, 0, 1).From(-kDropHeight).SetEase(Ease::outBounce);
    tween::Scale(*slots[index].none, 1, 0.3).From(0).SetDelay(0.5).SetEase(Ease::outBack);
    CheckLock(kLockDelay);
    PlayUi("AchieveBtn");
}

void CardRack::StartEquipAnim(int index) {
    PlayUi("Product");
    const Slot& slot = slots[index];
    equipParticle->node().position = equipParticle->node().PositionOver(slot.icon->node());
    equipParticle->Play();
    tween::Kill(*slot.hanger);
    tween::Scale(*slot.hanger, 1, 0.35).From(1.3f).SetEase(Ease::outBack, 3);
}

void CardRack::SetChanging(bool isChanging) {
    constexpr float kTilt = 5;
    // Paces that differ keep the slots out of step; they are not worth a draw on the game's own chance.
    Random paces;
    for (Slot& slot : slots) {
        // Killing the wobble leaves the hanger at whatever tilt it had, hence the reset to zero
        // before it stops or starts afresh.
        slot.wobble.Kill();
        slot.hanger->rotation = 0;
        if (!isChanging) continue;
        slot.wobble = tween::Rotate(*slot.hanger, kTilt, paces.Float(0.09f, 0.12f))
                          .From(-kTilt)
                          .SetEase(Ease::inOutCubic)
                          .SetLoops(kForever, Loop::yoyo);
    }
    if (isChanging) {
        lock->SetActive(false);
    } else {
        CheckLock(0);
    }
}

}  // namespace tavern
