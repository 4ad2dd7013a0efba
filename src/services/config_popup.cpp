/*
 * Runs the settings page: each button changes a shared manager, and the page is then redrawn from
 * that manager's state instead of keeping its own copy. Cloud saving, loading and resetting are
 * handed to other popups, which are opened by name. Two actions wait for an answer: a language
 * change, held in `_changeLanguage` until the cover is answered, and a sign-in, which ends in
 * `LoginSuccess` or `LoginFailed`.
 */
#include "services/config_popup.h"

#include <array>

#include <fmt/format.h>

#include "engine/text/rich_text.h"
#include "flow/game_manager.h"
#include "flow/popup_host.h"
#include "platform/platform.h"
#include "services/outside.h"
#include "state/data_manager.h"
#include "tables/text_manager.h"
#include "widgets/phrases.h"

namespace tavern {
namespace {

using widgets::PlayUi;

// Compared with the best stage reached: at 9 a save is refused, at 10 it is offered.
constexpr int kFirstCloudSaveStage = 10;

void ShowSwitch(widgets::PushButton& button, std::string_view key, bool isOn) {
    button.SetAvailable(isOn);
    button.icon->grey = !isOn;
    button.caption->SetText(InReadingOrder({Tr(key), ":", " ", isOn ? "ON" : "OFF"}));
}

void OpenCloudPopup(const char* form) {
    // Set before the popup opens, because `CloudPopup` reads it in `OnEnable` to tell saving from
    // loading.
    GameManager::instance->popupName = form;
    EndPopupHandler::instance->OpenPopup("CloudPopup");
}

}  // namespace

std::string OwnName(Language language) {
    static constexpr std::array<std::string_view, kLanguageCount> kNames = {
        "한국어",   "English",   "日本語",  "简体中文", "繁體中文", "Deutsch",
        "Français", "Indonesia", "Español", "Türkçe",   "العربية"};
    // Indexed by the enum's value, so the names must stand in the order of `Language`. A new
    // language needs its name at the same position.
    return LiteralText(kNames[static_cast<int>(language)]);
}

void ConfigPopup::OnEnable() {
    cover->SetActive(false);
    PlayUi("Btn");
    ShowSwitches();
    ShowAccount();
}

void ConfigPopup::ShowSwitches() {
    const DataManager& data = *DataManager::instance;
    ShowSwitch(*bgmI, "Cfg_BGM", data.isBGMOn);
    ShowSwitch(*effectI, "Cfg_Effect", data.isEffectOn);
    // These two settings are stored as "off" flags, so they are negated to show whether the effect
    // is on.
    ShowSwitch(*productI, "Cfg_ProductEffect", !data.isOffProductEffect);
    ShowSwitch(*ingameI, "Cfg_IngameEffect", !data.isOffIngameEffect);
    // `isFastMode` goes with the 30 caption. On a PC the caption stays at 60 whatever the flag
    // says.
    frameText->SetText(Tr(data.isFastMode && !SDKManager::instance->isPC ? "Cfg_Frame30" : "Cfg_Frame60"));
}

void ConfigPopup::ShowAccount() {
    const Games& games = Platform::Current().games;
    const bool isSignedIn = games.IsSignedIn();
    const std::string name = Emphasised(LiteralText(games.PlayerName()));
    guideText->SetText(isSignedIn ? Tr("Cfg_Cloud_AutoSaveGuide", name) : Tr("Cfg_Save_Guide"));
    loginBtn->SetActive(!isSignedIn);
    // Login and save buttons are opposites, so exactly one of them is active.
    saveBtn->SetActive(isSignedIn);
}

void ConfigPopup::SetBGM() {
    PlayUi("Btn");
    GameManager::instance->SetBgm();
    ShowSwitches();
}

void ConfigPopup::SetEffect() {
    PlayUi("Btn");
    GameManager::instance->SetEffect();
    ShowSwitches();
}

void ConfigPopup::SetProductEffect() {
    PlayUi("Btn");
    DataManager::instance->isOffProductEffect ^= true;
    ShowSwitches();
}

void ConfigPopup::SetIngameEffect() {
    PlayUi("Btn");
    DataManager::instance->isOffIngameEffect ^= true;
    ShowSwitches();
}

void ConfigPopup::SetFrame() {
    PlayUi("Btn");
    DataManager::instance->isFastMode ^= true;
    GameManager::instance->SetTargetFrame();
    if (SDKManager::instance->isPC) GameManager::instance->Noti(Tr("Noti_NoSupport"));
    ShowSwitches();
}

void ConfigPopup::CallPowerSavingMode() {
    PlayUi("Btn");
    GameManager::instance->OnPowerSavingMode();
    PopupHandler::instance->ClosePopup();
}

void ConfigPopup::SetLanguage(Language language) {
    PlayUi("Btn");
    // Picking the language already in use asks nothing and restarts nothing.
    if (language == TextManager::instance->language) return;
    // Only remembered here; the game keeps its present language until the second form gets a yes.
    _changeLanguage = language;
    coverLanguage->SetText(OwnName(language));
    cover->SetActive(true);
}

void ConfigPopup::SetLanguage(bool isOn) {
    if (!isOn) return cover->SetActive(false);
    // The new language is put in place first, so that the save and the reloading of the texts both
    // run with it. The restart comes last.
    TextManager::instance->language = _changeLanguage;
    DataManager::instance->SetSaveData(true);
    TextManager::instance->SetTextAsset();
    DataManager::instance->LoadingReset();
}

void ConfigPopup::SetSave() {
    PlayUi("Btn");
    if (DataManager::instance->ach_bestStageNum < kFirstCloudSaveStage)
        return GameManager::instance->Noti(Tr("Noti_NoSave"));
    OpenCloudPopup("Save");
}

void ConfigPopup::SetLoad() {
    PlayUi("Btn");
    OpenCloudPopup("Load");
}

void ConfigPopup::RetryLogin() {
    // Both answers to the sign-in must take this loading popup down again.
    GameManager::instance->SetLoadingPopup(true);
    SDKManager::instance->RetryLogin(*this);
}

// The restart lets the title choose between this save and the account's cloud copy.
void ConfigPopup::LoginSuccess() {
    GameManager& hub = *GameManager::instance;
    hub.SetLoadingPopup(false);
    DataManager::instance->SetSaveData(true);
    hub.isLoadedOn = true;
    // The flag and the text are left on the hub before the popup opens, in the same way as
    // `popupName`.
    hub.cofirmPopupText = Tr("Login_Done");
    EndPopupHandler::instance->OpenPopup("ConfirmPopup");
}

void ConfigPopup::LoginFailed() {
    GameManager::instance->SetLoadingPopup(false);
    GameManager::instance->Noti(Tr("LoginN_Title"));
}

void ConfigPopup::Clipboard() {
    const Platform& platform = Platform::Current();
    if (!platform.games.IsSignedIn()) return GameManager::instance->Noti(Tr("LoginN_Title"));
    // `Copy` reports whether it worked, and the notice follows that result, so the player is not
    // told of a copy that was not made.
    const bool isCopied = platform.clipboard.Copy(platform.games.PlayerId());
    GameManager::instance->Noti(Tr(isCopied ? "Config_Clipboard" : "Noti_NoSupport"));
}

void ConfigPopup::SetReset() {
    PlayUi("Btn");
    // A reset is offered only to a signed-in player; others get a notice and the confirmation does
    // not open.
    if (!Platform::Current().games.IsSignedIn()) return GameManager::instance->Noti(Tr("Login_Failed"));
    EndPopupHandler::instance->OpenPopup("ResetConfirm");
}

void ConfigPopup::Cafe() {
    PlayUi("Btn");
    const Language language = TextManager::instance->language;
    // A range test on the enum, so it depends on the order of `Language`: the values from `ko` to
    // `zht` have a news page each, and the rest share the common one. A language inserted between
    // them would need its own link.
    const bool hasOwnPage = language >= Language::ko && language <= Language::zht;
    outside::OpenLink(hasOwnPage ? fmt::format("links.news_{}", kLanguageCodes[static_cast<int>(language)])
                                 : "links.news");
}

void ConfigPopup::Twitter() {
    PlayUi("Btn");
    outside::OpenLink("links.social");
}

void ConfigPopup::OpenTerms() {
    PlayUi("Btn");
    outside::OpenLink(TextManager::instance->language == Language::ko ? "links.terms_ko" : "links.terms");
}

void ConfigPopup::Support() {
    PlayUi("Btn");
    outside::OpenSupportMail();
}

}  // namespace tavern
