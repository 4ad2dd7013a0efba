#pragma once

#include "production/unlockable_row.h"

namespace tavern {

struct GuardianData;

// A staff member's row. Levels raise their serving power and the income of the facility that they run.
class Guardian : public UnlockableRow {
public:
    Guardian(RowList& owner, const GuardianData& row);

    // Throws a second; not on a compact row.
    Label* speedText = nullptr;
    // The cheering portrait, shown for a moment after a purchase.
    Node* thm2 = nullptr;

private:
    double OpeningPrice() const override;
    BigAmount NextLevelPrice() const override;
    std::string Caption(int count) const override;
    Milestones Progress() const override { return Milestones::OfStaff(nowLv); }
    double MilestoneFactor() const override;
    std::string Name() const override;
    OpeningBanner& MakeBanner() override;

    void Counter() override;
    void ShowYield() override;
    void OnBought() override;
    void LvupEffect() override;

    const GuardianData& _data;
    RoutineHandle _cheerEnd;
};

}  // namespace tavern
