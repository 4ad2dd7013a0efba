/*
 * Pages through the upgraded cards by using up `_upgradeList`: ShowPage removes what it shows, and
 * Proceed closes the popup once nothing remains. With 45 cards the pages hold 20, 20 and 5.
 */
#include "cards/gatcha_upgrade.h"

#include "flow/popup_host.h"

namespace tavern {

OrderedMap<int> TakePage(OrderedMap<int>& list, size_t count) {
    OrderedMap<int> page;
    while (!list.empty() && page.size() < count) {
        const auto [card, number] = *list.begin();
        page[card] = number;
        list.erase(card);
    }
    return page;
}

void GatchaUpgrade::SetResult(OrderedMap<int> upgradeList) {
    _upgradeList = std::move(upgradeList);
    PopupHandler::instance->OpenPopup(node().name);
    ShowPage();
}

void GatchaUpgrade::ShowPage() {
    constexpr double kStepSeconds = 0.08;
    BeginPage();
    const OrderedMap<int> page = TakePage(_upgradeList, kPageSize);
    // Read after TakePage, so an empty list means that this page is the last.
    closeBtnText->SetText(Tr(_upgradeList.empty() ? "Btn_Close" : "Btn_Next"));

    const auto tiles = AddTiles(static_cast<int>(page.size()), 0, 700);
    double time = 0;
    for (auto tile = tiles.begin(); const auto& [card, beforeLv] : page) {
        (*tile++)->SetUpgradeCard(card, beforeLv, time += kStepSeconds);
    }
    // A full page deals its last tile at 20 * 0.08 = 1.6 seconds, which gives 1.7 here.
    OpenBtn(time + 0.1);
}

void GatchaUpgrade::Proceed() {
    if (_upgradeList.empty()) {
        PopupHandler::instance->ClosePopup();
    } else {
        ShowPage();
    }
}

}  // namespace tavern
