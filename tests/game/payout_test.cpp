/*
 * Checks that rewards reach the wallet exactly once and in the order they were given, whatever
 * interrupts their popup. Give hands a reward to the popup through the shared GameManager; one
 * given while another is shown waits its turn. The tests then close, wait, quit or kill, and
 * compare the wallet in DataManager with what was given.
 */
#include "flow/game_manager.h"
#include "flow/popup_host.h"
#include "game/game_fixture.h"
#include "rewards/get_reward_popup.h"
#include "state/data_manager.h"

namespace tavern {
namespace {

class PayoutTest : public GameTest {
protected:
    // Without guests or facilities, nothing but the pay-out touches the wallet.
    void StartQuiet(const std::string& save = {}) { StartMidGame({.save = save, .without = {"U_A0008"}}); }

    // The kind and amount travel in the hub's fields, so they must be set before OpenReward. Each
    // further call overwrites them, even while earlier rewards still wait.
    static void Give(const char* kind, const BigAmount& amount, const char* source = "Test") {
        GameManager& hub = *GameManager::instance;
        hub.popupName = kind;
        hub.popupAmount = amount;
        hub.getRewardPopup->OpenReward(source);
    }
};

TEST_F(PayoutTest, PaysEachRewardInTurnAsItIsShown) {
    StartQuiet(R"({"nowCash": 0})");
    Give("Gold", 1200);
    Give("Rebirth", 30);
    EXPECT_EQ(PageState(), "getReward");
    EXPECT_EQ(Data().nowGold(), 1200);
    EXPECT_EQ(Data().nowRebirthPoint, 0);

    Wait(0.1);
    // The wallet is already paid while the figure on the popup still counts up.
    EXPECT_NE(TextOf("GetReward/Amount"), "1,200");
    WaitFor("GetReward/Footer/Close", 2);
    EXPECT_EQ(TextOf("GetReward/Amount"), "1,200");
    Tap("GetReward/Footer/Close");
    EXPECT_EQ(Data().nowRebirthPoint, 30);
    EXPECT_EQ(Data().ach_accumulateRebirthPoint, 30);

    // A kind without a name of its own is paid as cash.
    Give("Anything else", 7);
    Back();
    EXPECT_EQ(Data().nowCash, 7);
    // Left alone, the popup counts down on its button and closes itself.
    Wait(6.2);
    EXPECT_EQ(TextOf("GetReward/Footer/Close"), "Close (1)");
    Wait(0.4);
    EXPECT_EQ(PageState(), "main");

    Kill();
    WaitForTavern();
    EXPECT_EQ(Data().nowGold(), 1200);
    EXPECT_EQ(Data().nowCash, 7);
}

TEST_F(PayoutTest, QueuedRewardsArePaidOnceWhateverComesBetween) {
    const std::pair<const char*, std::function<void()>> interruptions[] = {
        {"a quit", [this] { Restart(); }},
        {"a short absence", [this] { Away(2); }},
        {"a restart through the title", [this] { Away(Data().offlinePopTime + 1); }},
        {"a rebirth", [] { Data().RebirthStart(1); }},
    };
    StartQuiet(R"({"nowCash": 0})");
    for (const auto& [name, interrupt] : interruptions) {
        SCOPED_TRACE(name);
        const int before = Data().nowCash;
        // The sum of 111 tells which one went wrong: 101 would mean that the 10 was lost, 121 that
        // it was paid twice.
        for (const int jade : {1, 10, 100}) Give("Cash", jade);
        interrupt();
        Step();
        WaitForTavern();
        EXPECT_EQ(Data().nowCash, before + 111);
        while (GameManager::instance->getRewardPopup->IsOn()) Back();
        // Closing the popups that are still up must not pay again.
        EXPECT_EQ(Data().nowCash, before + 111);
    }
}

TEST_F(PayoutTest, AChallengePrizeReopensItsPageEvenWithAnotherRewardBehindIt) {
    StartQuiet();
    Give("Cash", 5, "Hurdle");
    Give("Cash", 1);
    Wait(1);
    EXPECT_TRUE(Shown("GetReward/HurdleTitle"));
    EXPECT_FALSE(SubPageHandler::instance->IsOn());
    Back();
    EXPECT_TRUE(Shown("GetReward/Title"));
    EXPECT_EQ(SubPageHandler::instance->currnetPopup, "HurdleMain");
}

TEST_F(PayoutTest, AsksForAReviewOnceFromTheEleventhAchievementLevel) {
    StartQuiet(R"({"achieveLv": 10})");
    // Each call pays one cash and closes its popup, then tells whether a dialog came up behind it.
    const auto isAskedAfterAPayout = [this] {
        Give("Cash", 1);
        Back();
        return PageState() == "dialog";
    };
    EXPECT_FALSE(isAskedAfterAPayout());
    ++Data().achieveLv;
    EXPECT_TRUE(isAskedAfterAPayout());
    Wait(2);
    Back();
    Wait(1);
    EXPECT_FALSE(isAskedAfterAPayout());
}

}  // namespace
}  // namespace tavern
