/*
 * Draws a card of the collection from its table row and its saved state, and opens its info if it
 * is owned. SetCard must run before CallInfoPopup, which reads the row it stored. The helpers for
 * gauge, arrow and popup need no tile, and the info popup shares the gauge.
 */
#include "cards/gatcha_card_list.h"

#include "cards/card_look.h"
#include "cards/card_side.h"
#include "flow/game_manager.h"
#include "flow/popup_host.h"
#include "state/data_manager.h"
#include "tables/content_tables.h"
#include "widgets/motions.h"
#include "widgets/readouts.h"

namespace tavern {

using namespace widgets;

namespace {

constexpr Color kSilhouette = Color::Bytes(0, 0, 0, 150);
constexpr Color kFadedFrame = Color::Bytes(255, 255, 255, 128);

}  // namespace

// Copies may exceed what the step needs: 12 of 10 passes 1.2 to the gauge and counts as enough.
// The colour changes at the same point as the answer.
bool ShowCopies(Gauge& gauge, std::string_view card) {
    DataManager& data = *DataManager::instance;
    const CardData& saved = data.cardDatas[card];
    const int maxExp = data.GetCardMaxExp(saved.lv);
    const bool isEnough = saved.exp >= maxExp;
    gauge.SetValue(static_cast<float>(saved.exp) / maxExp);
    gauge.text->SetText(ProgressText(saved.exp, maxExp));
    gauge.fill->color = isEnough ? theme::kJade : theme::kIncome;
    return isEnough;
}

Node& AddUpgradeArrow(Node& parent, Vec2 point, Vec2 offset) {
    Node& arrow = parent.AddChild("UpArrow").Hidden().Pin(point, offset, {34, 34});
    Picture(arrow, "ui/arrow_up").color = Color::Hex(0x7be8a4);
    arrow.Add<AnimJump>();
    return arrow;
}

// The name must be in place before the popup opens, because GatchaInfo reads it in OnEnable.
void OpenCardInfo(std::string_view card) {
    PopupHandler::instance->dataName = card;
    PopupHandler::instance->OpenPopup("GatchaInfo");
}

void GatchaCardList::OnAdded() {
    _grade = &Picture(node());
    _icon = &Picture(node().AddChild("Picture").Box(8, 14, 96, 96));
    _owned = &node().AddChild("Owned").Fill();
    _levelText = &Text(_owned->AddChild("Level").Box(10, 89, 74, 26), {},
                       {.size = theme::kSmallSize, .align = Align::left, .outline = true});
    _slider = &Bar(_owned->AddChild("Copies").Box(8, 114, 96, 26));
    _upgradeArrow = &AddUpgradeArrow(*_owned, anchor::bottomRight, {0, -30});

    _notiIcon = &_owned->AddChild("New").Pin(anchor::topLeft, {-4, -4}, {36, 36});
    Picture(*_notiIcon, "card/new");
    _notiIcon->Add<Pulse>(1.15f, 0.6f);
    _equipIcon = &_owned->AddChild("Equipped").Pin(anchor::topRight, {2, -2}, {34, 34});
    Card(*_equipIcon, theme::kJade, Shape::kRound);
    Picture(_equipIcon->AddChild("Check").Fill(5), "ui/check");
}

void GatchaCardList::SetCard(std::string_view id) {
    DataManager& data = *DataManager::instance;
    const GatchaCardData& row = CardRow(id);
    const CardData& saved = data.cardDatas[id];
    _cardData = &row;
    node().name = id;
    _grade->sprite = DataManager::GetCardBgImage(row.Grade);
    _icon->sprite = CardPicture(row);
    _grade->color = saved.isGet ? theme::kWhite : kFadedFrame;
    _icon->color = saved.isGet ? theme::kWhite : kSilhouette;
    // The level, gauge and marks all hang under this node, so an unowned card hides them at once
    // and the rest of the method can be skipped.
    _owned->SetActive(saved.isGet);
    if (!saved.isGet) return;

    const CardSide side{row.IsBuild};
    // The top level ends only a card with no successor; the others can still evolve.
    const bool isFinished = row.IsLast && saved.lv >= data.cardMaxLv;
    _levelText->SetText(TwoToneLevelText(saved.lv));
    // ShowCopies stands first because it also fills the gauge. Put second, it would be skipped for
    // a finished card.
    _upgradeArrow->SetActive(ShowCopies(*_slider, id) && !isFinished);
    _notiIcon->SetActive(std::ranges::count(side.NewCards(), id) > 0);
    _equipIcon->SetActive(side.IsEquipped(id));
}

void GatchaCardList::CallInfoPopup() {
    if (DataManager::instance->cardDatas[_cardData->name].isGet) {
        OpenCardInfo(_cardData->name);
    } else {
        GameManager::instance->Noti(Tr("Noti_NoCard"));
    }
}

}  // namespace tavern
