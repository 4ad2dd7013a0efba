/*
 * Runs the pond page from one throw to the next. OnTouch takes an axe, rolls the prizes and puts
 * their sum in escrow before anything moves; RewardAnim then shows them, and Credit pays them and
 * empties the escrow. SetBtn switches between the resting state, with throw and close, and a
 * running throw, with skip. Buffs arrive separately, through an event, and full gauges are traded
 * for jade in GetReward.
 */
#include "rewards/daily_reward_popup.h"

#include "engine/render/particle_system.h"
#include "flow/game_manager.h"
#include "flow/popup_host.h"
#include "rewards/daily_reward_obj.h"
#include "rewards/daily_stock.h"
#include "rewards/get_reward_popup.h"
#include "rewards/spirit_pond.h"
#include "rewards/store_achieve.h"
#include "services/sdk_manager.h"
#include "state/data_manager.h"
#include "state/pond_haul.h"

namespace tavern {
namespace {

constexpr int kNewcomerDays = 2;
constexpr int kScriptedThrows = 3;
// Until the first prize shows its amount, and from each prize to the next.
constexpr double kAmountDelay = 0.9;
constexpr double kSkippedAmountDelay = 0.1;
// Also added once after the last prize: five prizes show their amounts from 0.9 to 1.3 seconds and
// are credited at 1.4, or at 0.6 after a skip.
constexpr double kAmountStagger = 0.1;
// Gives the bubble time to count up before the gauge or row follows.
constexpr double kBuffRedrawDelay = 1.5;

}  // namespace

void DailyRewardPopup::Awake() {
    DataManager::dailyBuffEvent.Subscribe(*this, [this] { GetBuffReward(); });
    const DataManager& data = *DataManager::instance;
    // Worked out here because the bonus popup, which OnEnable opens, fills these counts, and a
    // newcomer would no longer be recognised.
    const bool hasNothing =
        data.dailyTicketCount == 0 && data.dailyGoldCount == 0 && data.dailySilverCount == 0;
    if (data.ach_playDayCount <= kNewcomerDays && hasNothing) _tutoCount = kScriptedThrows;
}

void DailyRewardPopup::OnEnable() {
    TurnOffObjs();
    RenewAll(true);
    HideButtons();
    if (DataManager::instance->isGetDailyReward) {
        SetBtn(true);
    } else {
        // The buttons stay hidden until the popup's button calls SetDailyRewardData.
        PopupHandler::instance->OpenPopup("DailyBonus");
    }
}

void DailyRewardPopup::SetDailyRewardData() {
    RenewAll(false);
    SetBtn(true);
}

void DailyRewardPopup::TurnOffObjs() {
    for (DailyRewardObj* obj : objs) obj->TurnOff();
}

void DailyRewardPopup::HideButtons() {
    // Drops callbacks still waiting from SetBtn, which would otherwise show throw and close in the
    // middle of a throw.
    tween::Kill(*this);
    for (Node* button : {throwBtn, closeBtn, skipBtn}) button->SetActive(false);
}

void DailyRewardPopup::SetBtn(bool isOn) {
    SubPageHandler::instance->currnetPopup = isOn ? "DailyReward" : "DailyRewarding";
    GameManager::instance->SetPageState();
    HideButtons();
    if (!isOn) return skipBtn->SetActive(true);

    pond->PutAxeBack();
    tween::Sequence(*this)
        .InsertCallback(0.2, [this] { throwBtn->SetActive(true); })
        .InsertCallback(0.25, [this] { closeBtn->SetActive(true); });
}

void DailyRewardPopup::Renewal(RewardType type, bool isFirst) {
    if (type == RewardType::silverAxe) silverGauge->Renewal(isFirst);
    if (type == RewardType::goldAxe) goldGauge->Renewal(isFirst);
    if (type == RewardType::ticketAxe) {
        ticketRow->Renewal(isFirst);
        throwNoti->SetActive(DataManager::instance->dailyTicketCount > 0);
    }
}

void DailyRewardPopup::RenewAll(bool isFirst) {
    for (const RewardType type : {RewardType::ticketAxe, RewardType::silverAxe, RewardType::goldAxe})
        Renewal(type, isFirst);
}

ThrowGrade DailyRewardPopup::NextGrade() {
    if (_tutoCount == 0) return RollThrowGrade();
    // Three scripted throws count down 2, 1, 0 and give normal, normal, perfect. After that the
    // grade is rolled.
    return --_tutoCount == 0 ? ThrowGrade::perfect : ThrowGrade::normal;
}

void DailyRewardPopup::OnTouch() {
    DataManager& data = *DataManager::instance;
    widgets::PlayUi("Btn");
    if (data.dailyTicketCount <= 0) return GameManager::instance->Noti(Tr("Daily_Noti_NoTicket"));

    --data.dailyTicketCount;
    Renewal(RewardType::ticketAxe);
    const ThrowGrade grade = NextGrade();
    _prizes = RollDailyPrizes(grade);
    // A filled haul marks the throw as not yet paid. It is set before the save below, along with
    // the axe that was taken.
    escrow->haul = HaulOf(_prizes);
    // Both flags must be cleared before the throw starts, since RewardAnim reads them.
    _isRewardAnim = _isSkip = false;
    TurnOffObjs();
    pond->Throw(grade, [this] { StartRoutine(RewardAnim()); });
    // Hides the throw button, so that a new throw does not replace `_prizes` while they are still
    // to be paid.
    SetBtn(false);
    StoreAchieve::Unlock("achieve28");
    data.SetSaveData(false, true);
    GameManager::instance->SetDailyRewardNoti();
}

void DailyRewardPopup::OnSkip() {
    // Set before RewardAnim starts, which picks its delay by it. If the prizes are already rising,
    // the delay has been chosen and stays as it is.
    _isSkip = true;
    pond->Skip();
    StartRoutine(RewardAnim());
    skipBtn->SetActive(false);
}

Routine DailyRewardPopup::RewardAnim() {
    // Both the end of the throw and a skip start this routine; the first to arrive shows the
    // prizes and the other leaves here.
    if (std::exchange(_isRewardAnim, true)) co_return;
    widgets::PlayUi("WaterUp");
    pond->RaiseSpirit();
    double delay = _isSkip ? kSkippedAmountDelay : kAmountDelay;
    for (size_t i = 0; i < _prizes.size(); ++i) {
        // Prize, splash and bubble share an index, so a perfect throw needs five of both `pondP`
        // and `objs`.
        pondP[i]->Play();
        objs[i]->TurnOn(_prizes[i], pondP[i]->node().position, delay);
        delay += kAmountStagger;
    }
    co_await Seconds(delay);
    Credit();
    SetBtn(true);
}

// Pays a throw at most once: the exchange empties the haul, and a second call finds nothing and
// returns.
void DailyRewardPopup::Credit() {
    // An open page is also hidden when its scene ends.
    if (!DataManager::instance || !std::exchange(escrow->haul, std::nullopt)) return;
    const DataManager::SaveTogether together;
    for (const DailyPrize& prize : _prizes) {
        CreditDailyPrize(prize);
        Renewal(prize.rewardType);
        if (prize.rewardType == RewardType::ticketAxe) StoreAchieve::Unlock("achieve29");
    }
    GameManager::instance->SetDailyRewardNoti();
}

void DailyRewardPopup::GetBuffReward() {
    GameManager& hub = *GameManager::instance;
    // Copied now, because by the time the redraw comes the hub may point to another bubble.
    const RewardType type = hub.dailyRewardObj->rewardType;
    // The amount is credited at once and only the redraw waits, so leaving the page early does not
    // cost the player the buff.
    CreditDailyPrize({type, hub.dailyBuffAmount});
    hub.SetDailyRewardNoti();
    StartRoutine(GetBuffAnim(type));
}

Routine DailyRewardPopup::GetBuffAnim(RewardType type) {
    co_await Seconds(kBuffRedrawDelay);
    Renewal(type);
}

void DailyRewardPopup::GetReward(bool isGold) {
    GameManager& hub = *GameManager::instance;
    AxeGauge& gauge = isGold ? *goldGauge : *silverGauge;
    widgets::PlayUi("Btn");
    if (gauge.Count() < gauge.Goal()) return hub.Noti(Tr("Daily_Noti_NoGoal"));

    const DataManager::SaveTogether together;
    // Takes off one goal and keeps the rest: 130 points with a goal of 100 leave 30. A gauge
    // filled twice over pays once for each tap.
    gauge.Count() -= gauge.Goal();
    SDKManager::instance->LogEvent(isGold ? "Daily_Gold" : "Daily_Silver");
    StoreAchieve::Unlock(isGold ? "achieve31" : "achieve30");
    gauge.Renewal(false);
    hub.SetDailyRewardNoti();
    hub.getRewardPopup->OpenReward("Cash", gauge.Jade(), "Daily_AXE");
}

void DailyRewardPopup::OnManual() {
    widgets::PlayUi("Btn");
    PopupHandler::instance->OpenPopup("DailyManual");
}

}  // namespace tavern
