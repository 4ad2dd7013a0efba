/*
 * Drives the popups around the challenge page: the day's ticket refill, the rules, the defeat
 * window, the upgrade list and the details of one upgrade. They fill themselves from the game's
 * singletons when they wake or are enabled, so a caller passes nothing directly. HurdleInfo
 * depends on EndPopupHandler's `dataName`, which must be set before it opens. The refill writes
 * the tickets as soon as it is shown, but the challenge page is redrawn only when the popup goes
 * away.
 */
#include "defence/hurdle_popups.h"

#include <fmt/format.h>

#include "defence/hurdle_main.h"
#include "defence/hurdle_upgrade_list.h"
#include "flow/game_manager.h"
#include "flow/popup_host.h"
#include "rewards/store_achieve.h"
#include "state/data_manager.h"
#include "state/gold_string_changer.h"
#include "tables/economy_tables.h"
#include "tables/sound_manager.h"

namespace tavern {
namespace {

// Hides the node until the tween begins.
Tween Appearing(Node& node, Tween tween, double delay, std::string sound = {}) {
    node.SetActive(false);
    // The callback runs after this call has returned, so it holds its own copy of the sound name.
    // The node is held by reference and has to outlive the tween.
    return tween.SetDelay(delay).SetEase(Ease::outBack).OnStart([&node, sound] {
        node.SetActive(true);
        if (!sound.empty()) widgets::PlayUi(sound);
    });
}

void Rise(Node& node, float depth, double seconds) {
    // A rise left over from an earlier showing would pull the same node along with the new one.
    tween::Kill(node);
    tween::MoveY(node, 0, seconds).From(depth).SetDelay(0.1).SetEase(Ease::outBack);
}

}  // namespace

void HurdleBonus::OnEnable() {
    DataManager& data = *DataManager::instance;
    // This flag is what limits the refill to one: a further showing closes before it writes a
    // ticket.
    if (data.isGetHurdleDailyReward) return PopupHandler::instance->ClosePopup();
    // Set rather than added, so tickets left over are not kept on top: an allowance of 3 gives 5,
    // whether 0 or 2 were left.
    data.hTicket = data.hTicketMax + kExtraTickets;
    data.isGetHurdleDailyReward = true;
    GameManager::instance->SetHurdleNoti();
    PlayEntrance();
    SoundManager::instance->Play(Audio::product, "Progress");
}

// Here rather than on the button, since the back key closes it too.
void HurdleBonus::OnDisable() {
    _entrance.Kill();
    HurdleMain& hurdleMain = *GameManager::instance->hurdleMain;
    // The page need not be running beneath the popup. With false the tickets are brought up to
    // date with motion.
    if (hurdleMain.IsRunning()) hurdleMain.TicketRenewal(false);
}

void HurdleBonus::PlayEntrance() {
    _entrance = tween::Sequence(*this).Append(Appearing(*page, tween::Scale(*page, 1, 0.3).From(0.1f), 0.8));
    // Each bundle is appended after the one before it, and `grade` counts along to play Grade1,
    // Grade2 and Grade3.
    for (int grade = 1; Node * bundle : bundles) {
        _entrance.Append(Appearing(*bundle, tween::MoveY(*bundle, 0, 0.3).From(30), 0.05,
                                   fmt::format("Grade{}", grade++)));
    }
    _entrance.Append(Appearing(*btn, tween::Scale(*btn, 1, 0.5).From(0), 0.1));
}

void HurdleManual::Awake() {
    manualContext->SetText(Tr("Hurdle_M_Context", GameManager::instance->GetResetTimeStirng()));
    StoreAchieve::Unlock("achieve59");
}

void HurdleDefeat::OnEnable() {
    tween::Kill(*window);
    tween::MoveY(*window, 0, 1).From(-600).SetEase(Ease::outBounce);
    SoundManager::instance->Play(Audio::get, "HurdleLose");
}

void HurdleDefeat::OnTouch() {
    PopupHandler::instance->ClosePopup();
    GameManager::instance->OpenHurdlePage();
}

void HurdleUpgrade::OnEnable() {
    gold.icon->sprite = DataManager::instance->currentGold();
    StartRoutine(GoldRenewal());
    Rise(*jumak, 200, 0.3);
    Rise(*wall, 100, 0.4);
}

Routine HurdleUpgrade::GoldRenewal() {
    // Polls ten times a second, so the amount and the buttons follow hotteok that is gained or
    // spent while the list is open.
    for (;;) {
        gold.amount->SetText(GoldStringChanger::GetGoldString(DataManager::instance->nowGold()));
        for (const HurdleUpgradeList* row : rows) row->ShowAffordable();
        co_await Seconds(0.1);
    }
}

void HurdleInfo::OnEnable() {
    const std::string& name = EndPopupHandler::instance->dataName;
    const HurdleData& data = *HurdleData::GetEntity(name);
    // The row name serves as table key, icon name and text key: H001 gives Hurdle_U_H001 for the
    // title, with T added for the effect and C for the last text.
    const std::string key = "Hurdle_U_" + name;
    const auto [first, last] = HurdleUpgradeList::Range(data);
    const widgets::ColoredRange range(first, last);

    _view.iconImage->sprite = "icon/" + name;
    _view.titleText->SetText(Tr(key));
    _view.ShowLevel(DataManager::instance->Lv(DataType::huddle, name), data.MaxLv);
    _view.contextText->SetText(Tr(key + "T", range.first, range.last));
    _view.flaverText->SetText(Tr(key + "C"));
}

}  // namespace tavern
