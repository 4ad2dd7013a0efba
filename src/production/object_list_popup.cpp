/*
 * Fills one popup with either the achievements or the owned upgrades. SetPopup gathers the names,
 * shows the share and lays out the grid; the list then calls SetData with an index into those
 * names, and a tap returns the cell's name through OnTouch. _isCurrentAchieve must match the names
 * held, since SetData and OnTouch choose the table and the popup by it.
 */
#include "production/object_list_popup.h"

#include <algorithm>

#include "defence/ingame_camera_cont.h"
#include "engine/ui/recycling_list.h"
#include "flow/popup_host.h"
#include "rewards/store_achieve.h"
#include "state/data_manager.h"
#include "state/upgrade_rules.h"
#include "tables/content_tables.h"
#include "tables/economy_tables.h"

namespace tavern {
namespace {

constexpr float kFrameWidth = 34;
constexpr float kCellPitch = 114;
constexpr int kMostColumns = 7;
constexpr double kRefitSeconds = 0.1;

bool IsReached(std::string_view tier) {
    return DataManager::instance->achieveList.Get(tier) != AchieveState::notReached;
}

}  // namespace

void ObjectListPopup::Awake() {
    IngameCameraCont::changedCamera.Subscribe(*this, [this](float) {
        // The popup may have closed during the wait, hence the check. The whole of SetPopup runs
        // again, so a refit also returns the grid to its top.
        Invoke(kRefitSeconds, [this] {
            if (IsRunning()) SetPopup(_isCurrentAchieve);
        });
    });
}

void ObjectListPopup::SetPopup(bool isAchieve) {
    _isCurrentAchieve = isAchieve;
    tween::ScaleY(*window, 1, 0.3).From(0.5f).SetEase(Ease::outBack);
    StoreAchieve::Unlock(isAchieve ? "achieve56" : "achieve57");
    PopupHandler::instance->dataName = isAchieve ? "Achieve" : "Upgrade";
    titleText->SetText(Tr(isAchieve ? "ObjList_Achieve" : "ObjList_Upgrade"));

    // Emptied before the names change, so that no cell asks for an index that is gone; `at` in
    // SetData would throw.
    scroll->SetCount(0);
    _names.clear();
    if (isAchieve) {
        ListAchievements();
    } else {
        ListUpgrades();
    }
    // A window 776 wide gives (776 - 34) / 114 = 6.5, cut to 6 columns.
    const int columns =
        std::clamp(static_cast<int>((window->Size().x - kFrameWidth) / kCellPitch), 1, kMostColumns);
    scroll->SetLayout({.size = {0, kCellPitch}, .columns = columns});
    scroll->SetOffset(0);
    scroll->SetCount(_names.size());
}

void ObjectListPopup::ListAchievements() {
    for (const AchieveData& tier : AchieveData::All()) _names.push_back(tier.name);
    ShowShare("ObjList_AchieveP", static_cast<int>(std::ranges::count_if(_names, IsReached)),
              AchieveData::CountEntities());
}

void ObjectListPopup::ListUpgrades() {
    int total = 0;
    for (const UpgradeData& row : UpgradeData::All()) {
        if (!CountsForGrade(row.name)) continue;
        ++total;
        // A closed upgrade raises the total but gets no cell: 10 open of 40 give 10 cells and a
        // share of 25%.
        if (DataManager::instance->IsUpgradeOpen(row.name)) _names.push_back(row.name);
    }
    ShowShare("ObjList_UpgradeP", static_cast<int>(_names.size()), total);
}

void ObjectListPopup::ShowShare(const char* captionKey, int count, int total) {
    const double share = static_cast<double>(count) / total;
    const std::string percent = "(" + InReadingOrder({FormatN(share * 100, 1), "%"}) + ")";
    progressBar->SetValue(static_cast<float>(share));
    progressBar->text->SetText(
        InReadingOrder({Tr(captionKey), ":", " ", Format("{0} / {1}", count, total), " ", percent}));
}

void ObjectListPopup::SetData(const ObjectListList& cell, int index) const {
    const std::string& name = _names.at(static_cast<size_t>(index));
    const bool isSecret = _isCurrentAchieve && !IsReached(name);
    cell.node->name = name;
    cell.secret->SetActive(isSecret);
    // Cells are reused, so a blank must also clear the picture of the item shown before.
    if (isSecret) {
        cell.icon.ShowNone();
    } else if (_isCurrentAchieve) {
        cell.icon.Show(*AchieveData::GetEntity(name));
    } else {
        cell.icon.Show(*UpgradeData::GetEntity(name));
    }
}

void ObjectListPopup::OnTouch(const std::string& dataName) const {
    // Set before the popup opens, so that the name is already in place when it does.
    PopupHandler::instance->dataName = dataName;
    widgets::PlayUi("Btn");
    EndPopupHandler::instance->OpenPopup(_isCurrentAchieve ? "AchieveInfo" : "UpgradeInfo");
}

}  // namespace tavern
