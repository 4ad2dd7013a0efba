// Drawing, levelling and evolving cards, and what they add.

#include <algorithm>
#include <array>
#include <cmath>

#include <fmt/format.h>

#include "state/data_manager.h"
#include "tables/content_tables.h"
#include "tables/economy_tables.h"

namespace tavern {
namespace {

// Higher levels cost the same as this one.
constexpr int kLastPricedCardLv = 10;

// Keeps table order, which CardAllRevolution relies on to carry copies along a chain.
std::vector<const GatchaCardData*> CardsOf(bool isBuild) {
    std::vector<const GatchaCardData*> cards;
    for (const GatchaCardData& card : GatchaCardData::All()) {
        if (card.IsBuild == isBuild) cards.push_back(&card);
    }
    return cards;
}

// Null at the end of a chain.
const GatchaCardData* EvolvesInto(std::string_view cardName) {
    const GatchaCardData* card = GatchaCardData::GetEntity(cardName);
    // A chain is a run of neighbouring indices that ends at the row marked IsLast, so reordering
    // the table changes what evolves into what.
    return card && !card->IsLast ? GatchaCardData::GetEntity(card->Index + 1) : nullptr;
}

void AddCopies(CardData& card, int copies) {
    card.isGet = true;
    card.exp = SaturatingAdd(card.exp, copies);
}

}  // namespace

int DataManager::GetCardMaxExp(int currentLv) const {
    // Tested first, because at the top level the price is that of an evolution and no longer that
    // of a level.
    if (currentLv >= cardMaxLv) return BaseData::Get("CardMaxExp");
    if (currentLv <= 0) return 0;
    return BaseData::Get(fmt::format("CardExp{}", std::min(currentLv, kLastPricedCardLv)));
}

double DataManager::GetCardValue(std::string_view id, bool isGet) {
    const GatchaCardData* row = GatchaCardData::GetEntity(id);
    if (!row) return 0;
    // Level 1 is worth the bare base: base 5, step 2 and level 4 give 5 + 2 * 3 = 11.
    const int gained = cardDatas[id].lv - 1;
    return std::floor(isGet ? row->GetBase + row->GetUp * gained : row->EquipBase + row->EquipUp * gained);
}

void DataManager::SetCardBonusGet(bool isBuild) {
    // Owned cards add up: 10 and 15 percent give 125, stored as a factor of 1.25.
    double percent = 100;
    for (const GatchaCardData* card : CardsOf(isBuild)) {
        if (cardDatas[card->name].isGet) percent += GetCardValue(card->name, true);
    }
    (isBuild ? cardGetBonusB : cardGetBonusG) = percent / 100;
}

void DataManager::SetCardBonusEquip(bool isBuild) {
    double factor = 1;
    // Equipped cards multiply instead: 10 and 20 percent give 1.1 * 1.2 = 1.32. A slot without a
    // card has the value 0 and leaves the factor as it is.
    for (const std::string& slot : CardEquipList(isBuild)) factor *= 1 + GetCardValue(slot, false) / 100;
    (isBuild ? cardEquipBonusB : cardEquipBonusG) = factor;
}

void DataManager::RenewCardSide(bool isBuild) {
    // Both bonuses are set before incomes or attacks are recomputed from them.
    SetCardBonusEquip(isBuild);
    SetCardBonusGet(isBuild);
    if (isBuild) {
        RenewIncomes();
    } else {
        RenewAttacks();
    }
}

int DataManager::CardSlotStage(bool isBuild, int slot) {
    return BaseData::Get(fmt::format("CardLock{}{}", isBuild ? 'B' : 'G', slot + 1));
}

void DataManager::SetCardEquipLock(bool isBuild) {
    std::vector<std::string>& slots = CardEquipList(isBuild);
    slots.resize(isBuild ? kBuildSlotCount : kGuardianSlotCount, kSlotLock);
    for (int i = 0; std::string & slot : slots) {
        // The index advances here for every slot, filled ones included, so each slot is compared
        // with its own stage.
        const bool isEarned = ach_bestStageNum >= CardSlotStage(isBuild, i++);
        // Only the two markers are switched; an equipped card stays in its slot whatever the best
        // stage is.
        if (slot == kSlotLock || slot == kSlotReady) slot = isEarned ? kSlotReady : kSlotLock;
    }
}

int DataManager::GetCollectLvExp(int lv) {
    if (lv < 0 || lv >= GatchaPercentData::CountEntities()) return 0;
    int needed = 0;
    // With MaxEXP 10 and 20 in the first two rows, level 2 begins at 10 cards and level 3 at 30.
    for (const GatchaPercentData& level : GatchaPercentData::All().first(lv)) needed += level.MaxEXP;
    return needed;
}

void DataManager::SetCollectLv(bool isBuild, int exp) {
    // The loop has to test the row count before the cards drawn: GetCollectLvExp returns 0 at the
    // row count and beyond, which would otherwise let the level climb on without end.
    int level = 1;
    while (level < GatchaPercentData::CountEntities() && exp >= GetCollectLvExp(level)) ++level;
    (isBuild ? collectLvB : collectLvG) = level;
    // The draw chances depend on the level just set, so they are rebuilt after it.
    SetCardPercents(isBuild);
}

// A grade's share is split evenly among its cards.
void DataManager::SetCardPercents(bool isBuild) {
    const std::vector<const GatchaCardData*> cards = CardsOf(isBuild);
    // Collection levels count from 1 and rows from 0. The level must already lie within the table,
    // as SetCollectLv leaves it, since the row is used without a null check.
    const GatchaPercentData& shares = *GatchaPercentData::GetEntity((isBuild ? collectLvB : collectLvG) - 1);
    std::array<int, kCardGradeCount + 1> cardsOfGrade{};
    for (const GatchaCardData* card : cards) ++cardsOfGrade.at(card->Grade);

    Gatcha<std::string>& picker = _cardPickers[SideIndex(isBuild)];
    picker.Clear();
    for (const GatchaCardData* card : cards) {
        const auto share = static_cast<float>(shares.Share(card->Grade));
        // A share of 60 among 4 cards of a grade gives each a weight of 15. The divisor is at
        // least 1, because the card itself was counted.
        picker.Add(card->name, share / static_cast<float>(cardsOfGrade.at(card->Grade)));
    }
}

std::string DataManager::GetCard(bool isBuild) {
    const Gatcha<std::string>& picker = _cardPickers[SideIndex(isBuild)];
    // The picker stays empty until SetCardPercents has filled it; the caller then gets an empty
    // name and no copy is recorded.
    if (picker.IsEmpty()) return {};
    const std::string& name = picker.Get();
    // A first copy makes the card owned, but neither the side's bonus nor the collection level is
    // renewed here.
    AddCopies(cardDatas[name], 1);
    return name;
}

bool DataManager::CardLvUp(std::string_view cardName, bool isBuild, bool isCalculate) {
    if (!GatchaCardData::GetEntity(cardName)) return false;
    CardData& card = cardDatas[cardName];
    const int cost = GetCardMaxExp(card.lv);
    if (card.lv >= cardMaxLv || card.exp < cost) return false;

    card.exp -= cost;
    ++card.lv;
    if (isCalculate) RenewCardSide(isBuild);
    return true;
}

// Spends copies on each card until it reaches the top level or runs short. The level is noted
// before the first step, so the result holds only cards that rose, and the bonuses are recomputed
// once at the end.
OrderedMap<int> DataManager::CardAllLvUp(bool isBuild) {
    OrderedMap<int> levelsBefore;
    for (const GatchaCardData* card : CardsOf(isBuild)) {
        const int before = cardDatas[card->name].lv;
        while (CardLvUp(card->name, isBuild, false)) levelsBefore[card->name] = before;
    }
    if (!levelsBefore.empty()) RenewCardSide(isBuild);
    return levelsBefore;
}

bool DataManager::IsCardRevolution(std::string_view cardName, bool isBuildCard) {
    if (cardName == kAllRows) {
        return std::ranges::any_of(CardsOf(isBuildCard), [&](const GatchaCardData* card) {
            // The last card of a chain has nothing to evolve into, so its copies do not count for
            // the side.
            return !card->IsLast && IsCardRevolution(card->name, isBuildCard);
        });
    }
    if (!GatchaCardData::GetEntity(cardName)) return false;
    const CardData& card = cardDatas[cardName];
    return card.lv >= cardMaxLv && card.exp >= GetCardMaxExp(card.lv);
}

bool DataManager::CardRevolution(std::string_view cardName) {
    const GatchaCardData* next = EvolvesInto(cardName);
    if (!next || !IsCardRevolution(cardName, next->IsBuild)) return false;
    CardData& card = cardDatas[cardName];
    // The evolved card keeps its level and gives up only copies; the next card gains one.
    card.exp -= GetCardMaxExp(card.lv);
    AddCopies(cardDatas[next->name], 1);
    return true;
}

int DataManager::CardEachRevolution(std::string_view cardName, bool isBuild, bool isCalculate) {
    int steps = 0;
    // The first evolution goes through CardRevolution for its checks, which also ensures that
    // EvolvesInto is not null below.
    if (CardRevolution(cardName)) {
        // The rest go in one stroke, since a save may hold millions of copies.
        CardData& card = cardDatas[cardName];
        const int cost = GetCardMaxExp(card.lv);
        // With a cost of 50 and 175 copies, the first evolution leaves 125, so steps is 1 + 2 = 3,
        // 25 copies remain and the next card gains the other 2.
        steps = 1 + card.exp / cost;
        card.exp %= cost;
        AddCopies(cardDatas[EvolvesInto(cardName)->name], steps - 1);
    }
    if (isCalculate) RenewCardSide(isBuild);
    return steps;
}

CardEvolutions DataManager::CardAllRevolution(bool isBuild) {
    CardEvolutions result;
    // Copies gained by one card are already there when the loop reaches the next in its chain, so
    // a single call can evolve several links.
    for (const GatchaCardData* card : CardsOf(isBuild)) {
        const int steps = CardEachRevolution(card->name, isBuild, false);
        if (steps > 0) result.spent[card->name] = steps * GetCardMaxExp(cardMaxLv);
    }
    // Read only after all evolutions are done, so the counts reflect what a gaining card has
    // itself given up.
    for (const auto& [name, copies] : result.spent) {
        const std::string& next = EvolvesInto(name)->name;
        result.gained[next] = cardDatas[next].exp;
    }
    if (!result.spent.empty()) RenewCardSide(isBuild);
    return result;
}

}  // namespace tavern
