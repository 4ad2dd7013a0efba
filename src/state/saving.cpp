// When the state is saved and loaded, and what the player is told when that fails.

#include <algorithm>
#include <exception>
#include <utility>

#include "engine/problems.h"
#include "state/data_manager.h"
#include "state/pond_haul.h"
#include "state/pond_limits.h"
#include "state/save_files.h"
#include "state/save_format.h"
#include "state/scene_link.h"
#include "tables/economy_tables.h"
#include "tables/text_manager.h"

namespace tavern {
namespace {

constexpr double kSaveDelaySeconds = 1.2;

// What saves from before these keys existed are given.
constexpr int kOldSaveCashOffers = 5;
constexpr int kOldSaveSkillResets = 3;

// Runs one step of a save; if it fails, logs the event, shows the reason and returns false.
bool Attempt(SceneLink& link, std::string_view failureEvent, const std::function<void()>& step) {
    try {
        step();
        return true;
    } catch (const std::exception& error) {
        link.LogEvent(failureEvent);
        link.OnSaveErrorPopup(error.what());
        return false;
    }
}

}  // namespace

void DataManager::LoadSave() {
    // A first run keeps these, and the values of the resets.
    version = _link.AppVersion();
    endDate = startDate;
    endTime = _link.GetTime();

    const LoadOutcome outcome = LoadThroughBackups(
        _store, [this](const SaveDocument& document) { GetPlayData(document); },
        [this](std::string_view event) { _link.LogEvent(event); });
    isNoneError = outcome == LoadOutcome::loaded || outcome == LoadOutcome::noSave;
    _isFileStuck = outcome == LoadOutcome::stuck || outcome == LoadOutcome::stuckWithBackup;
    _isBegunAnew = outcome == LoadOutcome::stuck || outcome == LoadOutcome::damaged;

    UpdateReset();
    for (const RebirthData& row : RebirthData::All()) SetRebirthEffect(row.name, true);
}

// Reads into a copy, so that a file which fails halfway leaves nothing of itself behind.
void DataManager::GetPlayData(const SaveDocument& document) {
    SavedState defaults = *this;
    defaults.stageNum = 1;
    defaults.ach_playDayCount = 0;
    defaults.dailyTicketCount = dailyTicketMax;
    defaults.adCashCount = kOldSaveCashOffers;
    defaults.skillResetCount = kOldSaveSkillResets;
    defaults.endTime = DateTime::Min();
    static_cast<SavedState&>(*this) = ReadSavedState(document, std::move(defaults));
}

void DataManager::WriteKeys(SaveDocument& document) const {
    const SaveStamp stamp{.version = _link.AppVersion(),
                          .language = TextManager::instance->language,
                          .hasClock = !isOfflineMode,
                          .endDate = startDate,
                          .endTime = _link.GetTime()};
    const auto pondHaul = PondEscrow::instance ? PondEscrow::instance->haul : std::nullopt;
    if (offlineGold.IsZero() && !pondHaul) return WriteSavedState(*this, stamp, document);

    // The stamp ends the absence and the axe is gone, so the file must hold what they bring even while it
    // waits to be shown.
    const PondHaul haul = pondHaul.value_or(PondHaul{});
    SavedState paid = *this;
    paid._nowGold = Capped(_nowGold + offlineGold + haul.hotteok);
    paid.nowCash = SaturatingAdd(nowCash, haul.jade);
    paid.dailyTicketCount = std::min(dailyTicketCount + haul.tickets, kMaxDailyTickets);
    paid.dailySilverCount = std::min(dailySilverCount + haul.silverPoints, kMaxAxePoints);
    paid.dailyGoldCount = std::min(dailyGoldCount + haul.goldPoints, kMaxAxePoints);
    WriteSavedState(paid, stamp, document);
}

SaveDocument DataManager::Snapshot() const {
    SaveDocument document = _store.Cache();
    WriteKeys(document);
    return document;
}

DataManager::SaveTogether::SaveTogether() {
    ++instance->_saveHolders;
}

DataManager::SaveTogether::~SaveTogether() {
    if (--instance->_saveHolders > 0) return;
    const SaveKind held = std::exchange(instance->_heldSave, SaveKind::none);
    if (held != SaveKind::none) Guarded([held] { instance->SaveNow(held == SaveKind::withBackup); });
}

void DataManager::SetSaveData(bool isBackupCreate, bool isFileSave) {
    if (_saveHolders == 0) {
        SaveNow(isBackupCreate, isFileSave);
    } else {
        _heldSave = std::max(_heldSave, isBackupCreate ? SaveKind::withBackup : SaveKind::plain);
    }
}

void DataManager::SaveDelayed() {
    _inputChecker.Stop();
    _inputChecker = Invoke(kSaveDelaySeconds, [this] { SetSaveData(false); });
}

void DataManager::SaveNow(bool isBackupCreate, bool isFileSave) {
    if (_isSaving || _isLeaving || _link.IsLoadedOn()) return;
    _isSaving = true;
    Guarded([&] {
        if (Attempt(_link, "SaveError", [&] { RealSave(isBackupCreate, isFileSave); })) return;
        _link.Noti(TextManager::instance->Text("Noti_SaveError"));
    });
    _isSaving = false;
}

void DataManager::RealSave(bool isBackupCreate, bool isFileSave) {
    if (_isFileStuck) throw SaveError("The save file could not be read at the start, so it is left as it is");
    _link.CreditQueuedRewards();
    if (isBackupCreate) Attempt(_link, "SaveErrorBackup", [this] { RotateBackups(_store); });
    WriteKeys(_store.Cache());
    if (isFileSave) Attempt(_link, "SaveErrorFile", [this] { _store.Flush(); });
}

}  // namespace tavern
