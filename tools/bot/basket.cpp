/*
 * Chooses what the bot should buy with its gold, one greedy pick after another. FillBasket builds
 * a Shelf, a private copy of the levels and of the upgrades still for sale, asks it for offers,
 * takes the one with the most gain for its price and lets Take update the copy, so that the next
 * offers start from the new levels. Nothing is bought here: the caller gets a Basket of levels and
 * names. IsAnythingAffordable puts a simple question to the same offers, and ServingRate reads the
 * staff's output straight from the state.
 */
#include "bot/basket.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "bot/hands.h"
#include "production/upgrade_manager.h"
#include "state/milestones.h"
#include "state/upgrade_rules.h"
#include "tables/economy_tables.h"

namespace tavern::bot {
namespace {

constexpr double kPriceGrowth = 1.15;
// The player saves up for something better for at most this long.
constexpr double kSavingSeconds = 30;
// Income compounds and serving power does not.
constexpr double kPowerWeight = 0.5;
// What a purchase is worth beyond its effect: levels and upgrades add to totals, and anything new is fun.
constexpr double kLevelAppeal = 0.0003;
// Gains are shares of what there is now, so 0.01 counts like one percent more income and the 1 for
// a feature like doubling it.
constexpr double kUpgradeAppeal = 0.01;
constexpr double kPerkAppeal = 0.1;
constexpr double kNewRowAppeal = 0.2;
constexpr double kFeatureAppeal = 1;
constexpr int kMostPicks = 3000;

// A facility or a staff member as it will stand after the purchases picked so far. Factors that all rows
// share are left out, since only shares matter.
struct Row {
    bool isStaff = false;
    int index = 0;
    int level = 0;
    double openingPrice = 0;
    double levelPrice = 0;  // of the step from level 1
    double unit = 0;
    double bonusPerStaffLevel = 0;
    double yield = 0;

    // Level 0 means not yet opened and yields nothing. Staff grow by a constant factor with each
    // level, facilities in proportion to the level, and each milestone reached multiplies the
    // result once more, except for facility 0.
    double YieldAt(int at) const {
        if (at == 0) return 0;
        if (isStaff) {
            return unit * std::pow(State().guardianIncrease, at - 1) *
                   std::pow(State().baseGuardianLvMulty, Milestones::OfStaff(at).reached);
        }
        return unit * at *
               (index == 0 ? 1 : std::pow(State().baseBuildLvMulty, Milestones::OfFacility(at).reached));
    }

    // The sum of a geometric series, as each level costs 15 percent more than the last. With a
    // levelPrice of 100, two levels from level 3 cost 132.25 + 152.09, which the formula gives as
    // 100 * 1.3225 * 0.3225 / 0.15 = 284.34. At level 0 the argument is ignored, so only a single
    // level may be asked for then.
    double PriceOf(int levels) const {
        const double price = level == 0 ? openingPrice
                                        : levelPrice * std::pow(kPriceGrowth, level - 1) *
                                              (std::pow(kPriceGrowth, levels) - 1) / (kPriceGrowth - 1);
        return price * (1 - State().rebirthCostSaleMulty);
    }
};

// One thing that could be picked next.
struct Offer {
    double price = 0;
    double gain = 0;
    Row* row = nullptr;
    int levels = 0;
    const UpgradeData* upgrade = nullptr;
    const BeefUpData* enhancement = nullptr;
};

class Shelf {
public:
    explicit Shelf(double tapsPerSecond);

    std::vector<Offer> Offers();
    void Take(const Offer& offer, Basket& basket);

private:
    double Income(const Row& facility, double yield) const;
    double UpgradeGain(const UpgradeData& row) const;
    double LevelGain(const Row& row, int levels) const;
    void AddLevelOffers(std::vector<Row>& rows, std::vector<Offer>& offers) const;

