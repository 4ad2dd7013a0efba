#pragma once

#include <deque>
#include <string>

#include "amount/big_amount.h"
#include "engine/node.h"

namespace tavern {

class Image;
class Label;
class ParticleSystem;

// The one place where hotteok, jade and lotus are paid out. Rewards are shown one at a time, and each is
// credited and saved as it is shown: a giver sets its "taken" flag and takes its price first.
class GetRewardPopup : public Component {
public:
    // Pays the hub's `popupAmount` of its `popupName`: "Gold", "Rebirth", or else jade.
    void OpenReward(const std::string& source);
    // The same, for a giver that has no other use for the hub's fields.
    void OpenReward(const std::string& kind, const BigAmount& amount, const std::string& source);
    // Closes the reward on screen and shows the next.
    void OnTouch();
    bool IsOn() const { return node().activeSelf(); }
    // Credits the rewards that wait for their turn, so that a save holds them. They are still shown.
    void CreditQueuedRewards();

    Node* baseTitle = nullptr;
    Node* hurdleTitle = nullptr;
    Node* iconPos = nullptr;
    Image* icon = nullptr;
    Label* amountText = nullptr;
    ParticleSystem* particle = nullptr;
    Node* btn = nullptr;
    Label* btnCloseText = nullptr;

private:
    enum class Kind { gold, cash, rebirth };

    struct Reward {
        Kind kind = Kind::gold;
        BigAmount amount;
        bool isHurdle = false;
        bool isCredited = false;
    };

    static void Credit(Reward& reward);
    void ShowNext();
    void SetIcon();
    void StampHurdleTitle();
    void PopIcon();
    void Effect();
    Routine CountUpAndClose();

    std::deque<Reward> _queue;
    Reward _shown;
};

}  // namespace tavern
