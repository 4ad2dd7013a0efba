/*
 * Decides what a throw brings up and adds prizes to the player's counts. A throw is rolled in two
 * stages: first its grade, whose value is the number of prizes, then a kind and an amount for each
 * prize from the design constants. HaulOf sums the prizes of a throw by kind, and CreditDailyPrize
 * pays one out. The functions here change counts but leave redrawing to their callers.
 */
#include "rewards/daily_prize.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>

#include "engine/random.h"
#include "state/data_manager.h"
#include "state/pond_haul.h"
#include "state/pond_limits.h"
#include "tables/economy_tables.h"

namespace tavern {
namespace {

// A hotteok prize is so many seconds of income, which counts as no less than this.
constexpr int kLeastIncome = 10;

struct PrizeKind {
    RewardType type;
    // As the design constants spell it.
    const char* row;
    const char* nameKey;
    // Null for hotteok, whose picture comes from DataManager instead; see DailyPrizeIcon.
    const char* icon;
};

// KindOf uses the enum value as an index, so the entries must stand in the order of RewardType. A
// new kind needs its entry at the matching place.
constexpr std::array kKinds = {
    PrizeKind{RewardType::gold, "Gold", "DailyF_Hotteok", nullptr},
    PrizeKind{RewardType::cash, "Cash", "DailyF_cash", "ui/jade"},
    PrizeKind{RewardType::ticketAxe, "Ticket", "DailyF_Ticket", "pond/axe_iron"},
    PrizeKind{RewardType::silverAxe, "SilverAxe", "DailyF_Silver", "pond/axe_silver"},
    PrizeKind{RewardType::goldAxe, "GoldAxe", "DailyF_Gold", "pond/axe_gold"},
};

const PrizeKind& KindOf(RewardType type) {
    return kKinds[static_cast<size_t>(type)];
}

int RollPercent() {
    // The upper end is exclusive, so the roll runs from 1 to 100.
    return Chance().Int(1, 101);
}

const PrizeKind& RollKind() {
    int rest = RollPercent();
    for (const PrizeKind& kind : kKinds) {
        // Takes the shares off the roll one by one until it is used up. With shares of 50 and 20
        // at the front, a roll of 65 leaves 15, then -5, and the second kind is drawn. A share of
        // 0 is passed over, because the rest is still above 0 at that point.
        rest -= BaseData::Get(fmt::format("Daily_Percent_{}", kind.row));
        if (rest <= 0) return kind;
    }
    // Reached when the shares add up to less than the roll; the last kind takes what is left over.
    return kKinds.back();
}

BigAmount RollAmount(const PrizeKind& kind) {
    const BigAmount drawn = Chance().Int(BaseData::Get(fmt::format("Daily_{}_Min", kind.row)),
                                         BaseData::Get(fmt::format("Daily_{}_Max", kind.row)) + 1);
    if (kind.type != RewardType::gold) return drawn;
    // A draw of 300 at an income of 4 counts the income as 10 and gives 3000.
    return drawn * std::max<BigAmount>(DataManager::instance->incGold, kLeastIncome);
}

void AddUpTo(int& count, const BigAmount& amount, int limit) {
    // The addition saturates so that a huge amount cannot overflow before the limit is applied. A
    // count already above the limit is brought down to it.
    count = std::min(SaturatingAdd(count, amount.ToInt()), limit);
}

}  // namespace

ThrowGrade RollThrowGrade() {
    const int roll = RollPercent();
    const int perfect = BaseData::Get("Daily_Reward_Perfect");
    if (roll <= perfect) return ThrowGrade::perfect;
    // With 10 for perfect and 30 for good, rolls of 1 to 10 are perfect, 11 to 40 good and the
    // rest normal.
    return roll <= perfect + BaseData::Get("Daily_Reward_Good") ? ThrowGrade::good : ThrowGrade::normal;
}

std::vector<DailyPrize> RollDailyPrizes(ThrowGrade grade) {
    std::vector<DailyPrize> prizes(static_cast<size_t>(grade));
    // Prizes are drawn independently, so a kind can come up more than once in a throw.
    for (DailyPrize& prize : prizes) {
        const PrizeKind& kind = RollKind();
        prize = {kind.type, RollAmount(kind)};
    }
    return prizes;
}

PondHaul HaulOf(const std::vector<DailyPrize>& prizes) {
    const auto sum = [&prizes](RewardType type) {
        BigAmount total;
        for (const DailyPrize& prize : prizes) {
            if (prize.rewardType == type) total += prize.amount;
        }
        return total;
    };
    return {.hotteok = sum(RewardType::gold),
            .jade = sum(RewardType::cash).ToInt(),
            .tickets = sum(RewardType::ticketAxe).ToInt(),
            .silverPoints = sum(RewardType::silverAxe).ToInt(),
            .goldPoints = sum(RewardType::goldAxe).ToInt()};
}

void CreditDailyPrize(const DailyPrize& prize) {
    DataManager& data = *DataManager::instance;
    switch (prize.rewardType) {
        case RewardType::gold: data.SetNowGold(data.nowGold() + prize.amount); break;
        case RewardType::cash: data.GetCash(prize.amount.ToInt()); break;
        case RewardType::ticketAxe: AddUpTo(data.dailyTicketCount, prize.amount, kMaxDailyTickets); break;
        case RewardType::silverAxe: AddUpTo(data.dailySilverCount, prize.amount, kMaxAxePoints); break;
        case RewardType::goldAxe: AddUpTo(data.dailyGoldCount, prize.amount, kMaxAxePoints); break;
    }
}

int DailyTicketAllowance() {
    return DataManager::instance->dailyTicketMax + DataManager::instance->dailyTicketMaxPurchase;
}

int DailyBuffAllowance() {
    return BaseData::Get("Daily_Buff_Max") + BaseData::Get("Daily_Buff_MaxPurchase");
}

// Does not look at `isGetDailyReward` itself, so a second call would grant the bonus again; the
// page checks the flag before opening the popup. The points stop at their limit, while axes and
// buffs are set directly to the allowance.
void GrantDayBonus() {
    DataManager& data = *DataManager::instance;
    CreditDailyPrize({RewardType::goldAxe, BaseData::Get("Daily_Get_Gold")});
    CreditDailyPrize({RewardType::silverAxe, BaseData::Get("Daily_Get_Silver")});
    data.dailyTicketCount = DailyTicketAllowance();
    data.dailybuffCount = DailyBuffAllowance();
    data.isGetDailyReward = true;
}

Sprite DailyPrizeIcon(RewardType type) {
    return type == RewardType::gold ? Sprite(DataManager::instance->currentGoldB())
                                    : Sprite(KindOf(type).icon);
}

const char* DailyPrizeNameKey(RewardType type) {
    return KindOf(type).nameKey;
}

}  // namespace tavern
