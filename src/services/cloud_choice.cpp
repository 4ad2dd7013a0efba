// Which save the game starts from: the local file or its cloud copy.
#include <cstdlib>

#include "engine/node.h"
#include "engine/text/rich_text.h"
#include "flow/title_manager.h"
#include "platform/platform.h"
#include "services/cloud_client.h"
#include "services/cloud_pages.h"
#include "services/cloud_save_manager.h"
#include "services/sdk_manager.h"
#include "state/save_files.h"
#include "widgets/words.h"

namespace tavern {
namespace {

// Two saves of one account that are further apart than this are the player's to choose between.
constexpr int kCloseEnoughSeconds = 364;

// Throws for a save that the game could not start from.
SaveFacts FactsOf(const SaveDocument& save) {
    RequireLoadable(save);
    // A missing entry falls back to its default instead of failing. A save without a play time
    // therefore counts as 0, which Choose treats as not yet played.
    return {.id = save.Get("userID", ""),
            .name = save.Get("userName", ""),
            .version = save.Get("version", "0.0.0"),
            .day = save.Get("ach_bestStageNum", 0),
            .time = save.Get("ach_playTimer", 0),
            .rebirth = save.Get("ach_rebirthCount", 0)};
}

// FactsOf throws inside the callback for a file that cannot be loaded, so the facts are replaced
// only by those of a usable one. If there is none, they keep the app's own version, which
// StartCloud may show to the player.
SaveFacts LocalFacts() {
    SaveFacts facts{.version = Platform::Current().device.AppVersion()};
    LoadThroughBackups(
        Platform::Current().saveStore, [&facts](const SaveDocument& save) { facts = FactsOf(save); },
        [](std::string_view event) { SDKManager::instance->LogEvent(event); });
    return facts;
}

// The copy is opened apart from the store's cache, so one that is refused leaves nothing behind.
SaveFacts CloudFacts(const std::string& data) {
    const Platform& platform = Platform::Current();
    SaveFacts facts = FactsOf(platform.saveStore.Open(data));
    // The copy belongs to whoever is signed in, so the id and name come from the account and not
    // from the file. Choose compares this id with the one in the local save.
    facts.id = platform.games.PlayerId();
    facts.name = platform.games.PlayerName();
    return facts;
}

void ShowLoadError(std::string_view error) {
    TitleManager::instance->cloudTextPopup->SetPage(Tr("Load_Error") + "\n" + LiteralText(error), false);
}

// Picks a save or asks. Asking needs play time on both sides and a local id; different ids go to
// the conflict popup. With equal ids, 5000 seconds here against 5364 in the cloud differ by 364,
// which is within the limit, so the longer cloud copy starts unasked; 5365 would bring up the
// selection.
void Choose(const SaveData& saves) {
    const SaveFacts& local = saves.local;
    const SaveFacts& cloud = saves.server;
    if (local.time == 0)
        SDKManager::instance->LogEvent(cloud.time == 0 ? "First_Open_New" : "First_Open_Load");

    const bool mayAsk = local.time != 0 && cloud.time != 0 && !local.id.empty();
    if (mayAsk && local.id != cloud.id) {
        TitleManager::instance->conflictPopup->StartPage(saves);
    } else if (mayAsk && std::abs(std::int64_t{local.time} - cloud.time) > kCloseEnoughSeconds) {
        TitleManager::instance->selectSave->StartPage(saves);
    } else if (local.time < cloud.time) {
        // Also the path of a fresh install with a played copy in the cloud: 0 is less than its
        // time, and mayAsk is false.
        CloudSaveManager::StartCloud(saves);
    } else {
        // Equal times end here too, so nothing is installed when the copy has no more play time to
        // offer.
        CloudSaveManager::StartLocal();
    }
}

void OnSlotRead(const SaveFacts& local, const std::string& data, const std::string& error) {
    if (!error.empty()) return ShowLoadError(error);
    // The slot was read without an error but holds no save yet, so there is nothing to compare.
    if (data.empty()) {
        SDKManager::instance->LogEvent("First_Open_New");
        return CloudSaveManager::StartLocal();
    }
    try {
        // CloudFacts runs before Choose, so a damaged copy is reported before a save has been
        // picked, and neither one is started.
        Choose({local, CloudFacts(data), data});
    } catch (const SaveError& damage) {
        ShowLoadError(damage.what());
    }
}

}  // namespace

void CloudSaveManager::GlobalCloudOpen() {
    // Comes before the handle is taken below, so that the handle belongs to this opening and
    // answers to an earlier one are dropped.
    IgnoreLateAnswers();
    TitleManager::instance->StartTimer();
    CloudManager::Client().OpenWithAutomaticConflictResolution(
        kCloudSlot, [this, opening = Handle(_opening)](const auto& savedGame, const std::string& error) {
            if (opening && TitleManager::instance) ReadSaveGame(savedGame, error);
        });
}

void CloudSaveManager::ReadSaveGame(const ICloudSaveClient::Slot& savedGame, const std::string& openError) {
    TitleManager& title = *TitleManager::instance;
    title.StopTimer();
    const SaveFacts local = LocalFacts();
    if (!openError.empty()) return title.cloudOpenPopup->SetPage(openError);

    // A read may take as long as it needs, but a silent one must leave the player a way in.
    RoutineHandle slowRead =
        title.Invoke(TitleManager::kCloudSeconds, [&title] { title.cloudOpenPopup->SetPage(""); });
    // The local facts, the timer's handle and the opening's handle are copied into the callback,
    // since this method has returned by the time a slow answer comes.
    CloudManager::Client().ReadSavedGameData(
        savedGame, [local, slowRead, opening = Handle(_opening)](const auto&, const std::string& data,
                                                                 const std::string& error) mutable {
            // The opening may have been given up, or the title scene may have ended, while the
            // read was under way.
            if (!opening || !TitleManager::instance) return;
            slowRead.Stop();
            // An answer that comes after the wait still counts: the notice is taken down and the
            // choice goes on.
            TitleManager::instance->cloudOpenPopup->node().SetActive(false);
            OnSlotRead(local, data, error);
        });
}

void CloudSaveManager::StartCloud(const SaveData& saves) {
    const Platform& platform = Platform::Current();
    const std::string appVersion = platform.device.AppVersion();
    // Builds before 0.1.0 take any copy.
    if (IsFromNewerApp(appVersion, "0") && IsFromNewerApp(saves.server.version, appVersion)) {
        // A copy written by 1.5.0 is refused by app 1.4.0, which may not understand it. The
        // message names the copy's version and the local one.
        return TitleManager::instance->cloudTextPopup->SetPage(
            Tr("Load_Version", LiteralText(saves.server.version), LiteralText(saves.local.version)), true);
    }
    try {
        // Installed before the game starts, because the game loads from the store. If this throws,
        // StartGame is skipped and the error is shown.
        InstallCloudCopy(platform.saveStore, saves.serverFile);
        TitleManager::instance->StartGame();
    } catch (const SaveError& error) {
        ShowLoadError(error.what());
    }
}

void CloudSaveManager::StartLocal() {
    TitleManager::instance->StartGame();
}

}  // namespace tavern
