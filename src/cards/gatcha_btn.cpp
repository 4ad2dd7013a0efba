/*
 * Runs the header button that opens a side's card collection, and the marks on it. CheckNoti picks
 * the mark from the game state each time the button is enabled, and RenewCardMarks does so for
 * both sides after a change to the cards.
 */
#include "cards/gatcha_btn.h"

#include "cards/card_layouts.h"
#include "flow/game_manager.h"
#include "flow/popup_host.h"
#include "state/data_manager.h"
#include "widgets/motions.h"

namespace tavern {

using namespace widgets;

void GatchaBtn::OnEnable() {
    constexpr float kSlideDistance = 150;
    CheckNoti();
    // During a slide, position.x is not the resting place; starting again from it would leave the
    // button shifted.
    if (!notiIcon->activeSelf() || _slide.IsPlaying()) return;
    const float rest = node().position.x;
    _slide = tween::MoveX(node(), rest, 0.4).From(rest - kSlideDistance).SetEase(Ease::outBack);
}

void GatchaBtn::OnTouch() {
    // The name has to be set before the popup opens, as it tells the host which side to show.
    SubPageHandler::instance->dataName = _side.Name();
    SubPageHandler::instance->OpenPopup("GatchaMain");
}

bool GatchaBtn::CanOpenSlot() const {
    for (int index = 0; const std::string& slot : _side.Slots()) {
        const int stage = DataManager::CardSlotStage(_side.isBuild, index++);
        // The stage is compared as well, so a slot still marked as locked counts once its stage
        // has been reached.
        if (IsSlotShut(slot) && DataManager::instance->ach_bestStageNum >= stage) return true;
    }
    return false;
}

void GatchaBtn::CheckNoti() {
    // Something to do outranks something new, so the two marks are never shown together.
    if (_side.CanEnhance() || CanOpenSlot()) return SetNotiIcon(exclamation);
    SetNotiIcon(_side.NewCards().empty() ? none : newCard);
}

void GatchaBtn::SetNotiIcon(int index) {
    // An index outside the range leaves the marks as they are.
    if (index < none || index > newCard) return;
    notiIcon->SetActive(index == exclamation);
    notiIconNew->SetActive(index == newCard);
}

void RenewCardMarks() {
    DataManager& data = *DataManager::instance;
    // The flags of both sides are renewed before the buttons, whose CheckNoti reads its state from
    // DataManager.
    for (const bool isBuild : {true, false}) data.SetUpgradeCardNoti(isBuild);
    data.SetNoti(BadgeGroup::hotteok);
    GameManager::instance->gatchaBtnB->CheckNoti();
    GameManager::instance->gatchaBtnG->CheckNoti();
}

GatchaBtn& BuildGatchaBtn(Node& header, bool isBuild) {
    const CardSide side{isBuild};
    // Starts hidden, so that OnEnable does not run before the marks it uses have been set.
    Node& node = header.AddChild("Cards").Hidden().Pin(anchor::right, {-168, 0}, {64, 64});
    auto& self = node.Add<GatchaBtn>(side);
    IconButton(node, side.Emblem(), [&self] { self.OnTouch(); }).icon->node().Fill(4);

    self.notiIcon = &node.AddChild("Exclamation").Hidden().Pin(anchor::topRight, {8, -6}, {28, 28});
    Card(*self.notiIcon, theme::kEmphasis, Shape::kRound);
    Text(self.notiIcon->AddChild("Mark").Fill(-2), "!", {.size = 20});
    self.notiIconNew = &node.AddChild("New").Hidden().Pin(anchor::topRight, {10, -8}, {34, 34});
    Picture(*self.notiIconNew, "card/new");
    for (Node* mark : {self.notiIcon, self.notiIconNew}) mark->Add<Pulse>(1.15f, 0.6f);
    return self;
}

}  // namespace tavern
