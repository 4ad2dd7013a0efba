#pragma once

#include <array>

#include "engine/render/shape.h"
#include "engine/text/label.h"
#include "engine/tween.h"

namespace tavern {

// The top bar's jade, lotus and boosters, the offline badge, and the toggle that enlarges the lower panel.
class ResoureViewer : public Component {
public:
    // A rebirth's points arrive as this many flying lotuses.
    static constexpr int kRebirthSteps = 15;

    struct Booster {
        Label* text = nullptr;
        Node* glow = nullptr;
    };

    void Start() override;

    void CashRenewal();
    void CashAnim() { _cashMove.Restart(); }
    void RebirthRenewal(double value);
    void RebirthAnim() { _rebirthAnim.Restart(); }
    // Each AddRebirthRenewal then takes the shown points one step from `before` towards the new total.
    void BeginRebirthCountUp(double before, double gained);
    void AddRebirthRenewal();
    // 0 is the hotteok booster and 1 the serving-power booster.
    void OnTouch(int index);
    void CallOfflinePopup();
    void SetExpend();
    bool isExpendMode() const { return _isExpendMode; }

    Node* cashObj = nullptr;
    Label* cash = nullptr;
    Label* rebirth = nullptr;
    // Where flying rewards land.
    Node* cashIcon = nullptr;
    Node* rebirthIcon = nullptr;
    std::array<Booster, 2> boosters;
    Node* offlinePopup = nullptr;
    Shape* cover = nullptr;
    Shape* expendImage = nullptr;
    Node* expendBtn = nullptr;

private:
    void BoosterRenewal();

    Tween _cashMove;
    Tween _rebirthAnim;
    Tween _expend;
    int _addRebirthCount = 0;
    double _addRebirthPoint = 0;
    double _beforeRebirthPoint = 0;
    bool _isExpendMode = false;
};

}  // namespace tavern
