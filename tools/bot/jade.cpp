/*
 * Spends jade on cards and in the shop, and looks after the cards. DrawCards decides which side
 * gets the paid draw, and VisitCards then draws, claims, levels and equips on that side's pages,
 * in this order, so that new cards are there when the best are chosen. BuyShopUpgrades keeps back
 * the price of a draw, and BuyPackForMilestone weighs a pack against the milestone's reward. A
 * press is no proof of a purchase, so the upgrade loop checks the level afterwards.
 */
#include <fmt/format.h>

#include <algorithm>
#include <map>

#include "bot/chores.h"
#include "cards/card_side.h"
#include "flow/game_manager.h"
#include "flow/ui_btn.h"
#include "tables/content_tables.h"
#include "tables/economy_tables.h"

namespace tavern::bot {
namespace {

constexpr const char* kConfirm = "ShopConfirm/Window/Body/Buy";
constexpr const char* kDrawButton = "GatchaMain/Window/Body/Draw";
// How many days the small and the large pack can be trusted to add to a run that has slowed.
constexpr int kSmallPackDays = 5;
constexpr int kLargePackDays = 15;

// How much a player cares for a level of each shop upgrade.
const std::map<std::string, double> kShopAppeal = {{"S002", 3}, {"S003", 2},  {"S004", 3},   {"S005", 3},
                                                   {"S006", 3}, {"S007", 2},  {"S008", 0.6}, {"S009", 0.6},
                                                   {"S010", 1}, {"S011", 0.8}};

bool IsSideOpen(bool isBuild) {
    return isBuild ? GameManager::instance->isBuildGatcha : GameManager::instance->isGuardianGatcha;
}

// Also asked of what a slot holds, kSlotNone included, so that slots and spare cards compare on
// one scale.
double EquipValue(const std::string& card) {
    return DataManager::instance->GetCardValue(card, false);
}

void Draw(Hands& hands, const std::string& section, const char* kind) {
    const std::string button = fmt::format("{}/Draws/{}", section, kind);
    if (!hands.Press(button)) return;
    // Without this wait the button could still be in reach from before, and ReturnTo would answer
    // before the draw has opened.
    hands.WaitUntil([] { return GameManager::instance->pageState == PageState::gatcha; }, 5);
    hands.ReturnTo(button);
}

void ClaimCollectionLevel(Hands& hands, const CardSide& side, const std::string& section) {
    const std::vector<bool>& taken = side.isBuild ? State().collectRewardB : State().collectRewardG;
    // Level 1 carries no reward, so level 3 means two: with one taken, the button is pressed. One
    // press a visit is made.
    if (std::ranges::count(taken, true) < side.CollectLv() - 1) hands.Press(section + "/Picture/Reward");
}

const GatchaCardData* BestSpareCard(const CardSide& side) {
    const GatchaCardData* best = nullptr;
    for (const GatchaCardData& card : GatchaCardData::All()) {
        const bool isSpare = card.IsBuild == side.isBuild && State().cardDatas.Get(card.name).isGet &&
                             !side.IsEquipped(card.name);
        // Null if there is no spare card; of equal cards the first in the table stays.
        if (isSpare && (!best || EquipValue(card.name) > EquipValue(best->name))) best = &card;
    }
    return best;
}

void EquipBestCards(Hands& hands, const CardSide& side) {
    const std::vector<std::string>& slots = side.Slots();
    for (int slot = 0; slot < std::ssize(slots); ++slot) {
        const bool isEarned = State().ach_bestStageNum >= DataManager::CardSlotStage(side.isBuild, slot);
        if (IsSlotShut(slots[slot]) && isEarned && hands.Open("Badge/Lock")) hands.Wait(1);
    }
    // Each round puts the best spare card in place of the weakest one. With slots worth 3 and 5
    // and spares worth 4 and 2, the 4 replaces the 3; then the best spare is 3 against 4, and it
    // stops. The number of slots bounds the rounds, even if a swap does not take.
    for (size_t swaps = 0; swaps < slots.size(); ++swaps) {
        const auto open = std::ranges::subrange(slots.begin(), std::ranges::find_if(slots, IsSlotShut));
        const auto weakest = std::ranges::min_element(open, {}, EquipValue);
        const GatchaCardData* card = BestSpareCard(side);
        // The empty check must come first, as `weakest` then points at no slot. Equal value is no
        // reason to swap.
        if (open.empty() || !card || EquipValue(card->name) <= EquipValue(*weakest)) return;

        const bool isSwap = *weakest != kSlotNone;
        if (!hands.PressInList(card->name)) return;
        hands.Wait(0.4);
        hands.Open("GatchaInfo/Window/Body/Equip");
        // The slot to give up has to be chosen if it holds a card. The buttons count from 1, so
        // index 0 is Slot1.
        if (isSwap) hands.Open(fmt::format("Slot{}", weakest - slots.begin() + 1));
    }
}

void VisitCards(Hands& hands, const CardSide& side, bool paysForOne) {
    if (!hands.OpenTab(side.isBuild ? UIBtn::kBuildView : UIBtn::kFoodView)) return;
    if (!hands.Open("Header/Cards") || !hands.Open(kDrawButton)) return;
    const std::string section = side.isBuild ? "Build" : "Guardian";
    if (side.IsGiftReady()) Draw(hands, section, "Gift");
    if (paysForOne) Draw(hands, section, "Normal");
    ClaimCollectionLevel(hands, side, section);

    // Claiming or drawing may have left a page open; the cards are levelled and equipped from the
    // page that has the draw button.
    if (!hands.ReturnTo(kDrawButton)) return;
    if (side.CanEnhance() && hands.Open("AllEnhance")) hands.ReturnTo(kDrawButton);
    EquipBestCards(hands, side);
}

int PriceOf(const ShopData& row) {
    // Rises evenly with the level: a base of 100 and an increase of 50 make 200 at level 2.
    return row.UpgradeBase + row.UpgradeIncrease * State().shopLv.Get(row.name);
}

// True means that the confirm button was tapped, not that the game sold anything.
bool BuyInShop(Hands& hands, const ShopData& row) {
    if (!hands.OpenTab(UIBtn::kShopView) || !hands.PressInList(row.name + "/Buy")) return false;
    hands.Wait(0.4);
    return hands.Press(kConfirm);
}

const ShopData* BestShopUpgrade() {
    const ShopData* best = nullptr;
    double bestWorth = 0;
    for (const auto& [name, appeal] : kShopAppeal) {
        const ShopData& row = *ShopData::GetEntity(name);
        // Appeal per jade: 3 at a price of 300 is worth 0.01 and beats 0.6 at 100, worth 0.006.
        // Rows at their highest level are passed over.
        const double worth = appeal / PriceOf(row);
        if (State().shopLv.Get(name) >= row.MaxLv || worth <= bestWorth) continue;
        best = &row;
        bestWorth = worth;
    }
    return best;
}

}  // namespace

void DrawCards(Hands& hands, bool paysForOne) {
    const CardSide facilities{true};
    const CardSide staff{false};
    // The paid draw goes to the side with less collected; the facilities get it on a tie or while
    // the staff's side is shut.
    const bool paysForStaff = IsSideOpen(false) && staff.CollectExp() < facilities.CollectExp();
    for (const CardSide& side : {facilities, staff}) {
        const bool pays = paysForOne && side.isBuild != paysForStaff;
        if (IsSideOpen(side.isBuild) && (pays || side.IsGiftReady())) VisitCards(hands, side, pays);
    }
}

void BuyShopUpgrades(Hands& hands) {
    if (!State().IsUpgradeOpen("U_A0005")) return;
    const int reserve = IsSideOpen(true) ? BaseData::Get("GatchaNormalCash") : 0;
    // If the best upgrade is too dear, the loop ends instead of taking a cheaper one. With a
    // reserve of 100, a row at 50 needs 150 in hand.
    for (const ShopData* row; (row = BestShopUpgrade()) && State().nowCash >= reserve + PriceOf(*row);) {
        const int level = State().shopLv.Get(row->name);
        // An unchanged level means that the purchase failed; going on would pick the same row
        // again and again.
        if (!BuyInShop(hands, *row) || State().shopLv.Get(row->name) == level) return;
    }
}

std::optional<std::string> BuyPackForMilestone(Hands& hands) {
    const auto milestones = GrowPurchaseData::All();
    // The first milestone past the best day so far, which needs the table in ascending order of
    // days.
    const auto next =
        std::ranges::upper_bound(milestones, State().ach_bestStageNum, {}, &GrowPurchaseData::Day);
    if (next == milestones.end() || next->Day - State().stageNum > kLargePackDays) return std::nullopt;
    // On day 40, a milestone on day 44 calls for S000 and one on day 48 for S001; one on day 56
    // was turned down above.
    const ShopData& pack =
        *ShopData::GetEntity(next->Day - State().stageNum > kSmallPackDays ? "S001" : "S000");
    // The pack may cost no more than the milestone gives back, nor more than is held.
    const int limit = std::min(State().nowCash, next->Free + next->Normal + next->Premium);
    if (pack.UpgradeBase > limit || !BuyInShop(hands, pack)) return std::nullopt;
    return pack.name;
}

}  // namespace tavern::bot
