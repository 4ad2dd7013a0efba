/*
 * Refunds points for two rebirth upgrades and sets their levels back to zero when its popup is
 * first enabled, and builds that popup. `updateReward073` guards the refund: OnEnable tests it and
 * GetReward sets it, so a later opening shows the same popup but pays nothing.
 */
#include "production/upgrade_reward_popup.h"

#include "flow/game_manager.h"
#include "flow/resoure_viewer.h"
#include "state/calculator.h"
#include "state/data_manager.h"
#include "widgets/motions.h"
#include "widgets/popup.h"
#include "widgets/sparkles.h"

namespace tavern {
namespace {

constexpr const char* kRefundedRows[] = {"R000", "R001"};
constexpr int kOldFirstPrice = 20;
constexpr int kOldPriceStep = 10;

}  // namespace

void UpgradeRewardPopup::OnEnable() {
    if (!DataManager::instance->updateReward073) GetReward();
}

void UpgradeRewardPopup::GetReward() {
    DataManager& data = *DataManager::instance;
    for (const char* row : kRefundedRows) {
        // The refund is worked out from the level, so it has to come before the reset to 0 below.
        data.nowRebirthPoint +=
            Calculator::GetRebirthPoint(kOldFirstPrice, data.Lv(DataType::rebirth, row), kOldPriceStep);
        data.Lv(DataType::rebirth, row, 0);
    }
    GameManager::instance->resoureViewer->RebirthRenewal(data.nowRebirthPoint);
    // After the loop, so that incomes and attacks are renewed with the levels already reset.
    data.RenewIncomes();
    data.RenewAttacks();
    // Set before the save, so that it is stored along with the refund; a save without it would let
    // the refund be paid again after loading.
    data.updateReward073 = true;
    data.SetSaveData(true);
}

void BuildUpgradeRewardPopup(Node& host) {
    auto popup = widgets::Popup(host, "UpgradeReward", {.title = "UpgradeReward_Title", .height = 520});
    popup.Add<UpgradeRewardPopup>();
    widgets::Rays(popup.body.AddChild("Rays").Pin(anchor::top, {0, -10}, {200, 200}), theme::kLantern);
    Node& lotus = popup.body.AddChild("Lotus").Pin(anchor::top, {0, 30}, {120, 120});
    widgets::Picture(lotus, "ui/lotus");
    lotus.Add<Bob>();
    widgets::Paragraph(popup.body.AddChild("Text").Top(180, 140), Tr("UpgradeReward_Text"));
    widgets::TextButton(widgets::FooterSlot(popup.body, "Confirm"), Tr("Btn_Confirm"), widgets::Tone::buy,
                        [&host] { host.Get<widgets::PopupOwner>()->ClosePopup(); });
}

}  // namespace tavern
