/*
 * Fills one popup for the stand, a facility or a staff member, told apart by the first letter of
 * the name that the row left in SubPageHandler. OnEnable takes the name and the level first, as
 * the later steps read both. It then picks the lines that apply, fills the figures and the strip
 * of upgrades, and fits the window last, because its height depends on the lines in view.
 */
#include "production/information_popup.h"

#include "engine/ui/scroll_view.h"
#include "engine/ui/stack.h"
#include "flow/popup_host.h"
#include "production/upgrade_info.h"
#include "state/data_manager.h"
#include "state/gold_string_changer.h"
#include "state/milestones.h"
#include "state/upgrade_rules.h"
#include "tables/economy_tables.h"

namespace tavern {
namespace {

constexpr float kCellSide = 106;
constexpr float kCellPitch = 118;
constexpr float kStripMargin = 14;
constexpr float kHeightWithoutFigures = 610;

void ShowLine(const widgets::NameValue& line, bool isShown) {
    line.name->node().parent()->SetActive(isShown);
}

void SetLine(const widgets::NameValue& line, const char* key, const std::string& amount) {
    line.name->SetText(InReadingOrder({Tr(key), ":"}));
    line.value->SetText(amount);
}

}  // namespace

void InformationPopup::OnEnable() {
    _dataName = SubPageHandler::instance->dataName;
    const bool isBuild = _dataName.starts_with('E');
    _nowLv = DataManager::instance->Lv(isBuild ? DataType::build : DataType::guardian, _dataName);
    context->SetText(Tr(_dataName + "_Context"));
    // The stand has no milestone bonus to show.
    ShowLine(bonus, _dataName != kStandRow);
    ShowLine(product, isBuild);
    ShowLine(atk, !isBuild);
    ShowLine(speed, !isBuild);
    isBuild ? ShowFacility() : ShowStaff();
    FitWindow();
}

void InformationPopup::OnDetail() {
    widgets::PlayUi("Btn");
    // The detail list reads this name as soon as it is enabled, so it must be set before the popup
    // opens.
    PopupHandler::instance->dataName = _dataName;
    PopupHandler::instance->OpenPopup("DetailInfo");
}

void InformationPopup::ShowFacility() {
    const bool isStand = _dataName == kStandRow;
    titleText->SetText(Tr(_dataName + "_Name"));
    portrait->sprite = "facility/" + _dataName;
    ShowBonus("BuildLvMulty", "ui/hotteok");
    SetLine(product, isStand ? "Info_ProductTouch" : "Info_Product",
            GoldStringChanger::GetGoldString(DataManager::instance->buildInc[_dataName]));
    SetLv(Milestones::OfFacility(_nowLv));
    // SetLv has just filled the gauge, so the stand's empty bar has to be set after it.
    if (isStand) gauge->SetValue(0);
    SetTreasureIcon(FacilityTrigger(BuildData::GetEntity(_dataName)->Index));
}

void InformationPopup::ShowStaff() {
    const DataManager& data = *DataManager::instance;
    titleText->SetText(Tr("Guardian_" + _dataName));
    portrait->sprite = "portrait/" + _dataName;
    ShowBonus("GuardianLvMulty", "ui/power");
    SetLine(atk, "Info_Atk", GoldStringChanger::GetGoldString(data.ShownAttack(_dataName)));
    SetLine(speed, "Info_Speed", FormatN2(data.ShownRate(_dataName)));
    SetLv(Milestones::OfStaff(_nowLv));
    SetTreasureIcon(StaffTrigger(GuardianData::GetEntity(_dataName)->Index));
}

void InformationPopup::ShowBonus(const char* constant, const char* icon) {
    bonusIcon->sprite = icon;
    // The constant is a percentage of the whole: 150 shows as +50%.
    bonus.value->SetText(InReadingOrder({"+", std::to_string(BaseData::Get(constant) - 100), "%"}));
}

void InformationPopup::SetLv(const Milestones& milestones) {
    lvNowAmount->SetText(widgets::LevelText(_nowLv));
    // At level 20 with 5 levels to go, the right end reads 25.
    lvNextAmount->SetText(widgets::LevelText(_nowLv + milestones.levelsToNext));
    gauge->SetValue(milestones.progress);
}

void InformationPopup::SetTreasureIcon(Upgrade trigger) {
    // Cells are kept from one opening to the next. All are hidden first, so those left over from a
    // row with more upgrades do not stay in view.
    for (UpgradeInfo* cell : _upgradeInfos) cell->node().SetActive(false);
    size_t shown = 0;
    for (const UpgradeData& row : UpgradeData::All()) {
        // Passes over upgrades of other rows, and the free upgrade even where its trigger matches.
        if (row.Type != trigger || row.name == kFreeUpgrade) continue;
        if (shown == _upgradeInfos.size()) {
            // A cell's place depends on its index alone, so it can be reused without moving: the
            // third sits at 14 + 2 * 118 = 250.
            const Vec2 place{kStripMargin + kCellPitch * static_cast<float>(shown), 0};
            Node& node = upgradeStrip->content().AddChild("Cell").Hidden();
            _upgradeInfos.push_back(&BuildUpgradeCell(node.Pin(anchor::left, place, {kCellSide, kCellSide})));
        }
        UpgradeInfo& cell = *_upgradeInfos[shown++];
        // Below the required level the cell is given just that level; from exactly that level on
        // it gets the upgrade's name and whether it is open.
        if (_nowLv < row.T_Value) {
            cell.SetData(row.T_Value);
        } else {
            cell.SetData(row.name, DataManager::instance->IsUpgradeOpen(row.name));
        }
        cell.node().name = row.name;
        cell.node().SetActive(true);
    }
    // Three cells need 2 * 118 + 106 + 28 = 370: the last one adds its side and not a full pitch,
    // and both ends have a margin.
    upgradeStrip->SetLength(kCellPitch * (static_cast<float>(shown) - 1) + kCellSide + 2 * kStripMargin);
    // The strip may still be scrolled from the row shown before.
    upgradeStrip->SetOffset(0);
}

void InformationPopup::FitWindow() {
    // The stack must lay out the lines just shown or hidden before its height is read.
    figures->Get<Stack>()->Refresh();
    window->size.y = kHeightWithoutFigures + figures->Size().y;
}

}  // namespace tavern
