/*
 * Awake records each child's x before the first Fold, and Unfold slides the children back out to
 * those x values by index, so every child must exist, in its final order, by then.
 */
#include "flow/btn_expand.h"

#include "engine/tween.h"
#include "widgets/basics.h"

namespace tavern {
namespace {

constexpr double kOpenSeconds = 5;

}  // namespace

void BtnExpand::Awake() {
    for (const auto& child : node().children()) _btnPosX.push_back(child->position.x);
    Fold();
}

void BtnExpand::OnTouch() {
    widgets::PlayUi("Btn");
    if (_isOpen) {
        Fold();
    } else {
        Unfold();
    }
}

void BtnExpand::Unfold() {
    for (size_t i = 0; const auto& child : node().children()) {
        child->SetActive(true);
        tween::MoveX(*child, _btnPosX[i], 0.3 + 0.05 * i).From(0).SetEase(Ease::outCubic);
        ++i;
    }
    _isOpen = true;
    icon->sprite = "ui/arrow";
    _autoClose = Invoke(kOpenSeconds, [this] { Fold(); });
}

void BtnExpand::Fold() {
    for (const auto& child : node().children()) child->SetActive(false);
    _isOpen = false;
    icon->sprite = "ui/menu";
    // A timer left running would fold the group early if it were reopened within the five seconds.
    _autoClose.Stop();
}

}  // namespace tavern
