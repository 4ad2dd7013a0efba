// The copy of the save file in the games service's slot.

#include <exception>
#include <memory>
#include <utility>

#include "engine/text/rich_text.h"
#include "state/cloud_save_client.h"
#include "state/data_manager.h"
#include "state/save_files.h"
#include "state/scene_link.h"
#include "tables/text_format.h"
#include "tables/text_manager.h"

namespace tavern {
namespace {

constexpr double kAnswerSeconds = 6;
constexpr double kResultSeconds = 0.8;
constexpr const char* kUnversionedCopy = "0.5.0";
constexpr const char* kTimedOut = "TimedOut";

std::string Text(std::string_view key) {
    return TextManager::instance->Text(key);
}

std::string FailureText(bool isSave, const std::string& error) {
    return Text(isSave ? "Save_Error" : "Load_Error") + "\n" + LiteralText(error);
}

// The client outlives the scene, so its answer may find nobody there.
template <class Call>
auto WhileAlive(const Tracked& owner, Call call) {
    return [life = owner.life(), call = std::move(call)](const auto&... results) {
        if (life->alive) call(results...);
    };
}

}  // namespace

bool DataManager::IsUploadAllowed() const {
    const ServiceStatus status = _link.Status();
    return status.isNetworkReachable && status.isAutoSave && isSetOn && isNoneError && !_isResetting &&
           !_link.IsLoadedOn();
}

void DataManager::AutoCloudSave(bool isLocal) {
    SetSaveData(false);
    if (!isLocal && IsUploadAllowed()) _link.GlobalAutoSave();
}

void DataManager::SaveCloudSave() {
    if (_isResetting) return;
    SaveNow(true);
    OpenCloudSave(true);
}

void DataManager::LoadCloudSave() {
    OpenCloudSave(false);
}

// Every step is watched, since the loading overlay would hold the player for ever. An answer that comes
// after all is still handled, and shows its own result.
void DataManager::WatchCloud() {
    _cloudWatchdog.Stop();
    _cloudWatchdog = Invoke(kAnswerSeconds, [this] {
        _link.LogEvent("CoundOpenError");
        ShowCloudResult(Text("Open_Error"));
    });
}

void DataManager::OpenCloudSave(bool isSave) {
    _link.SetLoadingPopup(true);
    WatchCloud();
    const auto onOpened = [this, isSave](const CloudSlot& savedGame, const std::string& error) {
        if (!error.empty()) {
            _link.LogEvent(isSave ? "CloudWriteError" : "CloudReadError");
            CloudNext(FailureText(isSave, error));
        } else if (isSave) {
            WriteSaveGame(savedGame);
        } else {
            ReadSaveGame(savedGame);
        }
    };
    _link.CloudClient().OpenWithAutomaticConflictResolution(kCloudSlot, WhileAlive(*this, onOpened));
}

void DataManager::WriteSaveGame(const CloudSlot& savedGame) {
    if (_isResetting) return;
    Bytes data;
    try {
        data = _store.ReadRaw();
        // After a save that failed, the file may be one that must not replace a good copy.
        RequireLoadable(_store.Open(data));
    } catch (const std::exception& error) {
        CloudNext(FailureText(true, error.what()));
        return;
    }
    WatchCloud();
    const auto onWritten = [this](const CloudSlot&, const std::string& error) {
        CloudNext(error.empty() ? Text("Save_Done") : FailureText(true, error));
    };
    _link.CloudClient().WriteSavedGameData(savedGame, data, WhileAlive(*this, onWritten));
}

void DataManager::ReadSaveGame(const CloudSlot& savedGame) {
    WatchCloud();
    const auto onRead = [this](const CloudSlot&, const std::string& data, const std::string& error) {
        if (!error.empty()) {
            CloudNext(FailureText(false, error));
        } else if (data.empty()) {
            CloudNext(Text("Load_None"));
        } else {
            LoadPlayFromServer(data);
        }
    };
    _link.CloudClient().ReadSavedGameData(savedGame, WhileAlive(*this, onRead));
}

void DataManager::LoadPlayFromServer(const std::string& data) {
    try {
        const std::string copyVersion = _store.Open(data).Get("version", kUnversionedCopy);
        if (IsFromNewerApp(copyVersion, _link.AppVersion())) {
            CloudNext(Format(Text("Load_Version"), LiteralText(copyVersion), LiteralText(version)));
            return;
        }
        InstallCloudCopy(_store, data);
        _link.SetLoadedOn(true);
        CloudNext(Text("Load_Done"));
    } catch (const std::exception& error) {
        // The copy may be the only one of a longer game, which another device can still read.
        _link.ForbidAutoSave();
        CloudNext(FailureText(false, error.what()));
    }
}

void DataManager::CloudNext(std::string text) {
    _cloudWatchdog.Stop();
    Invoke(kResultSeconds, [this, text = std::move(text)] { ShowCloudResult(text); });
}

void DataManager::ShowCloudResult(const std::string& text) {
    _link.SetLoadingPopup(false);
    _link.OpenConfirmPopup(text);
}

void DataManager::DeleteCloudSave(std::function<void(const std::string&)> onDone) {
    // Ends with the first outcome, so that a slot which opens too late is not deleted after all.
    const auto attempt = std::make_shared<Tracked>();
    const auto finish =
        WhileAlive(*attempt, [this, attempt, onDone = std::move(onDone)](const std::string& error) {
            attempt->Expire();
            _isResetting = error.empty();
            onDone(error);
        });
    const auto onOpened = [this, finish](const CloudSlot& savedGame, const std::string& error) {
        if (error.empty()) {
            _link.CloudClient().DeleteSavedGame(savedGame, WhileAlive(*this, finish));
        } else {
            finish(error);
        }
    };

    _isResetting = true;
    Invoke(kAnswerSeconds, [finish] { finish(kTimedOut); });
    _link.CloudClient().OpenWithAutomaticConflictResolution(
        kCloudSlot, WhileAlive(*this, WhileAlive(*attempt, onOpened)));
}

}  // namespace tavern
