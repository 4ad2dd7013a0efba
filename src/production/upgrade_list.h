#pragma once

#include <span>
#include <string>
#include <vector>

#include "widgets/buttons.h"
#include "widgets/graded_icon.h"
#include "widgets/readouts.h"

namespace tavern {

class UpgradeHandler;
struct UpgradeData;

// One row of the upgrade tab, reused as the list scrolls. The buy-all row is one of these too.
class UpgradeList : public Component {
public:
    explicit UpgradeList(const UpgradeHandler& page) : _page(page) {}

    void OnEnable() override;
    void OnDisable() override { Mark(false); }

    void SetData(const UpgradeData& row);
    void OnTouch();
    void OnDetail();

    widgets::GradedIcon icon;
    Label* titleText = nullptr;
    Label* contextText = nullptr;
    Label* flaverText = nullptr;
    widgets::PushButton* upgradeBtn = nullptr;
    widgets::Gauge* upgradeGauge = nullptr;

private:
    bool IsBuyAll() const;
    bool CanPay() const;
    void SetPrice(double price);
    void SetAllUpgradeData();
    void GaugeCheck();
    void ShowWallet();
    Routine UpgradeGauge();
    void Mark(bool isAffordable);

    void OnTouchAllUpgrade();
    void UpgradeDone(const std::string& name);
    void Pay(std::span<const std::string> names);

    const UpgradeHandler& _page;
    const UpgradeData* _data = nullptr;
    // The price on the button.
    double _upgrade = 0;
    std::vector<std::string> _allUpgradeName;
    RoutineHandle _walletPoll;
    // Whether this row is counted towards the tab's red dot.
    bool _isMarked = false;
};

}  // namespace tavern
