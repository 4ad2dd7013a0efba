// The gold tick and the one-second timer.

#include <algorithm>
#include <array>

#include "state/data_manager.h"
#include "state/scene_link.h"
#include "tables/economy_tables.h"

namespace tavern {
namespace {

constexpr double kTickSeconds = 0.04;
constexpr int kLocalSaveSeconds = 45;
constexpr int kCloudSaveSeconds = 90;

// Only entries 1 to 3 are read, because GetSkillTime takes the auto-tap's time from the shop row.
constexpr std::array<std::string_view, kSkillCount> kSkillRunTimes = {"", "Skill2EffectTime",
                                                                      "Skill3EffectTime", "Skill4EffectTime"};
constexpr std::array<std::string_view, kSkillCount> kSkillCoolTimes = {"Skill1CoolTime", "Skill2CoolTime",
                                                                       "Skill3CoolTime", "Skill4CoolTime"};
// Lengthens the auto-tap and shortens its cool-down.
constexpr const char* kAutoTapShopRow = "S008";

// Whether this second was the timer's last.
bool CountDown(int& timer) {
    // Going from 1 to 0 returns true; a timer already at 0 returns false, so whatever hangs on the
    // end happens once.
    if (timer > 0) return --timer == 0;
    timer = 0;
    return false;
}

// Above an hour a timer's text shows no seconds, so it changes only once a minute.
bool TextWillChange(int timer) {
    // Judged before the countdown: 7261 is about to become 7260, a new minute, while 7260 becomes
    // 7259 and waits.
    return timer > 0 && (timer <= kSecondsPerHour + 1 || timer % kSecondsPerMinute == 1);
}

}  // namespace

Routine DataManager::ResourceRenewal() {
    // Each tick pays its share of the income per second: 0.04 of it, so 25 ticks make up one
    // second's worth.
    const BigAmount step(kTickSeconds);
    for (;;) {
        SetNowGold(_nowGold + incGold * step);
        _link.ShowGold(_nowGold);
        co_await Seconds(kTickSeconds);
    }
}

Routine DataManager::Timer() {
    for (;;) {
        // A fault in some screen must not end the routine that saves the game.
        Guarded([this] {
            CountDownOffers();
            CountDownSkills();
            SetGoldBadges();
        });
        // Guarded apart from the countdowns, so a fault there costs neither the second of play
        // time nor the save.
        Guarded([this] { CountPlayTime(); });
        co_await RealSeconds(1);
    }
}

void DataManager::CountDownOffers() {
    // Must be worked out before the timers move, since TextWillChange expects the old values and a
    // cool-down going from 1 to 0 still has to be announced.
    const bool isRenewed = TextWillChange(adGoldTimer) || TextWillChange(adAtkTimer) ||
                           TextWillChange(adCashTimer) || adGoldCoolTimer > 0 || adAtkCoolTimer > 0;
    if (CountDown(adGoldTimer)) {
        SetAdGoldBonus();
        RenewIncomes();
    }
    // The bonus is set back first, because RenewAttacks multiplies by it.
    if (CountDown(adAtkTimer)) {
        SetAdAtkBonus();
        RenewAttacks();
    }
    CountDown(adGoldCoolTimer);
    CountDown(adAtkCoolTimer);
    for (int& timer : adGetCardTimer) CountDown(timer);
    if (CountDown(adCashTimer)) SetShopBadges();
    if (isRenewed) SetHunterStateChangeEvent();
}

void DataManager::CountDownSkills() {
    for (int skill = 0; skill < kSkillCount; ++skill) {
        // The cool-down is counted before the running time. In the other order, a skill ending now
        // with a cool-down of 60 would lose a second at once and start at 59.
        CountDown(SkillOffTimer(skill));
        if (CountDown(SkillOnTimer(skill))) {
            SkillOffTimer(skill) = GetSkillCoolTime(skill);
            _link.SetSkill(skill, false);
        }
    }
    if (CountDown(doubleBoosterCoolTime)) DoubleTouchDoneEventStart();
    if (CountDown(doubleBoosterEffectTime)) doubleBoosterCoolTime = BaseData::Get("DoubleCoolTime");
}

void DataManager::CountPlayTime() {
    _link.AchieveAdd(Achieve::playTimer, 1.0);
    // The argument is true at 45 and 135 seconds and false at 90 and 180. The longer interval
    // should stay a multiple of the shorter, or the false case comes up only at their common
    // multiples.
    if (ach_playTimer % kLocalSaveSeconds == 0) AutoCloudSave(ach_playTimer % kCloudSaveSeconds != 0);
}

void DataManager::ResumeRunningSkills() {
    for (int skill = 0; skill < kSkillCount; ++skill) {
        if (SkillOnTimer(skill) > 0) _link.SetSkill(skill, true);
    }
}

int DataManager::GetSkillTime(int index) {
    if (index < 0 || index >= kSkillCount) return 0;
    return index == 0 ? ShopValue(kAutoTapShopRow) : BaseData::Get(kSkillRunTimes[index]);
}

// A shop gain larger than the base time gives 0, not a negative cool-down. Unlike GetSkillTime, an
// index out of range throws here.
int DataManager::GetSkillCoolTime(int index) {
    return std::max(BaseData::Get(kSkillCoolTimes.at(index)) - (index == 0 ? ShopGain(kAutoTapShopRow) : 0),
                    0);
}

}  // namespace tavern
