#pragma once

#include "production/buy_row.h"
#include "state/milestones.h"

namespace tavern {

class OpeningBanner;

// What facility rows and staff rows have in common: each is locked until its first level is bought, opens
// with a banner, and climbs from milestone to milestone. A compact row has no name, bar or banner.
class UnlockableRow : public BuyRow {
public:
    using BuyRow::BuyRow;

    // Plays the opening banner. With `isSkipOn` a tap ends it early.
    void OpenEvent(bool isSkipOn);

    void OnDisable() override { isFirstAwake = true; }

    Label* nameText = nullptr;
    widgets::Gauge* baseGauge = nullptr;
    Node* thm = nullptr;
    Node* thmQuestion = nullptr;
    Node* notiIcon = nullptr;
    ParticleSystem* bonusParticle = nullptr;

protected:
    virtual Milestones Progress() const = 0;
    virtual double MilestoneFactor() const = 0;
    virtual std::string Name() const = 0;
    virtual OpeningBanner& MakeBanner() = 0;

    int LevelsInNextMode() const override { return Progress().levelsToNext; }
    void Counter() override;
    void OnAffordable(bool isAffordable) override;

    bool IsSimple() const { return nameText == nullptr; }
    std::string SimpleCaption(int count) const { return nowLv > 0 ? Times(count) : std::string(); }
    // After the first purchase: the next row appears, and a few rows earn a platform achievement.
    void Unlock();
    void PopPicture();

    // The first drawing after the row comes into view is made without motion.
    bool isFirstAwake = true;

private:
    void GaugeDraw();
    void CelebrateMilestones(int count);

    int _gaugeGrade = 0;
    OpeningBanner* _openEvent = nullptr;
    Tween _thmOnAnim;
};

}  // namespace tavern
