#pragma once

#include <optional>
#include <vector>

#include "cards/card_side.h"
#include "engine/render/particle_system.h"
#include "widgets/buttons.h"

namespace tavern {

// One side's equip slots, plaques on a beam or medallions on a shelf, and the badge on the next one to open.
class CardRack : public Component {
public:
    // Each node rests at zero in the one before it.
    struct Slot {
        Node* place = nullptr;
        Node* body = nullptr;    // hidden until the slot is opened
        Node* hanger = nullptr;  // wobbles in change mode
        Node* none = nullptr;
        Image* bg = nullptr;
        Image* icon = nullptr;
        Label* lvText = nullptr;
        Tween wobble;
    };

    explicit CardRack(CardSide cardSide) : side(cardSide) {}

    void DrawSlots();
    // The badge pops in after the delay; without one it is simply there.
    void CheckLock(std::optional<double> popDelay);
    void OnLock();
    void StartEquipAnim(int index);
    // While a card waits for a place, the slots wobble and the badge is away.
    void SetChanging(bool isChanging);

    static constexpr double kLockDelay = 0.65;

    const CardSide side;
    std::vector<Slot> slots;
    ParticleSystem* equipParticle = nullptr;
    Node* lock = nullptr;
    Shape* lockBg = nullptr;
    Component* lockBob = nullptr;
    Image* lockIcon = nullptr;
    Label* lockText = nullptr;

private:
    void DrawSlot(const Slot& slot, const std::string& entry) const;
    // The first slot that is shut; past the end when all are open.
    int LockIndex() const;

    Tween _lockPop;
};

}  // namespace tavern
