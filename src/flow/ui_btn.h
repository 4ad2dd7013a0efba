#pragma once

#include <array>
#include <vector>

#include "engine/tween.h"
#include "state/state_types.h"

namespace tavern {

// The five tabs along the bottom, and which of the six lower pages is shown.
class UIBtn : public Component {
public:
    // The values of `viewIndex`. The first five are the tabs, from the left.
    static constexpr int kBuildView = 0;
    static constexpr int kFoodView = 1;
    static constexpr int kToolView = 2;
    static constexpr int kRebirthView = 3;
    static constexpr int kShopView = 4;
    static constexpr int kNoView = 5;
    static constexpr int kHurdleView = 10;

    struct Tab {
        Node* page = nullptr;
        Node* usable = nullptr;
        Node* locked = nullptr;
        // Inside `usable`.
        Node* plain = nullptr;
        Node* selected = nullptr;
    };

    void Awake() override { OnlyGatchaOff(); }

    // A tap on a tab, which may still be locked.
    void OnTouch(int view);
    void OnBuild() { SwitchTo(kBuildView); }
    void OnFood() { SwitchTo(kFoodView); }
    void OnTool() { SwitchTo(kToolView); }
    void OnRebirth() { SwitchTo(kRebirthView); }
    void OnShop() { SwitchTo(kShopView); }

    // Unlocks or locks a tab, and returns its usable look for the unlock effect.
    Node& SetBtn(DataType index, bool isOpen);
    // The upgrade tab hops until it is first visited.
    void StartTouchAnim(bool isOn);
    void SetHurdle(bool isOn);
    // The card screen hides every page while it is open, and leaves to the page of its side.
    void OnlyGatchaOn(bool isBuild);
    void OnlyGatchaOff() { ShowPage(nullptr); }

    int viewIndex = kNoView;
    std::array<Tab, 5> tabs;

private:
    void SwitchTo(int view);
    void Select(int view);
    void ShowPage(Node* page);

    int _beforeIndex = kBuildView;
    std::vector<Node*> _hurdleOffs;
    Tween _touchMeAnim;
};

}  // namespace tavern
