/*
 * Works out which page or popup is in front and lets the back key act on that one. Attention looks
 * at the hub's flags and the popup hosts, SetPageState stores the answer in pageState, and Escape
 * acts on the stored answer and then has it worked out anew. pageState must therefore be refreshed
 * after anything opens or closes, or the next key press acts on an old state.
 */
#include "flow/page_state.h"

#include "flow/game_manager.h"
#include "flow/popup_host.h"
#include "flow/ui_btn.h"
#include "rewards/dialog_handler.h"
#include "rewards/get_reward_popup.h"
#include "rewards/reward_ad_popup.h"
#include "services/no_cash_popup.h"
#include "services/power_saveing_mode.h"
#include "services/profile_page.h"
#include "state/data_manager.h"

namespace tavern {
namespace {

PageState Attention(const GameManager& hub) {
    const PopupHost& sub = *SubPageHandler::instance;
    const PopupHost& popup = *PopupHandler::instance;
    const PopupHost& end = *EndPopupHandler::instance;

    // The first match wins, so the order of the checks is the ranking. With a popup open over a
    // subpage the answer is popup, and subpage comes up only after that popup has closed.
    if (hub.isNoneEscape) return PageState::noneEscape;
    if (hub.isSavingMode) return PageState::savingMode;
    if (DialogHandler::instance->isDialogOn()) return PageState::dialog;
    if (hub.getRewardPopup->IsOn()) return PageState::getReward;
    if (hub.noCashPopup->node().activeSelf()) return PageState::noCashPopup;
    if (hub.profilePage->isProfileOn) return PageState::profile;
    // Asked before the draw and before the other end popups, because confirmPopup has no case in
    // Escape: the key closes neither this popup nor what lies under it.
    if (end.currnetPopup == "ConfirmPopup") return PageState::confirmPopup;
    if (hub.OnClosePopup) return PageState::gatcha;
    if (end.IsOn()) return PageState::endPopup;
    if (popup.currnetPopup == "RewardAD") return PageState::rewardAD;
    // BonusPopup over WelcomeBack gets a state of its own that the key leaves alone; without
    // WelcomeBack it falls through to the checks below.
    if (popup.currnetPopup == "BonusPopup" && sub.currnetPopup == "WelcomeBack")
        return PageState::welcomeBackBonus;
    if (hub.gatchaHand->activeSelf()) return PageState::gatchaHand;
    if (popup.IsOn()) return PageState::popup;
    if (sub.currnetPopup == "WelcomeBack") return PageState::welcomeBack;
    if (sub.currnetPopup == "DailyRewarding") return PageState::dailyRewarding;
    if (sub.IsOn()) return PageState::subpage;
    if (MainPageHandler::instance->IsOn()) return PageState::mainpage;
    if (hub.uibtn->viewIndex == UIBtn::kHurdleView) return PageState::hurdle;
    return hub.uibtn->viewIndex == UIBtn::kBuildView ? PageState::main : PageState::mainOther;
}

}  // namespace

std::string_view PageStateName(PageState state) {
    // The state's number is the index, so the names must stand in the order of PageState's values,
    // and a new state needs its name at the same place.
    static constexpr std::string_view kNames[] = {
        "main",     "mainOther",  "subpage",        "popup",       "welcomeBack",
        "rewardAD", "endPopup",   "getReward",      "noCashPopup", "dialog",
        "mainpage", "savingMode", "dailyRewarding", "profile",     "welcomeBackBonus",
        "gatcha",   "gatchaHand", "confirmPopup",   "hurdle",      "noneEscape"};
    return kNames[static_cast<int>(state)];
}

void GameManager::SetPageState() {
    pageState = Attention(*this);
    // A page that was opened over the rebirth's popup took it along when it closed, and the lotus would be
    // left unpaid with the back key dead. So the popup comes back once nothing else is in front.
    const bool isUnpaid = isRebirthCountDue && DataManager::instance->isRebirthStart;
    if (isUnpaid && (pageState == PageState::main || pageState == PageState::mainOther)) {
        PopupHandler::instance->OpenPopup("RebirthCount");
        // Worked out again, since the answer from before the popup opened would still name the
        // page beneath it.
        pageState = Attention(*this);
    }
}

void GameManager::Escape() {
    if (isQuiting) return;
    // Until a rebirth's points are paid, its popup stays, though what was opened over it may be closed.
    // A story scene or a pay-out (the start hotteok) is above every host and takes the key as anywhere.
    const bool isAboveHosts = pageState == PageState::dialog || pageState == PageState::getReward;
    if (DataManager::instance->isRebirthStart && !isAboveHosts) {
        const PopupHost& popups = *PopupHandler::instance;
        const bool isCountInFront = popups.IsOn() && popups.currnetPopup == "RebirthCount";
        if (isCountInFront || pageState == PageState::main || pageState == PageState::mainOther ||
            pageState == PageState::noneEscape) {
            // Going on to the switch from main would offer to quit, and from mainOther would
            // change the tab; SetPageState instead brings the popup back if it is due.
            return SetPageState();
        }
    }

    switch (pageState) {
        case PageState::main: PopupHandler::instance->OpenPopup("GameQuit"); break;
        case PageState::mainOther: uibtn->OnBuild(); break;
        case PageState::subpage: SubPageHandler::instance->ClosePopup(); break;
        case PageState::popup:
            if (PopupHandler::instance->currnetPopup != "DailyBonus") PopupHandler::instance->ClosePopup();
            break;
        case PageState::rewardAD: rewardAdPopup->OnTouchADGet(); break;
        case PageState::endPopup: EndPopupHandler::instance->ClosePopup(); break;
        case PageState::getReward: getRewardPopup->OnTouch(); break;
        case PageState::noCashPopup: noCashPopup->OnClose(); break;
        case PageState::dialog: DialogHandler::instance->OnSkip(); break;
        case PageState::mainpage: MainPageHandler::instance->ClosePopup(); break;
        case PageState::savingMode: savingMode->OffSavingMode(); break;
        case PageState::profile: profilePage->Close(); break;
        case PageState::gatcha: OnClosePopup->OnClose(); break;
        // confirmPopup, gatchaHand, hurdle, noneEscape, welcomeBack, dailyRewarding and
        // welcomeBackBonus end up here: the key is used up without closing anything.
        default: break;
    }
    // What was just closed may have uncovered something else, such as a subpage under a popup, and
    // the next press has to find that one.
    SetPageState();
}

}  // namespace tavern
