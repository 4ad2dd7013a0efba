/*
 * Shows the title's pages for a cloud slot that failed or needs a choice, and acts on their
 * buttons. The two error popups log what went wrong and can start the opening again through
 * `GlobalCloudOpen`. The choice page keeps both saves from `StartPage`, notes the column tapped in
 * `OnPopup`, and acts on it only in `OnYes`, so the three run in that order. Its subclasses supply
 * the question and what taking the local save means.
 */
#include "services/cloud_pages.h"

#include "engine/engine.h"
#include "engine/text/label.h"
#include "engine/text/rich_text.h"
#include "services/outside.h"
#include "services/sdk_manager.h"
#include "state/gold_string_changer.h"
#include "widgets/words.h"

namespace tavern {
namespace {

void LogCloudError(std::string_view code) {
    SDKManager::instance->LogEvent("Cloud_Error", "CloudErrorCode", code);
}

void Fill(const CloudChoicePage::Column& column, const SaveFacts& facts) {
    if (column.name) column.name->SetText(LiteralText(facts.name));
    column.rebirth->SetText(ToText(facts.rebirth));
    column.day->SetText(ToText(facts.day));
    column.time->SetText(GoldStringChanger::GetTimeStringColon(facts.time));
}

}  // namespace

void CloudOpenPopup::SetPage(const std::string& errorText) {
    // The first failure stays on screen: a later one is neither shown nor logged until the page
    // has been hidden.
    if (node().activeSelf()) return;
    node().SetActive(true);
    _error = errorText;
    const bool isTimeOut = errorText.empty();
    help->SetActive(!isTimeOut);
    context->SetText(isTimeOut ? Tr("OpenFailed_Context2") : LiteralText(errorText));
    SDKManager::instance->LogEvent(isTimeOut ? "Cloud_TimeOver" : "Cloud_OpenError");
    LogCloudError(isTimeOut ? "TimeOver" : "OpenError");
    // A real error logs its own text as a second code, after the general "OpenError".
    if (!isTimeOut) LogCloudError(errorText);
}

void CloudOpenPopup::OnRetry() {
    // Hidden before the slot is opened again, since `SetPage` ignores a failure while the page is
    // up.
    node().SetActive(false);
    CloudSaveManager::instance->GlobalCloudOpen();
}

void CloudOpenPopup::OnHelp() const {
    outside::OpenSupportMail(_error);
}

void CloudTextPopup::SetPage(const std::string& text, bool isVersionPopup) {
    node().SetActive(true);
    _isVersionPopup = isVersionPopup;
    context->SetText(text);
    btnText->SetText(Tr(isVersionPopup ? "TitleP_V_Btn" : "Btn_Retry"));
    // `exchange` returns the old value, so only the first showing of this page is logged,
    // whichever kind it was.
    if (std::exchange(_isLogged, true)) return;
    SDKManager::instance->LogEvent(isVersionPopup ? "Cloud_OldVersion" : "Cloud_LoadError");
}

void CloudTextPopup::OnBtn() {
    // Without a store to go to, this page is the only way on.
    if (_isVersionPopup && !outside::OpenLink("links.store")) return;
    node().SetActive(false);
    if (!_isVersionPopup) CloudSaveManager::instance->GlobalCloudOpen();
}

void CloudChoicePage::StartPage(const SaveData& saves) {
    _saves = saves;
    Fill(cloudColumn, saves.server);
    Fill(localColumn, saves.local);
    node().SetActive(true);
}

void CloudChoicePage::OnPopup(bool isCloud) {
    _isCloud = isCloud;
    const Question question = QuestionFor(isCloud);
    confirmText->SetText(Tr(question.body));
    yesText->SetText(Tr(question.yes));
    noText->SetText(Tr(question.no));
    confirm->SetActive(true);
}

void CloudChoicePage::OnYes() {
    confirm->SetActive(false);
    node().SetActive(false);
    // `TakeLocal` is virtual: one page starts the local save, the other quits.
    _isCloud ? CloudSaveManager::StartCloud(_saves) : TakeLocal();
}

void CloudChoicePage::OnNo() {
    confirm->SetActive(false);
}

void CloudSelectSave::Awake() {
    SDKManager::instance->LogEvent("Cloud_SelectSave");
}

void CloudConflitSave::Awake() {
    SDKManager::instance->LogEvent("Cloud_Conflict");
}

CloudChoicePage::Question CloudConflitSave::QuestionFor(bool isCloud) const {
    // The cloud side names only a body, so its buttons keep the default yes and no.
    return isCloud ? Question{"Conflit_Warning"}
                   : Question{"Conflit_WarningLocal", "Conflit_Quit", "Btn_Cancle"};
}

void CloudConflitSave::TakeLocal() {
    Engine::Current().Quit();
}

}  // namespace tavern
