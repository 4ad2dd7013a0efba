/*
 * Walks the title and cloud pages, offline mode, the notices, the shop, the settings and the
 * profile. Most pages are reached by taps, but some are opened through the popup hosts or the hub,
 * and the title's own are switched on node by node. The title legs launch with staysOnTitle, since
 * Arrive would run on into the tavern. Cloud pages need two launches in a row: the first leaves a
 * save behind, the second meets it.
 */
#include <fmt/format.h>

#include "app/game.h"
#include "flow/popup_host.h"
#include "flow/title_manager.h"
#include "services/cloud_pages.h"
#include "tables/content_tables.h"
#include "tables/text_manager.h"
#include "tour/legs.h"
#include "widgets/words.h"

namespace tavern::legs {
namespace {

// Leaves a late game in the cloud, then meets it with an early save of this or another account.
void MeetCloudCopy(Tourist& t, bool isSameAccount) {
    t.Launch({.save = SaveOfEra(Era::late, "{}")});
    t.Settle();
    Data().AutoCloudSave(false);
    // The save gets a second to go out before the next launch replaces this game.
    t.Wait(1);
    // The account in the early save decides which question comes up: the signed-in player's own id
    // leads to CloudSelectSave, any other to CloudConflitSave.
    const std::string account = isSameAccount ? t.game().platform().games.PlayerId() : "another";
    // Doubled braces come out of fmt as single ones, so the other account gives {"userID":
    // "another", "userName": "Tori"}.
    const std::string keys = fmt::format(R"({{"userID": "{}", "userName": "Tori"}})", account);
    t.Launch({.save = SaveOfEra(Era::early, keys), .staysOnTitle = true});
}

// Declining the local save first lets one round show both confirmations. Taking the cloud save
// settles the question, so the second account needs launches of its own.
void CloudChoices(Tourist& t) {
    for (const bool isSameAccount : {true, false}) {
        MeetCloudCopy(t, isSameAccount);
        t.AwaitShown(isSameAccount ? "CloudSelectSave" : "CloudConflitSave");
        t.Stop("two-saves", 0.6);
        t.Visit("Local", "keep-local");
        t.Press("No");
        t.Visit("Cloud", "take-cloud");
        t.Press("Yes");
        t.EnterTavern();
    }
}

void TitlePages(Tourist& t) {
    t.Launch({.settings = {"games.sign_in=false"}, .staysOnTitle = true});
    // With sign-in and the HTTP head request left unanswered, the title stays on its loading page
    // while the pages below are shown by hand.
    t.game().platform().Faults()[Service::signIn] = {.isSilent = true};
    t.game().platform().Faults()[Service::httpHead] = {.isSilent = true};
    t.Stop("loading", 1.5);

    const TitleManager& title = *TitleManager::instance;
    // Switches the page off again after the stop, so that it does not lie over or under the next
    // one.
    const auto stopAt = [&t](Node& page, std::string_view name) {
        page.SetActive(true);
        t.Stop(name, 0.4);
        page.SetActive(false);
    };
    for (Node* page : {title.updatePopup, title.loginPopup, title.oskaLoginPopup, title.qxLoginRetryPopup,
                       title.qxCloudRetryPopup, title.offlineNoti}) {
        stopAt(*page, page->name);
    }
    // Both rounds use one stop name; the running number that Stop puts before it keeps their
    // pictures apart.
    for (const char* error : {"", "Unreachable"}) {
        title.cloudOpenPopup->SetPage(error);
        stopAt(title.cloudOpenPopup->node(), "cloud-closed");
    }
    for (const bool isNewer : {false, true}) {
        title.cloudTextPopup->SetPage(isNewer ? Tr("Load_Version", "1.1.0", "1.0.0") : Tr("Load_Error"),
                                      isNewer);
        stopAt(title.cloudTextPopup->node(), "cloud-unreadable");
    }
}

}  // namespace

void Title(Tourist& t) {
    TitlePages(t);
    CloudChoices(t);
}

void Offline(Tourist& t) {
    t.Arrive("{}", {.settings = {"network.reachable=false"}});
    t.Visit("GrowBtn", "pass", 1);
    t.GoHome();
    t.Press("Tabs/Shop");
    t.Visit("JadeBanner/Open", "jade");
    t.GoHome();
    PopupHandler::instance->OpenPopup("OfflineMode");
    t.Stop("notice", 0.6);
}

void Notices(Tourist& t) {
    t.Arrive();
    // On the main page back asks whether to quit, and the second press takes the question away.
    t.Back();
    t.Stop("quit", 0.6);
    t.Back();
    for (const char* page : {"QX_RecodePopup", "QxVipPopup"}) {
        PopupHandler::instance->OpenPopup(page);
        t.Stop(page, 0.6);
        t.GoHome();
    }
    EndPopupHandler::instance->OpenPopup("UpgradeReward");
    t.Stop("refund", 0.6);
    t.GoHome();

    Hub().SetLoadingPopup(true);
    t.Stop("loading");
    Hub().SetLoadingPopup(false);

    Hub().Noti(Tr("Noti_NoAdCardCount"));
    t.Stop("toast");
    // These notices are checked but not drawn, so the toast stop above stands for them all in the
    // pictures.
    for (const TransText& text : TransText::All()) {
        if (!text.name.starts_with("Noti_")) continue;
        Hub().Noti(Tr(text.name));
        t.Check("toast");
    }
    t.Wait(2);
    Hub().OnSaveErrorPopup("No space left on device");
    t.Stop("save-error", 0.6);
}

void Shop(Tourist& t) {
    // With 3 in nowCash the early leg cannot pay for pack S000 and ends at the shortage page; the
    // late save keeps its 98765 and buys it.
    t.Arrive(t.IsLate() ? "{}" : R"({"nowCash": 3})");
    t.Visit("Tabs/Shop", "tab");
    t.Browse("tab");
    t.Visit("JadeBanner/Open", "jade");
    t.Browse("jade");
    t.Visit("Take/Ready", "jade-paid", 1.2);
    t.Back();
    t.Stop("jade-waiting");
    t.Back();
    t.ScrollTo("S002/Buy");
    t.Visit("S002/Info", "info");
    t.Back();
    t.Visit("S002/Buy", "confirm-level");
    t.Back();
    t.ScrollTo("S000/Buy");
    t.Visit("S000/Buy", "confirm-pack");
    t.Visit("ShopConfirm/Window/Body/Buy", t.IsLate() ? "pack-paid" : "shortage", 1);
    t.GoHome();
    t.Visit("GrowBtn", "pass", 1);
    t.Browse("pass");
    t.Visit("Body/Next", "pass-advanced", 1);
}

void Settings(Tourist& t) {
    t.Arrive();
    t.Visit("SideButtons/Menu", "menu");
    t.Visit("MenuItems/Settings", "page");
    // The first turn flips every switch for the picture and the second flips them back, so the
    // later stops run with the settings the leg began with.
    for (int turn = 0; turn < 2; ++turn) {
        for (const char* toggle :
             {"Sound/Bgm", "Sound/Effect", "Effects/ProductEffect", "Effects/IngameEffect", "Power/Frame"}) {
            t.Press(toggle);
        }
        if (turn == 0) t.Stop("switched");
    }
    // Picks a language other than the current one: de when the tour runs in en, and en for all
    // others. Answering no keeps the tour's language for the steps that follow.
    t.Visit(TextManager::instance->language == Language::en ? "Languages/de" : "Languages/en", "language");
    t.Press("Body/No");
    t.Visit("Cloud/Load", "cloud-load");
    t.Back();
    t.Visit("Cloud/Save", "cloud-save");
    t.Press("CloudPopup/Window/Body/Yes");
    t.AwaitShown("ConfirmPopup");
    t.Stop("cloud-saved", 0.5);
    t.Press("ConfirmPopup/Window/Body/Confirm");
    t.Visit("Power/SavingMode", "power-saving", 2);
    t.GoHome();

    t.Press("SideButtons/Menu");
    t.Press("MenuItems/Settings");
    // Stays last, because it erases the game that the steps above run in.
    t.Visit("Foot/Reset", "reset");
    t.Press("Word/Input");
    // The word to type is read from the text table, so it fits whichever language the tour runs
    // in.
    t.Type(TextManager::instance->TextNoArabic("Cfg_resetCore"));
    t.Visit("Body/Erase", "reset-final");
    t.Press("Final/Window/Body/Yes");
    t.AwaitShown("ResetDone");
    t.Stop("reset-done", 0.6);
}

void Profile(Tourist& t) {
    t.Arrive();
    t.Visit("ProfileBtn", "card", 1);
    t.Visit("Buttons/Share", "share");
    t.Press("SharePanel/Window/Body/Close");
    t.Visit("Buttons/Invite", "invite");
}

}  // namespace tavern::legs
