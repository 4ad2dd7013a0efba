#include <algorithm>
#include <utility>

#include <fmt/format.h>

#include "flow/game_manager.h"
#include "production/build.h"
#include "production/guardian.h"
#include "rewards/dialog_handler.h"
#include "state/data_manager.h"
#include "tables/content_tables.h"

namespace tavern {
namespace {

template <class Item>
Item TakeFirst(std::deque<Item>& queue) {
    Item first = std::move(queue.front());
    queue.pop_front();
    return first;
}

template <class Item>
void AddOnce(std::deque<Item>& queue, const Item& item) {
    if (std::ranges::find(queue, item) == queue.end()) queue.push_back(item);
}

// Of the rebirth or the challenge scenes, the first unseen one whose number has been reached.
const DialogList* FirstDue(DialogOpenType type, int reached) {
    for (const DialogList& row : DialogList::All()) {
        if (row.Type != type || DataManager::instance->HasSeenDialog(row.DialogId)) continue;
        if (std::stoi(row.name.substr(2)) <= reached) return &row;
    }
    return nullptr;
}

}  // namespace

void GameManager::OpenDialog() {
    if (isDialogOn || _diaQueue.empty()) return;
    dialogId = TakeFirst(_diaQueue);
    DialogHandler::instance->OpenPopup("Dialog");
}

bool GameManager::OpenDialog(const std::string& id) {
    if (DataManager::instance->HasSeenDialog(id) || !DialogData::GetEntity(id)) return false;
    AddOnce(_diaQueue, id);
    OpenDialog();
    return true;
}

void GameManager::CheckDialog(const std::string& name, int lv, Build* build, Guardian* guardian,
                              const std::string& upgrade) {
    const bool isRow = name.starts_with('E') || name.starts_with('G');
    const DialogList* row = DialogList::GetEntity(isRow ? fmt::format("{}_{}", name, lv) : name);

    if (name.starts_with('U')) {
        AddOnce(_heldUpgrades, upgrade);
        if (!row || !OpenDialog(row->DialogId)) OffDialog(false);
    } else if (row && isRow) {
        if (build) AddOnce(_heldBuilds, Handle(build));
        if (guardian) AddOnce(_heldGuardians, Handle(guardian));
        // Whoever has seen the scene has seen the banner too, and may tap it away.
        if (!OpenDialog(row->DialogId)) OffDialog(true);
    } else if (row) {
        OpenDialog(row->DialogId);
    }
}

void GameManager::OffDialog(bool isSkipOn) {
    // Each is taken out before it is released, since releasing one may hold or release others.
    for (;; isSkipOn = false) {
        if (!_heldBuilds.empty()) {
            if (const auto row = TakeFirst(_heldBuilds)) row->OpenEvent(isSkipOn);
        } else if (!_heldGuardians.empty()) {
            if (const auto row = TakeFirst(_heldGuardians)) row->OpenEvent(isSkipOn);
        } else if (!_heldUpgrades.empty()) {
            DataManager::UpgradeDoneEvent(TakeFirst(_heldUpgrades));
        } else {
            return;
        }
    }
}

bool GameManager::CheckRebirthDialog() {
    // The rebirth under way has not been counted yet.
    const DialogList* due = FirstDue(DialogOpenType::rebirth, DataManager::instance->ach_rebirthCount + 1);
    return due && OpenDialog(due->DialogId);
}

void GameManager::CheckHurdle(bool isFirst) {
    // After a first clear the current stage has already moved on.
    const int cleared = DataManager::instance->hCurrentStage - (isFirst ? 1 : 0);
    if (const DialogList* due = FirstDue(DialogOpenType::hurdle, cleared)) OpenDialog(due->DialogId);
}

void GameManager::ReplayDialog(const std::string& dialogName) {
    _diaQueue.push_back(dialogName);
    OpenDialog();
}

void GameManager::OpenReveiwPopup() {
    // It would cut a scene short; the next pay-out asks again.
    if (!isDialogOn) DialogHandler::instance->OpenPopup("Review");
}

void GameManager::MarkOwnedUpgradeScenesSeen() {
    DataManager& data = *DataManager::instance;
    for (const DialogList& row : DialogList::All()) {
        const bool isOwned = row.Type == DialogOpenType::upgrade && data.IsUpgradeOpen(row.name);
        if (isOwned && !data.HasSeenDialog(row.DialogId)) data.dialogList.push_back(row.DialogId);
    }
}

}  // namespace tavern
