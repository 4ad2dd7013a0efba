#pragma once

#include <algorithm>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include <fmt/format.h>

#include "engine/engine.h"
#include "platform/storage.h"
#include "state/cloud_save_client.h"
#include "state/data_manager.h"
#include "state/scene_link.h"

namespace tavern {

// Files in memory, any of which can be made to fail.
struct MemoryFiles final : Storage {
    // Does not go through Working(), so a file made to fail still counts as present.
    bool Exists(const std::string& name) const override { return files.contains(name); }
    // A failing name throws SaveError, while a missing one throws std::out_of_range from at().
    Bytes Read(const std::string& name) const override { return files.at(Working(name)); }
    void Write(const std::string& name, std::string_view content) override {
        // A failing name throws before the entry is touched, so the old content stays and writes
        // counts successes alone.
        files[Working(name)] = content;
        ++writes[name];
    }
    void Remove(const std::string& name) override { files.erase(name); }

    // Passes the name through so that it can sit inside the lookup, ahead of any change.
    const std::string& Working(const std::string& name) const {
        if (failing.contains(name)) throw SaveError("no access to " + name);
        return name;
    }

    std::map<std::string, Bytes> files;
    std::map<std::string, int> writes;
    std::set<std::string> failing;
};

// One cloud slot that answers only when told to.
struct FakeCloud final : ICloudSaveClient {
    // There is room for one request: a new one replaces whatever was waiting. The slot handed on
    // is null even on success, so callers have to go by the error and not by the slot.
    void OpenWithAutomaticConflictResolution(const std::string&, SlotCallback callback) override {
        waiting = [callback](const std::string& error) { callback(nullptr, error); };
    }
    void WriteSavedGameData(const Slot& slot, const std::string& data, SlotCallback callback) override {
        // Slot, data and callback are captured by value because the answer comes after this call
        // has returned. The stored copy changes only on success.
        waiting = [=, this](const std::string& error) {
            if (error.empty()) copy = data;
            callback(slot, error);
        };
    }
    void ReadSavedGameData(const Slot& slot, ReadCallback callback) override {
        // The copy is looked up when the answer is given, so a test may still change it after the
        // request. It is passed along with an error too.
        waiting = [=, this](const std::string& error) { callback(slot, copy, error); };
    }
    void DeleteSavedGame(const Slot&, DeleteCallback callback) override {
        waiting = [=, this](const std::string& error) {
            if (error.empty()) copy.clear();
            callback(error);
        };
    }

    // Gives each request in turn the next of these errors.
    void Answer(const std::vector<std::string>& errors) {
        for (const std::string& error : errors) {
            // The request is taken out before it runs, because its callback may set the next one,
            // and clearing afterwards would lose that. With {"", "Full"} the open succeeds, its
            // callback asks to write, and "Full" refuses the write. Errors left over with nothing
            // waiting are skipped.
            if (waiting) std::exchange(waiting, {})(error);
        }
    }

    Bytes copy;
    // Empty while no request is pending.
    std::function<void(const std::string& error)> waiting;
};

// Stands in for the screens: it notes what it is told, and keeps the counters that the rules read back.
struct FakeScene final : SceneLink {
    ServiceStatus Status() const override { return status; }
    // Offline there is no game time to be had, and the minimum date stands for that.
    DateTime GetTime() const override { return status.isOfflineMode ? DateTime::Min() : now; }
    // Nine hours behind the game clock, so that mixing the two shows.
    DateTime LocalNow() const override { return now.AddHours(-9); }
    std::string AppVersion() const override { return appVersion; }
    bool CanReadNumber(std::string_view) const override { return readsNumbers; }
    PlayerIdentity Player() const override { return {"id-1", "Velka"}; }
    void LogEvent(std::string_view name) override { events.emplace_back(name); }
    void ReportAppActivation() override {}
    // Changes the same status that Status() returns, so the game sees the effect at its next look.
    void ClearRewardAD() override { status.isRewardAD = false; }
    void ScheduleNotifications() override { hasNotifications = true; }
    void CancelNotifications() override { hasNotifications = false; }
    void PlayOpeningScroll() override {}
    void SetDataAchieve() override {}

    ICloudSaveClient& CloudClient() override { return cloud; }
    // Leaves a note and sends nothing, so the cloud copy stays as it was.
    void GlobalAutoSave() override { Note("upload"); }
    void ForbidAutoSave() override { status.isAutoSave = false; }
    bool IsLoadedOn() const override { return isLoadedOn; }
    void SetLoadedOn(bool isOn) override { isLoadedOn = isOn; }

