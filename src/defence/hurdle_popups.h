#pragma once

#include <array>
#include <vector>

#include "engine/tween.h"
#include "widgets/range_popup.h"
#include "widgets/readouts.h"

// The popups around the challenge page.
namespace tavern {

class HurdleUpgradeList;

// The day's tickets. They are the player's as soon as it is shown.
class HurdleBonus : public Component {
public:
    // What the refill holds beyond the daily allowance.
    static constexpr int kExtraTickets = 2;

    void OnEnable() override;
    void OnDisable() override;

    Node* page = nullptr;
    // Each rests at y = 0.
    std::array<Node*, 3> bundles{};
    Node* btn = nullptr;

private:
    void PlayEntrance();

    Tween _entrance;
};

// The rules of the mode; reading them is a platform achievement.
class HurdleManual : public Component {
public:
    void Awake() override;

    Label* manualContext = nullptr;
};

// Falls in after a lost run, and leads back to the page.
class HurdleDefeat : public Component {
public:
    void OnEnable() override;
    static void OnTouch();

    Node* window = nullptr;
};

// The four upgrades, under the hotteok and the jade that pay for them.
class HurdleUpgrade : public Component {
public:
    void OnEnable() override;

    widgets::IconAmount gold{};
    std::vector<HurdleUpgradeList*> rows;
    // Both rest at y = 0.
    Node* jumak = nullptr;
    Node* wall = nullptr;

private:
    Routine GoldRenewal();
};

// The whole range of the upgrade that the top-most host's `dataName` names.
class HurdleInfo : public Component {
public:
    explicit HurdleInfo(const widgets::RangePopup& view) : _view(view) {}

    void OnEnable() override;

private:
    widgets::RangePopup _view;
};

}  // namespace tavern
