#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "engine/pool.h"
#include "production/buy_row.h"

namespace tavern {

class ProductNum;
class StandAnimation;
struct BuildData;

// The hotteok stand: the first row of the facility list, which pays by the tap. The normal and the compact
// list each have their own.
class Product2 : public BuyRow {
public:
    Product2(RowList& owner, const BuildData& row);

    // A finger or the mouse has come down on the stand. It is paid before the frame is drawn.
    void OnPress() { StartRoutine(GatherFingers()); }
    // One tap of the auto-tap skill, which pays even while the stand is out of sight.
    void ProductAutoAnim();

    void OnEnable() override;

    Node* touchArea = nullptr;
    BtnAnimParent* btn = nullptr;
    StandAnimation* animation = nullptr;
    // The numbers and bursts are drawn over the whole page, so that the list's edge does not cut them off.
    Pool<ProductNum> numbers;
    ParticleSystem* particle = nullptr;
    ParticleSystem* particleBig = nullptr;
    ParticleSystem* touchParticle = nullptr;

private:
    double OpeningPrice() const override;
    BigAmount NextLevelPrice() const override;
    int LevelsInNextMode() const override;

    void Counter() override;
    void ShowYield() override;
    void SetIcon() override;
    void OnBought() override;
    void LvupEffect() override;

    Routine GatherFingers();
    void GoldAdd(const std::vector<Vec2>& fingers);
    void Earn(double multiple);
    void SpawnGold(Vec2 pixel, double multiple);
    void DoubleTouch(Vec2 pixel);
    void ShowGain(Vec2 pixel);
    // Answers whether a new number rose.
    bool ShowNumber(Vec2 pixel, bool isAutomatic);
    size_t AutoSpot() const;
    void MakeRoomFor(size_t at);
    void Burst(Vec2 pixel);
    void AutoPlayAnim();

    const BuildData& _data;
    bool _isTouchPossible = true;
    size_t _autoTaps = 0;
    // The numbers it has shown lately, and when each rose; a handful at most are read at once.
    std::array<ProductNum*, 8> _shown{};
    std::array<std::uint64_t, 8> _roseAt{};
    std::uint64_t _rises = 0;
};

}  // namespace tavern
