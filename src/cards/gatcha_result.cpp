/*
 * Carries out a draw that has been paid for and shows its cards. SetResult draws all the cards at
 * once, then books their count and saves, while the tiles turn up one after another on a timetable
 * worked out during the drawing. The outcome is therefore settled before the player has seen it.
 * The buttons for another draw pass the request back to the draw screen with the same side.
 */
#include "cards/gatcha_result.h"

#include <set>

#include <fmt/format.h>

#include "cards/card_layouts.h"
#include "cards/card_look.h"
#include "cards/gatcha_card_get.h"
#include "flow/popup_host.h"
#include "rewards/store_achieve.h"
#include "state/data_manager.h"
#include "tables/content_tables.h"

namespace tavern {
namespace {

// Just above the draw-again buttons.
constexpr float kTilesBottom = 356;
constexpr float kTilesMiddle = (kResultTilesTop + kTilesBottom) / 2;
constexpr float kTilesHeight = kTilesBottom - kResultTilesTop;

std::string GradeAchievement(CardSide side, int grade) {
    constexpr int kFirstId = 32;
    // The ids run on from one side to the next. On the side with index 0, grade 1 gives achieve32
    // and grade 3 gives achieve34, and the other side starts kCardGradeCount later.
    return fmt::format("achieve{}", kFirstId + SideIndex(side.isBuild) * kCardGradeCount + grade - 1);
}

}  // namespace

void GatchaResult::SetResult(const CardDraw& draw) {
    PopupHandler::instance->OpenPopup(node().name);
    _side = draw.side;
    BeginPage();
    tween::Kill(*fade);
    tween::Fade(*fade, 0, 0.4).From(1).SetEase(Ease::inQuad);

    // The bonus is read before any card is drawn, since the change is measured against it.
    const double beforeBonus = _side.GetFactor();
    OpenBtn(DrawCards(draw) + 0.1, 0.3);
    BookDraw(draw.Count());

    if (const BonusChange change = _side.GetChange(beforeBonus); change.HasChanged()) {
        // The callback holds its own copies of the change and the side, so another draw in the
        // meantime can't alter what it reports.
        Invoke(0.1, [change, side = _side] {
            change.ShowToast(false);
            side.Renew();
        });
    }
}

double GatchaResult::DrawCards(const CardDraw& draw) {
    DataManager& data = *DataManager::instance;
    std::set<int> newGrades;
    double time = 0;
    for (GatchaCardGetList* tile : AddTiles(draw.Count(), kTilesMiddle, kTilesHeight)) {
        const std::string id = data.GetCard(_side.isBuild);
        const CardData& card = data.cardDatas[id];
        // The card is looked up after it was drawn, so a first copy shows as level 1 with a single
        // copy.
        const bool isFirst = card.lv == 1 && card.exp == 1;
        time += draw.StepSeconds();
        tile->SetGetCard(id, time, isFirst);
        if (!isFirst) continue;

        const int grade = CardRow(id).Grade;
        _side.NewCards().push_back(id);
        if (newGrades.insert(grade).second) StoreAchieve::Unlock(GradeAchievement(_side, grade));
        // The suspense is added after the tile has its time, so it holds back the cards that
        // follow. With steps of 0.1 and a suspense of 1, a new card at 0.2 puts the next one at
        // 1.3.
        time += GatchaCardGetList::SuspenseSeconds(grade);
    }
    return time;
}

void GatchaResult::BookDraw(int count) {
    DataManager& data = *DataManager::instance;
    // The sum stops at the type's limit instead of overflowing. It has to be stored before
    // SetCollectLv, which is given the new total.
    _side.CollectExp() = SaturatingAdd(_side.CollectExp(), count);
    data.SetCollectLv(_side.isBuild, _side.CollectExp());
    data.SetCardBonusGet(_side.isBuild);
    data.SetSaveData(false, true);
}

void GatchaResult::OnTouchNormal() {
    _gatchaPopup.OnTouchNormal(_side.isBuild);
}

void GatchaResult::OnTouchBig() {
    _gatchaPopup.OnTouchBig(_side.isBuild);
}

// Here rather than on the button, since a jade shop opened over the result closes it too.
void GatchaResult::OnDisable() {
    CardReveal::OnDisable();
    // Still shown: the scene is ending.
    if (!node().activeSelf()) _gatchaPopup.RenewalExp(_side.isBuild);
}

void GatchaResult::Proceed() {
    PopupHandler::instance->ClosePopup();
}

}  // namespace tavern
