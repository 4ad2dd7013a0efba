/*
 * Plays the greeting after a rebirth and then offers the points. OnEnable starts Celebrate, which
 * raises the lotus, swaps the old count for the new one and counts the points. If this rebirth
 * brings an upgrade, its panel comes next and its Confirm button leads on to OfferPoints;
 * otherwise OfferPoints follows directly. OnTouch ends the rebirth and closes the popup.
 */
#include "cards/rebirth_count_popup.h"

#include "engine/render/particle_system.h"
#include "flow/game_manager.h"
#include "flow/popup_host.h"
#include "rewards/get_reward_popup.h"
#include "state/data_manager.h"
#include "state/gold_string_changer.h"
#include "tables/economy_tables.h"
#include "widgets/count_up.h"
#include "widgets/phrases.h"

namespace tavern {
namespace {

// Starting offsets for RiseBy. Y grows downwards, so a positive offset begins below the resting
// place.
constexpr float kImageRise = 100;
constexpr float kBonusRise = 30;
// The points count up by tenths, from four of them.
constexpr double kCountFrom = 0.3;
constexpr widgets::CountPace kCountPace{.steps = 7, .seconds = 0.05};

// The upgrade that goes on sale with the rebirth of this number, if any.
const UpgradeData* BroughtBy(int rebirthNumber) {
    for (const UpgradeData& row : UpgradeData::All()) {
        if (row.Type == Upgrade::rebirth && row.T_Value == rebirthNumber) return &row;
    }
    return nullptr;
}

// Ends at y 0, so it suits nodes whose resting position is 0.
Tween RiseBy(Node& node, float distance, double seconds) {
    return tween::MoveY(node, 0, seconds).From(distance);
}

}  // namespace

void RebirthCountPopup::OnEnable() {
    DataManager& data = *DataManager::instance;
    GameManager::instance->isRebirthCountDue = true;
    rebirthCount->SetText(ToText(data.ach_rebirthCount));
    // Each is switched on later by its own step: the greeting in Celebrate, the bonus in
    // CountPoints, the panel in OnUnlockUpgrade and the button in OfferPoints.
    for (Node* later : {btn, text, bonus, unlockUpgrade}) later->SetActive(false);

    widgets::PlayUi("GetReward");
    // The stored count still excludes this rebirth, so one is added here and in Celebrate: a
    // stored 4 looks for the upgrade of rebirth 5 and turns the number from 4 to 5.
    if (const UpgradeData* brought = BroughtBy(data.ach_rebirthCount + 1)) {
        Celebrate().AppendInterval(0.2).OnComplete([this, brought] { OnUnlockUpgrade(*brought); });
    } else {
        Celebrate().OnComplete([this] { OfferPoints(); });
    }
    data.AutoCloudSave(false);
}

Tween RebirthCountPopup::Celebrate() {
    Node& count = rebirthCount->node();
    const auto settle = [&count](float scale, double seconds) {
        return tween::Scale(count, scale, seconds).SetEase(Ease::inOutCubic);
    };
    // Keeps the old number out of sight until the lotus has risen; the sequence then drops it in
    // from three times its size.
    count.visible = false;
    return tween::Sequence(*this)
        .Append(RiseBy(*image, kImageRise, 0.4))
        .Join(tween::Fade(*image, 1, 0.5).From(0))
        .AppendCallback([&count] { count.visible = true; })
        .Append(tween::Scale(count, 1, 0.55).From(3).SetEase(Ease::outCubic))
        .AppendCallback(
            [this] { rebirthCount->SetText(ToText(DataManager::instance->ach_rebirthCount + 1)); })
        .Append(settle(0.9f, 0.25))
        .AppendCallback([this] {
            particle->Play();
            widgets::PlayUi("FeverOn");
        })
        .Append(settle(1.05f, 0.1))
        .Append(settle(1, 0.1))
        .AppendInterval(0.2)
        .Append(tween::Fade(*bg, 1, 0.5).From(0))
        .Join(tween::ScaleY(*bg, 1, 0.5).From(0).SetEase(Ease::outCubic))
        .AppendInterval(0.1)
        .AppendCallback([this] { text->SetActive(true); })
        .Append(tween::Scale(*text, 1, 0.35).From(1.5f).SetEase(Ease::outBack))
        .AppendInterval(0.1)
        .AppendCallback([this] { StartRoutine(CountPoints()); })
        .Append(RiseBy(*bonus, kBonusRise, 0.6).SetEase(Ease::outCubic));
}

// Not a coroutine itself: it passes on the routine of CountUp, so the bonus is activated during
// the call, before it begins to rise. For 200 points the count runs from 60 to 200 in steps of 20.
Routine RebirthCountPopup::CountPoints() {
    bonus->SetActive(true);
    const double points = DataManager::instance->tempRebirthPoint;
    return widgets::CountUp(points * kCountFrom, points, kCountPace, [this](double value) {
        rebirthAmount->SetText(InReadingOrder({"+", " ", GoldStringChanger::GetGoldString(value)}));
        widgets::PlayUi("Get");
    });
}

void RebirthCountPopup::OnUnlockUpgrade(const UpgradeData& row) {
    widgets::PlayUi("GetAchieve");
    icon.Show(row);
    titleText->SetText(Tr(row.name));
    contextText->SetText(Tr(row.name + "_C", Emphasised(ToText(row.E_Value))));
    flaverText->SetText(Tr(row.name + "_F"));
    unlockUpgrade->SetActive(true);
}

void RebirthCountPopup::OnCloseUnlockUpgrade() {
    widgets::PlayUi("Btn");
    unlockUpgrade->SetActive(false);
    OfferPoints();
}

void RebirthCountPopup::OfferPoints() {
    CheckBonusGold();
    tween::Sequence(*this)
        .AppendInterval(0.1)
        .AppendCallback([this] { btn->SetActive(true); })
        .Append(tween::Scale(*btn, 1, 0.4).From(1.1f).SetEase(Ease::outBack, 3));
}

// A game that is closed before the lotus is collected shows this popup again.
void RebirthCountPopup::CheckBonusGold() {
    DataManager& data = *DataManager::instance;
    // The exchange raises the flag even when there is no gold, and a flag already raised ends the
    // call, so a repeated visit does not open the reward again.
    if (std::exchange(data.isRebirthGoldPaid, true) || data.rebrithGoldBonus <= 0) return;
    GameManager::instance->getRewardPopup->OpenReward("Gold", data.rebrithGoldBonus, "Hotteok");
}

void RebirthCountPopup::OnTouch() {
    widgets::PlayUi("Btn");
    DataManager::instance->RebirthEnd();
    PopupHandler::instance->ClosePopup();
}

}  // namespace tavern