    const double _tapsPerSecond;
    std::vector<Row> _facilities;
    std::vector<Row> _staff;
    std::vector<const UpgradeData*> _upgrades;
    std::vector<const BeefUpData*> _enhancements;
    // Both totals are worked out by Offers and are the divisors of the gains, so UpgradeGain and
    // LevelGain give sensible results only when called from there.
    double _income = 0;
    double _power = 0;
};

Shelf::Shelf(double tapsPerSecond) : _tapsPerSecond(tapsPerSecond) {
    const DataManager& data = State();
    for (const BuildData& row : BuildData::All()) {
        const bool isStand = row.Index == 0;
        // The step from level 1 costs 1.15 times the opening price, but for the stand just the
        // opening price. The stand earns by the tap, so its unit is multiplied by the taps per
        // second to compare with the others.
        _facilities.push_back(
            {.index = row.Index,
             .level = data.buildLv.Get(row.name),
             .openingPrice = row.Buy,
             .levelPrice = row.Buy * (isStand ? 1 : kPriceGrowth),
             .unit = row.Product * data.buildMulty.Get(row.name, 1) * (isStand ? tapsPerSecond : 1),
             .bonusPerStaffLevel = data.buildGuardianMulty.Get(row.name)});
    }
    for (const GuardianData& row : GuardianData::All()) {
        // The speed divides, so a value of 0.5 doubles the unit.
        const double unit =
            row.Atk * data.guardianMulty.Get(row.name, 1) / data.guardianSpeed.Get(row.name, 1);
        _staff.push_back({.isStaff = true,
                          .index = row.Index,
                          .level = data.guardianLv.Get(row.name),
                          .openingPrice = row.G_Open,
                          .levelPrice = row.G_Upgrade,
                          .unit = row.name == kLifeRow ? 0 : unit});
    }
    for (std::vector<Row>* rows : {&_facilities, &_staff}) {
        for (Row& row : *rows) row.yield = row.YieldAt(row.level);
    }
    // Until this upgrade is open both lists below stay empty, and levels are all there is to
    // choose from.
    if (!data.IsUpgradeOpen(kFreeUpgrade)) return;
    for (const std::string& name : UpgradeManager::instance->upgradeOnList) {
        if (name != kBuyAllUpgrade) _upgrades.push_back(UpgradeData::GetEntity(name));
    }
    for (const BeefUpData& row : BeefUpData::All()) {
        const bool isOwned = (row.isBuild ? data.upgradeBuild : data.upgradeGold).Get(row.name);
        // Enhancements of a higher grade than the player's are left out, as are those already
        // owned.
        if (!isOwned && row.Grade <= data.grade) _enhancements.push_back(&row);
    }
}

double Shelf::Income(const Row& facility, double yield) const {
    // Staff member i + 1 belongs to facility i, and one not yet hired counts as level 1. A yield
    // of 100 with a member at level 5 and a bonus of 0.02 per level gives 100 * (1 + 0.1) = 110.
    return yield * (1 + std::max(_staff[facility.index + 1].level, 1) * facility.bonusPerStaffLevel);
}

// Gives the gain as a share of the present total. If a facility brings a quarter of the income and
// the upgrade triples it, the gain is 0.25 * (3 - 1) = 0.5. Effects on serving power are scaled
// down by kPowerWeight.
double Shelf::UpgradeGain(const UpgradeData& row) const {
    const double value = row.E_Value;
    const auto incomeShare = [this](int i) { return Income(_facilities[i], _facilities[i].yield) / _income; };
    const auto powerShare = [this](int i) { return kPowerWeight * _staff[i].yield / _power; };

    if (row.Effect == UpgradeE::open || row.Effect == UpgradeE::stageStart) return kFeatureAppeal;
    if (row.Effect == UpgradeE::allBuild) return value - 1;
    if (row.Effect == UpgradeE::allGuardian) return kPowerWeight * (value - 1);
    if (row.Effect == UpgradeE::achBuildEffect) {
        const int reached = State().ach_complateAchCount;
        // The bonus is added to one that already counts, so it is set against the present
        // multiplier. A value of 1 with 20 achievements adds 0.2; if these already give 0.05 each,
        // the multiplier is 2 and the gain 0.1.
        return value / 100 * reached / (1 + State().buildAchieveMulty * reached);
    }
    if (row.Effect == UpgradeE::e000_P) return value / 100 * _tapsPerSecond;
    if (const auto i = FacilityOf(row.Effect)) return incomeShare(*i) * (value - 1);
    if (const auto i = StaffPowerOf(row.Effect)) return powerShare(*i) * (value - 1);
    if (const auto i = StaffSpeedOf(row.Effect)) return powerShare(*i) * value / 100;
    // Member i works for facility i - 1, so a bonus must belong to member 1 or higher. It grows
    // with the member's level and is worth nothing while that is 0.
    if (const auto i = StaffBonusOf(row.Effect))
        return _facilities[*i - 1].yield * _staff[*i].level * value / 100 / _income;
    return kPerkAppeal;
}

double Shelf::LevelGain(const Row& row, int levels) const {
    const double more = row.YieldAt(row.level + levels) - row.yield;
    double gain = kLevelAppeal * levels + (row.level == 0 ? kNewRowAppeal : 0);
    if (!row.isStaff) {
        // Facility 1 gets the appeal of something new on top until the free upgrade is open, at
        // any level, which makes the bot favour it early on.
        const bool isTutorialGoal = row.index == 1 && !State().IsUpgradeOpen(kFreeUpgrade);
        return gain + Income(row, more) / _income + (isTutorialGoal ? kNewRowAppeal : 0);
    }
    // A staff level raises the income of the member's facility besides its own power. Member 0 has
    // no facility.
    if (row.index > 0) {
        const Row& facility = _facilities[row.index - 1];
        gain += facility.yield * facility.bonusPerStaffLevel * levels / _income;
    }
    return gain + kPowerWeight * more / _power;
}

// Each row offers its next level, and the levels up to its next milestone as one.
void Shelf::AddLevelOffers(std::vector<Row>& rows, std::vector<Offer>& offers) const {
    for (Row& row : rows) {
        const auto offer = [&](int levels) {
            // A run that would pass the highest level is dropped as a whole, not shortened.
            if (row.level + levels > State().maxUpgradeLV) return;
            offers.push_back({row.PriceOf(levels), LevelGain(row, levels), &row, levels});
        };
        offer(1);
        // Only the first unopened row is offered and none after it, so rows are opened in order.
        // Leaving here also keeps PriceOf from being asked for several levels at level 0.
        if (row.level == 0) break;
        offer(
            (row.isStaff ? Milestones::OfStaff(row.level) : Milestones::OfFacility(row.level)).levelsToNext);
    }
}

std::vector<Offer> Shelf::Offers() {
    // Starts just above zero so that the gains can be divided by the totals when nothing earns
    // yet. The first thing to earn then gets an enormous gain and outranks the fixed appeals.
    _income = _power = 1e-9;
    for (const Row& row : _facilities) _income += Income(row, row.yield);
    for (const Row& row : _staff) _power += row.yield;

    std::vector<Offer> offers;
    AddLevelOffers(_facilities, offers);
    if (State().IsUpgradeOpen("U_A0002")) AddLevelOffers(_staff, offers);
    for (const UpgradeData* row : _upgrades)
        offers.push_back({.price = row->Cost, .gain = UpgradeGain(*row) + kUpgradeAppeal, .upgrade = row});
    for (const bool isScenery : {false, true}) {
        // Takes the first one of each kind still on the list, so enhancements are offered in the
        // order of their table.
        const auto next = std::ranges::find(_enhancements, isScenery, &BeefUpData::isBuild);
        if (next == _enhancements.end()) continue;
        // The value is a percentage that adds to a multiplier, so it is divided by the present
        // one: 0.15 more on 1.5 is a gain of 0.1.
        const double share = (*next)->Value / 100.0 * State().rebirthBeefUpBonus;
        const double gain = isScenery ? kPowerWeight * share / State().guardianUpgradeMulty
                                      : share / State().buildUpgradeMulty;
        offers.push_back({.price = (*next)->Cost, .gain = gain + kUpgradeAppeal, .enhancement = *next});
    }
    return offers;
}

// Levels change the yields at once, but the totals stay as they were until the next Offers. An
// upgrade or enhancement is only struck off its list: the yields of the rows do not change, so
// later picks do not reckon with its effect.
void Shelf::Take(const Offer& offer, Basket& basket) {
    basket.gain += offer.gain;
    if (Row* row = offer.row) {
        row->level += offer.levels;
        row->yield = row->YieldAt(row->level);
        (row->isStaff ? basket.staffLevels : basket.facilityLevels)[row->index] += offer.levels;
    } else if (offer.upgrade) {
        std::erase(_upgrades, offer.upgrade);
        basket.upgrades.push_back(offer.upgrade->name);
    } else {
        std::erase(_enhancements, offer.enhancement);
        basket.enhancements.push_back(offer.enhancement->name);
    }
}

// Compares gain per price among the offers within reach. Of equals the first wins, and the result
// is empty if nothing is within reach.
std::optional<Offer> Best(const std::vector<Offer>& offers, double reach) {
    std::optional<Offer> best;
    for (const Offer& offer : offers) {
        if (offer.price > reach) continue;
        if (!best || offer.gain / offer.price > best->gain / best->price) best = offer;
    }
    return best;
}

}  // namespace

Basket FillBasket(double tapsPerSecond) {
    Basket basket;
    // Take uses a row's index as the position, so there must be a place for each row.
    basket.facilityLevels.resize(BuildData::CountEntities());
    basket.staffLevels.resize(GuardianData::CountEntities());

    // Gold per second, with the stand's income per tap turned into income by the taps made.
    const double income =
        State().incGold.ToDouble() + State().buildInc.Get(kStandRow).ToDouble() * tapsPerSecond;
    double wallet = State().nowGold().ToDouble();
    Shelf shelf(tapsPerSecond);
    for (int picks = 0; picks < kMostPicks; ++picks) {
        // The reach includes what the next 30 seconds will bring: with 1000 in the wallet and 50 a
        // second, offers of up to 2500 are compared.
        std::optional<Offer> best = Best(shelf.Offers(), wallet + income * kSavingSeconds);
        // A run of levels is begun before all of it can be paid for.
        if (best && best->price > wallet && best->levels > 1)
            best = Offer{best->row->PriceOf(1), best->gain / best->levels, best->row, 1};
        // If the best offer is within reach but not yet paid for, the basket ends here even when
        // cheaper things could be bought. That is how the bot saves up.
        if (!best || best->price > wallet) break;
        wallet -= best->price;
        shelf.Take(*best, basket);
    }
    return basket;
}

bool IsAnythingAffordable() {
    const double wallet = State().nowGold().ToDouble();
    // Taps affect only the gains and not the prices, so 0 will do here.
    Shelf shelf(0);
    return std::ranges::any_of(shelf.Offers(), [wallet](const Offer& offer) {
        // The staff row of index 0 does not count, so gold that would only pay for it gives false.
        const bool isWall = offer.row && offer.row->isStaff && offer.row->index == 0;
        return offer.price <= wallet && !isWall;
    });
}

// Adds up attack times rate over the staff hired so far, leaving out the life row as the Shelf
// does when it gives that row a unit of 0.
double ServingRate() {
    double rate = 0;
    for (const GuardianData& row : GuardianData::All()) {
        if (row.name == kLifeRow || State().guardianLv.Get(row.name) == 0) continue;
        rate += State().ShownAttack(row.name).ToDouble() * State().ShownRate(row.name);
    }
    return rate;
}

}  // namespace tavern::bot
