/*
 * Switches the lower pages and keeps the tab looks and `viewIndex` in step with them. Taps go
 * through OnTouch, which refuses locked tabs, to SwitchTo, which adds the sound, the animation and
 * the page state to the plain Select. ShowPage only changes what is visible and leaves `viewIndex`
 * alone, which the card screen and the hurdle page build on.
 */
#include "flow/ui_btn.h"

#include "flow/game_manager.h"
#include "widgets/basics.h"

namespace tavern {

void UIBtn::OnTouch(int view) {
    if (tabs[view].usable->activeSelf()) {
        SwitchTo(view);
    } else {
        GameManager::instance->Noti(Tr("Noti_MenuLock"));
    }
}

void UIBtn::SwitchTo(int view) {
    if (viewIndex == view) return;
    if (view == kToolView) StartTouchAnim(false);
    Select(view);
    tween::Scale(*tabs[view].selected, 1, 0.25).From(1.15f).SetEase(Ease::inSine);
    GameManager::instance->SetPageState();
    widgets::PlayUi("Btn");
}

// `view` must be one of the five tabs, as it indexes `tabs`; kNoView and kHurdleView do not fit.
void UIBtn::Select(int view) {
    for (int i = 0; const Tab& tab : tabs) {
        const bool isSelected = i++ == view;
        tab.selected->SetActive(isSelected);
        tab.plain->SetActive(!isSelected);
    }
    viewIndex = view;
    ShowPage(tabs[view].page);
}

void UIBtn::ShowPage(Node* page) {
    for (const Tab& tab : tabs) tab.page->SetActive(false);
    GameManager::instance->screen.hurdlePage->SetActive(false);
    if (page) page->SetActive(true);
}

Node& UIBtn::SetBtn(DataType index, bool isOpen) {
    // Within this range the enum value is itself the tab index. Other types change no lock and get
    // the food tab's look.
    const bool isTab = index >= DataType::guardian && index <= DataType::shop;
    if (!isTab) return *tabs[kFoodView].usable;
    const Tab& tab = tabs[static_cast<int>(index)];
    tab.usable->SetActive(isOpen);
    tab.locked->SetActive(!isOpen);
    return *tab.usable;
}

void UIBtn::StartTouchAnim(bool isOn) {
    // Rewound before it is killed, so the tab is back at rest. Otherwise `rest` below could be
    // read in mid-hop, and the tab would drift with each restart.
    _touchMeAnim.Rewind().Kill();
    if (!isOn) return;
    Node& look = *tabs[kToolView].plain;
    const float rest = look.position.y;
    _touchMeAnim = tween::Sequence(*this)
                       .AppendInterval(1.4)
                       .Append(tween::ScaleY(look, 0.7f, 0.2).SetEase(Ease::outCubic))
                       .AppendInterval(0.1)
                       .Append(tween::MoveY(look, rest - 35, 0.35).SetEase(Ease::outCubic))
                       .Join(tween::ScaleY(look, 1, 0.5))
                       .Append(tween::MoveY(look, rest, 0.45).SetEase(Ease::outBounce))
                       .SetLoops(kForever);
}

void UIBtn::SetHurdle(bool isOn) {
    GameManager& hub = *GameManager::instance;
    if (!isOn) {
        // The exchange empties the list, so a second call turns nothing on again.
        for (Node* node : std::exchange(_hurdleOffs, {})) node->SetActive(true);
        // kNoView and kHurdleView, 5 and 10, are no tabs to return to, so the build page stands
        // in.
        SwitchTo(_beforeIndex < kNoView ? _beforeIndex : kBuildView);
        return;
    }
    _beforeIndex = std::exchange(viewIndex, kHurdleView);
    ShowPage(hub.screen.hurdlePage);
    hub.SetPageState();
    for (Node* node : hub.screen.hurdleOffObjs) {
        // Only nodes that were on are noted; those already off stay off when the hurdle ends.
        if (node->activeSelf()) _hurdleOffs.push_back(&node->Hidden());
    }
}

void UIBtn::OnlyGatchaOn(bool isBuild) {
    // Select is used because `viewIndex` may already be this tab while its page is hidden, and
    // SwitchTo would then return without showing it.
    Select(isBuild ? kBuildView : kFoodView);
}

}  // namespace tavern
