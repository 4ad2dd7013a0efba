#pragma once

#include <vector>

#include "production/unlockable_row.h"

namespace tavern {

struct BuildData;

// A facility's row: it earns hotteok every second, and its picture gains a piece with each early level.
class Build : public UnlockableRow {
public:
    Build(RowList& owner, const BuildData& row);

    void InfoPopup() override;

    // Piece i shows from level i + 1 on. A compact row has none.
    std::vector<Node*> pieces;

private:
    double OpeningPrice() const override;
    BigAmount NextLevelPrice() const override;
    std::string Caption(int count) const override;
    Milestones Progress() const override { return Milestones::OfFacility(nowLv); }
    double MilestoneFactor() const override;
    std::string Name() const override;
    OpeningBanner& MakeBanner() override;

    void Counter() override;
    void ShowYield() override;
    void OnBought() override;
    void LvupEffect() override;

    void ShowPieces();
    void OpenFreeUpgradeWhenDue();

    const BuildData& _data;
};

}  // namespace tavern
