#pragma once

#include "engine/node.h"
#include "state/state_types.h"

namespace tavern {

// PENDING
class UIBtn : public Component {
public:
    static constexpr int kBuildView = 0;
    static constexpr int kHurdleView = 10;
    int viewIndex = 0;
    void OnBuild() {}
    void OnFood() {}
    void OnTool() {}
    void OnRebirth() {}
    void OnShop() {}
    Node& SetBtn(DataType, bool /*isOpen*/) { return node(); }
    void StartTouchAnim(bool) {}
    void SetHurdle(bool) {}
    void OnlyGatchaOn(bool /*isBuild*/) {}
    void OnlyGatchaOff() {}
};

}  // namespace tavern
