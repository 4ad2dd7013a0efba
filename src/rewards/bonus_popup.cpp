/*
 * Offers the gold earned while away in three sizes: the plain amount on cancel, a larger one for a
 * rewarded ad and another for jade. The three ways end in WelcomeBackPopup::Pay with different
 * multiples. OnEnable shows the plain amount at once and brings in the two larger helpings one
 * after the other, with their buttons held back until the show is nearly over.
 */
#include "rewards/bonus_popup.h"

#include "rewards/welcome_back_popup.h"
#include "services/btn_call_cash_popup.h"
#include "services/sdk_manager.h"
#include "state/data_manager.h"
#include "state/gold_string_changer.h"
#include "tables/economy_tables.h"
#include "widgets/count_up.h"

namespace tavern {
namespace {

constexpr widgets::CountPace kCountPace{.steps = 8, .seconds = 0.03};
constexpr double kGrowSeconds = 0.55;
constexpr std::array<double, 4> kSettleSeconds{0.15, 0.1, 0.1, 0.05};
// Counted from the start of the sequence and not from a helping's own delay, so both buttons
// appear together, while the helpings are still settling.
constexpr double kButtonDelay = 1;

}  // namespace

// A helping waits, grows to `peak` and wobbles to rest.
struct BonusPopup::Entrance {
    double delay;
    float peak;
    std::array<float, kSettleSeconds.size()> settle;
};

void BonusPopup::OnEnable() {
    const DataManager& data = *DataManager::instance;
    getJade->CheckBtn();
    for (Image* image : hotteokImages) image->sprite = data.currentGoldB();
    plainAmountT->SetText(GoldStringChanger::GetGoldString(data.offlineGold));
    // The last settle value is the size at rest, so the gift ends at 0.7 and the cash helping at
    // 1. The cash helping starts 0.3 seconds later and swells further.
    Present(gift, data.offlineGold * WelcomeBackPopup::kGiftMultiple, {0.1, 1, {0.65f, 0.73f, 0.68f, 0.7f}});
    Present(cash, data.offlineGold * kCashMultiple, {0.4, 1.5f, {0.9f, 1.03f, 0.98f, 1}});
}

// The callbacks run after this method has returned. They hold `choice` by reference, so it must be
// a member such as gift or cash and not a temporary. The amount is copied, because OnEnable passes
// the result of a multiplication that is gone by then.
void BonusPopup::Present(const Choice& choice, const BigAmount& amount, const Entrance& entrance) {
    const auto show = [&choice](const BigAmount& value) {
        choice.amount->SetText(GoldStringChanger::GetGoldString(value));
    };
    show(0);
    choice.button->SetActive(false);
    choice.imageBg->scale = {};

    Tween steps = tween::Sequence(*this);
    steps.AppendInterval(entrance.delay)
        .AppendCallback(
            [this, amount, show] { StartRoutine(widgets::CountUp(BigAmount(), amount, kCountPace, show)); })
        .Append(tween::Scale(*choice.imageBg, entrance.peak, kGrowSeconds).SetEase(Ease::outQuint))
        .AppendCallback([] { widgets::PlayUi("Upgrade"); });
    // Entrance takes the size of its settle array from kSettleSeconds, so one index fits both.
    for (size_t i = 0; i < kSettleSeconds.size(); ++i) {
        steps.Append(
            tween::Scale(*choice.imageBg, entrance.settle[i], kSettleSeconds[i]).SetEase(Ease::inOutCubic));
    }
    steps.InsertCallback(kButtonDelay, [&choice] { choice.button->SetActive(true); });
}

// Turning down both offers still pays the offline gold once.
void BonusPopup::OnCancle() {
    widgets::PlayUi("Btn");
    WelcomeBackPopup::Pay(1);
}

// The ad path pays nothing here; that waits for StartReward. The jade path spends first and pays
// just if GetCash succeeds, otherwise it turns to the getJade button and leaves the popup's gold
// unpaid. `together` lives until the method returns, so it spans both the spending and the
// payment.
void BonusPopup::OnTouch(bool isGift) {
    if (isGift) {
        widgets::PlayUi("Btn");
        return SDKManager::instance->CallRewardAD(*this, "OfflineBonus");
    }
    const DataManager::SaveTogether together;
    if (!DataManager::instance->GetCash(-BaseData::Get("Bonus_Welcome"))) {
        widgets::PlayUi("Btn");
        return getJade->SetBtn();
    }
    WelcomeBackPopup::Pay(kCashMultiple);
    widgets::PlayUi("Upgrade");
}

void BonusPopup::StartReward() {
    WelcomeBackPopup::Pay(WelcomeBackPopup::kGiftMultiple);
}

}  // namespace tavern
