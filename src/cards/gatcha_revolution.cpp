/*
 * Shows the result of evolving many cards, page by page, with the spent cards in the upper row and
 * the gained ones below the arrow. SetResult stores the lists, ShowPage takes one page off each,
 * and Proceed repeats this until no spent cards remain. The level-ups that came with the evolution
 * wait in _result and go to the upgrade popup at the end.
 */
#include "cards/gatcha_revolution.h"

#include "cards/gatcha_upgrade.h"
#include "flow/popup_host.h"

namespace tavern {
namespace {

constexpr double kStepSeconds = 0.08;
constexpr float kRowHeight = 330;
// From the arrow to the middle of either row.
constexpr float kRowOffset = 205;

}  // namespace

void GatchaRevolution::SetResult(OrderedMap<int> baseList, OrderedMap<int> resultList, CardLevelUps result) {
    _baseList = std::move(baseList);
    _resultList = std::move(resultList);
    _result = std::move(result);
    EndPopupHandler::instance->OpenPopup(node().name);
    ShowPage();
}

void GatchaRevolution::ShowPage() {
    BeginPage();
    // The page is taken before the caption is chosen, so an empty _baseList means that this is the
    // last one.
    double time = DealRow(TakePage(_baseList, kPageSize), 0, false) + kStepSeconds;
    closeBtnText->SetText(Tr(!_baseList.empty()             ? "Btn_Next"
                             : _result.levelsBefore.empty() ? "Btn_Close"
                                                            : "CardInfo_Enhance"));

    arrow->SetActive(false);
    _arrowAnim.Kill();
    _arrowAnim = HopIn(*arrow).SetDelay(time).OnStart([this] { arrow->SetActive(true); });

    // A card whose new copies went straight on into another evolution has nothing to show.
    OrderedMap<int> gained;
    // Entries without copies are dropped after the page is taken, so they still count towards its
    // size.
    for (const auto& [card, copies] : TakePage(_resultList, kPageSize)) {
        if (copies != 0) gained[card] = copies;
    }
    time = DealRow(gained, time, true);
    OpenBtn(time + kStepSeconds);
}

double GatchaRevolution::DealRow(const OrderedMap<int>& cards, double time, bool isResult) {
    const auto tiles =
        AddTiles(static_cast<int>(cards.size()), isResult ? kRowOffset : -kRowOffset, kRowHeight);
    // The time moves on before each tile. Three cards starting from 0 appear at 0.08, 0.16 and
    // 0.24, the arrow follows at 0.32 and the lower row begins at 0.40.
    for (auto tile = tiles.begin(); const auto& [card, copies] : cards) {
        (*tile++)->SetRevolutionCard(card, copies, time += kStepSeconds, isResult);
    }
    return time;
}

void GatchaRevolution::Skip() {
    CardReveal::Skip();
    // The arrow's motion is kept apart from the tiles, so it has to be finished here as well.
    _arrowAnim.Complete();
}

void GatchaRevolution::Proceed() {
    if (!_baseList.empty()) return ShowPage();
    // This popup closes before the upgrade popup gets its result. The levels themselves were
    // raised earlier, so only their display is left.
    EndPopupHandler::instance->ClosePopup();
    if (_result.levelsBefore.empty()) return;
    for (const BonusChange& change : _result.changes) change.ShowToastIfChanged();
    gatchaUpgrade->SetResult(std::move(_result.levelsBefore));
}

}  // namespace tavern
