#pragma once

#include <string>
#include <string_view>

#include "amount/big_amount.h"
#include "state/state_types.h"
#include "widgets/buttons.h"
#include "widgets/readouts.h"

namespace tavern {

class ParticleSystem;
class RowList;

// A row that sells levels for hotteok: the stand, a facility or a staff member. It keeps the offer on its
// button in step with the page's bulk-buy mode and the wallet, and listens only while it is in view.
class BuyRow : public Component {
public:
    BuyRow(RowList& owner, DataType type, std::string name, float growthPercent);

    void OnUpgrade();
    virtual void InfoPopup();

    void Awake() override;
    void OnEnable() override;

    RowList& list;
    const std::string dataName;

    widgets::PushButton* upgradeBtn = nullptr;
    // How near the wallet is to the price; shown while it falls short.
    widgets::Gauge* upgradeGauge = nullptr;
    ParticleSystem* upgradeParticle = nullptr;
    Graphic* cover = nullptr;
    Node* skillOnEffect = nullptr;
    Label* lvText = nullptr;
    // The income or the serving power, and the icon beside it.
    widgets::IconAmount yield{};

protected:
    // Prices, before the rebirth discount.
    virtual double OpeningPrice() const = 0;
    virtual BigAmount NextLevelPrice() const = 0;
    virtual int LevelsInNextMode() const = 0;
    virtual std::string Caption(int count) const;

    // The level, and whatever else follows from it.
    virtual void Counter() = 0;
    virtual void ShowYield() = 0;
    virtual void SetIcon();
    virtual void OnAffordable(bool /*isAffordable*/) {}

    // The new level is stored by now; this recomputes what depends on it.
    virtual void OnBought() = 0;
    virtual void LvupEffect();

    BigAmount Grown(const BigAmount& price, int levels) const;
    // "x10", after a word if there is one.
    static std::string Times(int count, std::string_view word = {});
    void Flash(float alpha, double seconds, Ease ease);
    Node& YieldNode() const { return *yield.amount->node().parent(); }

    int nowLv = 0;
    float lvPosY = 0;
    float productPosY = 0;

private:
    UpgradeBtnGrade& Mode() const;
    int LevelsLeft() const;
    int LevelsIn(UpgradeBtnGrade grade) const;
    BigAmount PriceOf(int count) const;
    void SetCurrentUpgradeCost();
    void SetBtn(UpgradeBtnGrade grade);
    void Offer(int count);
    void ShowMaxLevel();
    void GaugeCheck();
    Routine ChangeMaxBtn();
    Routine UpgradeGauge();

    const DataType _type;
    const double _buyPercent;
    BigAmount _currnetUpgrade;  // the price of the next single level
    BigAmount _upgrade;         // the price of the offer
    int _currentUpgradeLv = 1;  // the levels on offer
    RoutineHandle _maxRecount;
    RoutineHandle _walletPoll;
};

}  // namespace tavern
