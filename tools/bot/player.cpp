#include "bot/player.h"

#include "bot/chores.h"
#include "flow/game_manager.h"
#include "flow/ui_btn.h"
#include "state/upgrade_rules.h"
#include "tables/economy_tables.h"

namespace tavern::bot {
namespace {

// With the time that goes into shopping.
constexpr double kTapsPerSecond = 3;
constexpr double kTappingSeconds = 2;
// A trip through the tabs is made for this gain, or for any once this long has passed.
constexpr double kGainWorthATrip = 0.15;
constexpr double kSecondsBetweenTrips = 20;
constexpr double kSecondsBetweenErrands = 120;
// A run has slowed when this many days take this long.
constexpr size_t kPaceDays = 5;
constexpr double kSlowSeconds = 200;
// One that is short of the last run is given up only when its power has not leapt for this long either.
constexpr double kStalledSeconds = 900;
constexpr double kPowerLeap = 3;
constexpr double kSecondsBetweenSittings = 12 * kSecondsPerHour;

}  // namespace

Player::Player(Driver& driver, bool keepsTapping)
    : _hands(driver,
             [this] {
                 _journal.Observe({Played(), _date});
             }),
      _keepsTapping(keepsTapping) {}

void Player::PlayUntil(double played) {
    while (Played() < played) TakeTurn();
}

void Player::PlayDay(double sittingSeconds) {
    for (int sitting = 0; sitting < 2; ++sitting) {
        // A chore that runs over is made up for, so that the time played is what it claims to be.
        const double start = Played();
        PlayUntil((2 * (_date - 1) + sitting + 1) * sittingSeconds);
        _hands.GoHome();
        if (sitting == 1) ++_date;
        _hands.Away(kSecondsBetweenSittings - (Played() - start));
        _nextErrands = 0;
        if (State().stageNum != _day) ForgetPace();
    }
}

void Player::TakeTurn() {
    _hands.GoHome();
    CatchGift(_hands);
    const Basket basket = FillBasket(TapsPerSecond());
    const bool isTripDue = basket.gain > 0 && Played() >= _lastTrip + kSecondsBetweenTrips;
    if (basket.gain >= kGainWorthATrip || isTripDue) {
        const double start = Played();
        Buy(_hands, basket);
        _lastTrip = Played();
        if (Played() == start) TapOrWait();
    } else {
        UseSkills(_hands);
        TapOrWait();
        if (HasSlowed() && CanRebirth()) EndRun();
    }
    if (Played() >= _nextErrands) DoErrands();
}

void Player::DoErrands() {
    CollectRewards(_hands);
    const bool paysForDraw = _lastPaidDrawDate < _date && GameManager::instance->isBuildGatcha &&
                             State().nowCash >= BaseData::Get("GatchaNormalCash");
    if (paysForDraw) _lastPaidDrawDate = _date;
    DrawCards(_hands, paysForDraw);
    BuyShopUpgrades(_hands);
    _nextErrands = Played() + kSecondsBetweenErrands;
}

double Player::TapsPerSecond() const {
    return _keepsTapping || !State().IsUpgradeOpen(kStagesUpgrade) ? kTapsPerSecond : 0;
}

void Player::TapOrWait() {
    const bool taps = TapsPerSecond() > 0 && !GameManager::instance->isSkill1On;
    if (taps && _hands.OpenTab(UIBtn::kBuildView)) {
        _hands.Drum("E000/Touch", kTappingSeconds);
    } else {
        _hands.Wait(kTappingSeconds);
    }
}

bool Player::HasSlowed() {
    for (; _day < State().stageNum; ++_day) _dayStarts.push_back(Played());
    while (_dayStarts.size() > kPaceDays) _dayStarts.pop_front();
    const double power = ServingRate() / State().skillAllGuardianMulty;
    if (power > kPowerLeap * _powerAtLeap) {
        _powerAtLeap = power;
        _lastLeap = Played();
    }
    if (_dayStarts.empty() || Played() - _dayStarts.front() < kSlowSeconds) return false;
    return State().stageNum > State().beforeDayRecord || Played() - _lastLeap > kStalledSeconds;
}

void Player::ForgetPace() {
    _day = State().stageNum;
    _dayStarts = {Played()};
    _powerAtLeap = 0;
}

void Player::EndRun() {
    if (const auto pack = _hasBoughtPack ? std::nullopt : BuyPackForMilestone(_hands)) {
        // A pack leaves no trace in the save for the journal to find.
        _journal.firsts.try_emplace(*pack, Moment{Played(), _date});
        _hasBoughtPack = true;
        return ForgetPace();
    }
    PlayChallenges(_hands);
    Rebirth(_hands);
    SpendLotus(_hands);
    _hasBoughtPack = false;
    ForgetPace();
}

}  // namespace tavern::bot