    void SetAchieve() override {}
    // The first three counters go up by one whatever the count. For bestStageNum the count is the
    // stage itself, and a lower one leaves the record alone.
    void AchieveAdd(Achieve counter, double count) override {
        DataManager& data = *DataManager::instance;
        if (counter == Achieve::playTimer) ++data.ach_playTimer;
        if (counter == Achieve::playDayCount) ++data.ach_playDayCount;
        if (counter == Achieve::rebirthCount) ++data.ach_rebirthCount;
        if (counter == Achieve::bestStageNum)
            data.ach_bestStageNum = std::max<int>(data.ach_bestStageNum, count);
    }
    // Gold is a running total, so here the amount is added.
    void AchieveAdd(Achieve counter, const BigAmount& count) override {
        if (counter == Achieve::bestGetGold) DataManager::instance->ach_bestGetGold += count;
    }
    void CheckAchieve(Achieve) override {}
    int AchieveNotiCount() const override { return 0; }

    void SetUpgrade() override {}
    void CheckUpgrade(Upgrade trigger, int count) override {
        Note("trigger", static_cast<int>(trigger), count);
    }
    void OpenUpgrade(const std::string& name) override { Note("open", name); }
    // The span views the vector itself, so changing the list invalidates a span taken earlier.
    std::span<const std::string> UpgradeOnList() const override { return upgradeOnList; }
    void CreditQueuedRewards() override {
        // The queue is emptied before the jade is paid, so a repeated call pays nothing.
        if (queuedJade > 0) DataManager::instance->GetCash(std::exchange(queuedJade, 0));
    }
    // An index outside the skills throws instead of writing past the array.
    void SetSkill(int index, bool isOn) override { skills.at(index) = isOn; }

    void ShowGold(const BigAmount&) override { ++goldTicks; }
    void ShowCash() override {}
    void ShowRebirthPoints() override {}
    void FlyRebirthPoints(double, double) override {}
    void StackSideButtons() override {}
    void OpenBuildTab() override {}
    void OpenRebirthTab() override { Note("rebirth tab"); }
    void CheckSimpleMode() override {}
    void ApplySoundSwitches() override {}
    void SetTargetFrame() override {}
    bool IsCardDrawOpen(bool isBuild) const override { return openDraws[SideIndex(isBuild)]; }
    void MarkCardButton(bool isBuild) override { Note("card mark", isBuild); }
    void ShowGrowPassNoti() override { Note("growth pass"); }

    void ShowStageDisplay(bool) override {}
    void ResetWave() override {}
    void StartSpeech() override {}
    void MarkBestRecord() override { Note("record"); }
    void CheckDialog(std::string_view trigger) override { Note("dialog", trigger); }
    bool CheckRebirthDialog() override { return false; }
    void StartGuide() override {}

    void Noti(const std::string& text) override { Note("toast", text); }
    void OpenPopup(std::string_view name) override { Note("page", name); }
    void OpenSubPage(std::string_view name) override { Note("page", name); }
    // Keeps the latest text until another popup replaces it, so an old notice can still be read
    // here.
    void OpenConfirmPopup(const std::string& text) override { confirmText = text; }
    void SetLoadingPopup(bool isOn) override { isLoading = isOn; }
    void OpenNoCashPopup() override { Note("no jade"); }
    void OpenUpgradeRewardPopup() override { Note("compensation"); }
    void OnSaveErrorPopup(const std::string&) override { Note("save error"); }
    void StartRepairRebirth() override { Note("repair"); }
    void LeavePowerSaving() override {}
    // Goes to the real engine, so tests can ask it which scene they ended up in.
    void LoadScene(std::string_view name) override { Engine::Current().LoadScene(std::string(name)); }
    void Quit() override { Engine::Current().Quit(); }

    // Adds each detail after a space, so Note("trigger", 319, 5) is kept as "trigger 319 5" and a
    // bool reads as true or false.
    void Note(std::string line, const auto&... details) {
        ((line += fmt::format(" {}", details)), ...);
        told.push_back(std::move(line));
    }
    // Compares whole lines, so details have to be spelled out: "card mark" alone does not find
    // "card mark true".
    int Times(const std::string& line) const { return static_cast<int>(std::ranges::count(told, line)); }

    // The fields down to queuedJade are what a test sets up for the game to find.
    ServiceStatus status;
    DateTime now = DateTime::FromParts({2026, 3, 1, 12});
    std::string appVersion = "1.0.73";
    bool readsNumbers = true;
    FakeCloud cloud;
    std::vector<std::string> upgradeOnList;
    std::array<bool, 2> openDraws{};
    int queuedJade = 0;

    // From here on the game's calls leave their traces. The lists keep growing through later
    // launches unless a test clears them.
    std::vector<std::string> told;
    std::vector<std::string> events;
    std::array<bool, kSkillCount> skills{};
    std::string confirmText;
    int goldTicks = 0;
    bool isLoadedOn = false;
    bool isLoading = false;
    bool hasNotifications = false;
};

}  // namespace tavern
