/*
 * Takes the four skills through running, cooling down, being ready and being reset for jade, and
 * checks what each does to the income or the staff's power. Two tests at the end cover the bulk
 * buttons and the information page. The pattern is to measure a value before a tap, after it and
 * once the skill is over, when it must be back exactly. Timers are either set to 1 to end a phase
 * quickly or left to the clock.
 */
#include <cmath>

#include <fmt/format.h>

#include "flow/game_manager.h"
#include "game/game_fixture.h"
#include "production/skill_button.h"
#include "state/data_manager.h"
#include "state/gold_string_changer.h"
#include "tables/economy_tables.h"

namespace tavern {
namespace {

std::string Gold(const BigAmount& amount) {
    return GoldStringChanger::GetGoldString(amount);
}

class SkillsTest : public GameTest {
protected:
    // Every skill is open, and each has something to multiply.
    void StartVeteran(std::string_view moreKeys = "") {
        // The extra keys are pasted directly behind the last entry, so they must bring their own
        // leading comma, as in , "nowCash": 5. An empty string leaves the JSON whole.
        StartMidGame(
            {.save = fmt::format(R"({{"ach_bestStageNum": 9000, "buildLv": {{"E000": 20, "E001": 31}},
                                              "guardianLv": {{"G001": 10}} {}}})",
                                 moreKeys),
             .hotteok = 1e9});
    }

    // Takes the finished text and not a key, so callers translate first and can fill in numbers.
    bool Says(const std::string& text) const {
        return std::ranges::any_of(Ui(), [&](const UiNode& node) { return node.text == text; });
    }

    // Something that has only just appeared gets a short moment before the tap.
    void TapWhenReady(std::string_view path) {
        WaitFor(path);
        Wait(0.4);
        Tap(path);
    }

    // Only presses the buttons and does not check that the reset was sold. After a refusal the
    // window is still open and the caller has to cancel it.
    void BuyReset() {
        TapWhenReady("Skills/Reset");
        TapWhenReady("SkillReset/Window/Body/Buy");
    }
};

TEST_F(SkillsTest, EachSkillShowsItsDayOnceTheOneBeforeIsOpen) {
    StartMidGame();
    // One stage short of the first skill. Were SkillOpenStage(0) 10, the face would say day 11
    // while the notice names stage 10.
    Data().ach_bestStageNum = SkillOpenStage(0) - 1;
    Wait(0.6);
    EXPECT_EQ(TextOf("Skill1/Face/Time"), fmt::format("Day\n{}", SkillOpenStage(0) + 1));
    // Only the next locked skill is announced; the one after it stays hidden until its predecessor
    // opens.
    EXPECT_FALSE(Shown("Skill2/Face"));
    EXPECT_FALSE(Shown("Skills/Reset"));
    Tap("Skills/Skill1");
    EXPECT_TRUE(Says(Tr("Noti_Skill1Lock", SkillOpenStage(0))));
    EXPECT_EQ(Data().skillonTimer1, 0);

    Data().ach_bestStageNum = SkillOpenStage(0);
    Wait(0.6);
    EXPECT_TRUE(Shown("Skill2/Face"));
    EXPECT_FALSE(Shown("Skill3/Face"));
    EXPECT_TRUE(Tappable("Skills/Reset"));
}

TEST_F(SkillsTest, EachMultiplierRunsCoolsDownAndIsReadyAgain) {
    StartVeteran();
    // One measure for each multiplying skill, in order: tap income, whole income, staff power. The
    // skill at index 0 multiplies none of them, so the loop starts at 1 and looks up index - 1.
    const std::function<BigAmount()> measures[] = {[] { return Data().buildInc[kStandRow]; },
                                                   [] { return Data().incGold; },
                                                   [] { return Data().GetGuardianAllAtk(); }};
    for (int index = 1; index < kSkillCount; ++index) {
        SCOPED_TRACE(index);
        const auto& measure = measures[index - 1];
        const std::string button = fmt::format("Skills/Skill{}", index + 1);
        const std::string cutIn = fmt::format("Skill{}CutIn", index + 1);
        const BigAmount before = measure();

        Tap(button);
        EXPECT_GT(measure(), before);
        // The cut-in must still be there after 1.6 seconds and be gone after 2.2, so a change to
        // its length has to stay between the two.
        Wait(1.6);
        EXPECT_TRUE(Shown(cutIn));
        Wait(0.6);
        EXPECT_FALSE(Shown(cutIn));
        Tap(button);
        EXPECT_TRUE(Says(Tr("Noti_Skill1Ing")));
        // The second tap must not fill the timer up again.
        EXPECT_LT(Data().SkillOnTimer(index), Data().GetSkillTime(index));

        // SkillOnTimer gives a reference, so this shortens the running phase to its last second;
        // SkillOffTimer does the same for the cooldown below.
        Data().SkillOnTimer(index) = 1;
        Wait(1.1);
        EXPECT_EQ(measure(), before);
        Tap(button);
        EXPECT_TRUE(Says(Tr("Noti_Skill1Cooltime")));
        EXPECT_EQ(TextOf(button), GoldStringChanger::GetTimeStringColon(Data().SkillOffTimer(index)));

        Data().SkillOffTimer(index) = 1;
        Wait(1.1);
        Tap(button);
        EXPECT_GT(measure(), before);
    }
}

// The same cycle with nothing hurried: only taps and the clock, then a restart while it cools down.
TEST_F(SkillsTest, TheTapIncomeSkillGoesRoundItsWholeCycleInRealTime) {
    // Five jade is exactly the price of the first reset, which is why the balance ends at 0.
    StartVeteran(R"(, "nowCash": 5, "skillResetCount": 3)");
    const auto tap = [] { return Data().buildInc[kStandRow]; };
    const BigAmount before = tap();
    const int running = Data().GetSkillTime(1);
    const int cooling = BaseData::Get("Skill2CoolTime");

    Tap("Skills/Skill2");
    EXPECT_GT(tap(), before);
    // Looks shortly before the end and then shortly after it. For a skill of 30 seconds the two
    // checks fall at 28.5 and 30.5.
    Wait(running - 1.5);
    EXPECT_GT(tap(), before);
    EXPECT_EQ(Find("Skill2").Get<SkillButton>()->SetCurrentState(), SkillBtn::ing);
    Wait(2);
    EXPECT_EQ(tap(), before);
    EXPECT_EQ(Find("Skill2").Get<SkillButton>()->SetCurrentState(), SkillBtn::cooltime);
    Tap("Skills/Skill2");
    EXPECT_EQ(tap(), before);

    // Half the cooldown passes before the restart, and the other half must be left. Of 600
    // seconds, more than 290 and at most 300 may remain.
    Wait(cooling / 2.0);
    Restart();
    WaitForTavern();
    // The title takes its few seconds too.
    EXPECT_LE(Data().skilloffTimer2, cooling / 2);
    EXPECT_GT(Data().skilloffTimer2, cooling / 2 - 10);
    Wait(Data().skilloffTimer2 + 1);
    EXPECT_EQ(Find("Skill2").Get<SkillButton>()->SetCurrentState(), SkillBtn::idle);
    TapWhenReady("Skills/Skill2");
    EXPECT_GT(tap(), before);

    BuyReset();
    // The reset also ends a skill that is running, so its bonus goes at once and the button is
    // ready again.
    EXPECT_EQ(tap(), before);
    EXPECT_EQ(Data().nowCash, 0);
    EXPECT_EQ(Find("Skill2").Get<SkillButton>()->SetCurrentState(), SkillBtn::idle);
    TapWhenReady("Skills/Skill2");
    EXPECT_GT(tap(), before);
}

TEST_F(SkillsTest, TheAutoTapKeepsItsRateOnAnyPageAndAfterARestart) {
    StartVeteran();
    // Counts taps from the gold they bring: what was gained, less two seconds of steady income,
    // divided by the worth of one tap. A gain of 1000 with an income of 100 and taps of 20 gives
    // (1000 - 200) / 20 = 40.
    const auto tapsInTwoSeconds = [this] {
        const BigAmount before = Data().nowGold();
        Wait(2);
        return ((Data().nowGold() - before - Data().incGold * 2) / Data().buildInc[kStandRow]).ToDouble();
    };
    // Takes E001's income away so that it does not bury the tap gold. The level counts only after
    // RenewIncomes.
    Data().Lv(DataType::build, "E001", 0);
    Data().RenewIncomes();
    Tap("BuildPage/Header/Compact");
    Tap("Skills/Skill1");
    // With the compact header the skill shows its simple cut-in.
    EXPECT_TRUE(Shown("Skill1CutInSimple"));
    const double taps = tapsInTwoSeconds();
    EXPECT_GE(taps, 30);
    Tap("Tabs/Food");
    EXPECT_NEAR(tapsInTwoSeconds(), taps, taps * 0.1);
    Restart();
    WaitForTavern();
    EXPECT_NEAR(tapsInTwoSeconds(), taps, taps * 0.1);
    WaitUntil([] { return Data().skilloffTimer1 > 0; }, Data().GetSkillTime(0));
    // Less than one tap stands for none, as the division leaves a fraction when a second of income
    // falls on the edge.
    EXPECT_LT(tapsInTwoSeconds(), 1);
}

TEST_F(SkillsTest, ResetsGetDearerRunOutAndAreNeverSoldForNothing) {
    StartVeteran(R"(, "nowCash": 500, "skillResetCount": 3)");
    const BigAmount income = Data().incGold;
    // Checks a refused reset: the right notice, no jade taken, and the window closed again for the
    // next step.
    const auto expectRefusal = [this](const char* key) {
        const int jade = Data().nowCash;
        BuyReset();
        EXPECT_TRUE(Says(Tr(key)));
        EXPECT_EQ(Data().nowCash, jade);
        Tap("SkillReset/Window/Body/Cancel");
    };
    // Jade and count would both allow a reset here; it is refused because no skill is running or
    // cooling.
    expectRefusal("Noti_AllSkillReset");

    // The price climbs by 10 each time, and the three resets in the save are just enough: 500 - 5
    // - 15 - 25 leaves 455.
    for (const int price : {5, 15, 25}) {
        const int jade = Data().nowCash;
        // Skill 2 cools down while skill 3 runs, so a single reset has to clear both kinds of
        // timer.
        Data().skilloffTimer2 = 100;
        Tap("Skills/Skill3");
        EXPECT_GT(Data().incGold, income);
        BuyReset();
        EXPECT_EQ(Data().nowCash, jade - price);
        EXPECT_EQ(Data().incGold, income);
        EXPECT_EQ(Data().skillonTimer3 + Data().skilloffTimer3 + Data().skilloffTimer2, 0);
    }
    // A running skill gives the reset something to do, so that the refusal can only come from the
    // used-up count.
    Tap("Skills/Skill3");
    expectRefusal("Noti_NoCount");
}

TEST_F(SkillsTest, AResetWithoutTheJadeChangesNothing) {
    // One jade short of the first price of 5, with a skill cooling down so that there is something
    // to reset.
    StartVeteran(R"(, "nowCash": 4, "skillResetCount": 3, "skilloffTimer1": 300)");
    BuyReset();
    EXPECT_EQ(Data().nowCash, 4);
    EXPECT_EQ(Data().skillResetCount, 3);
    EXPECT_GT(Data().skilloffTimer1, 0);
}

TEST_F(SkillsTest, TheStaffSkillCanBeStartedAndResetDuringAChallenge) {
    StartVeteran(R"(, "nowCash": 5, "skillResetCount": 3, "hTicket": 1, "isGetHurdleDailyReward": true)");
    TapWhenReady("HurdleBtn");
    TapWhenReady("HurdleMain/Window/Body/Start");
    // Waits until the challenge is on and no longer proceeding, so that the power is measured
    // inside it.
    WaitUntil([] { return Hub().isHurdle && !Hub().hurdleProceeding; });
    const BigAmount power = Data().GetGuardianAllAtk();

    TapWhenReady("Skills/Skill4");
    EXPECT_GT(Data().GetGuardianAllAtk(), power);
    EXPECT_TRUE(Shown("Skill4CutIn"));
    BuyReset();
    EXPECT_EQ(Data().GetGuardianAllAtk(), power);
    EXPECT_TRUE(Hub().isHurdle);
    TapWhenReady("Skills/Skill4");
    EXPECT_GT(Data().GetGuardianAllAtk(), power);
}

TEST_F(SkillsTest, EachListCyclesItsOwnBulkModeAndTheStaffTotalFollowsAPurchase) {
    StartVeteran();
    // The last caption brings the list back to x1, where it began. The staff list's own step to
    // x10 can then be told apart from the build list's mode.
    for (const char* caption : {"Build x10", "Build x100", "Build Next", "Build Max", "Build x1"}) {
        Tap("Header/Bulk");
        EXPECT_EQ(TextOf("Header/Bulk"), caption);
    }
    Tap("Tabs/Food");
    TapWhenReady("Header/Bulk");
    EXPECT_EQ(Data().guardianBtnGrade, UpgradeBtnGrade::x10);
    EXPECT_EQ(Data().buildBtnGrade, UpgradeBtnGrade::x1);

    const std::string before = TextOf("TotalPower/Amount");
    Tap("G001/Buy");
    Tap("G001/Buy");
    Wait(0.3);
    EXPECT_NE(TextOf("TotalPower/Amount"), before);
    EXPECT_EQ(TextOf("TotalPower/Amount"), Gold(Data().GetGuardianAllAtk()));
}

TEST_F(SkillsTest, TheInformationPageFitsItselfToEachKindOfRow) {
    StartVeteran();
    TapWhenReady("E000/Info");
    EXPECT_FALSE(Shown("Figures/Bonus"));
    EXPECT_FALSE(Shown("U_A0001"));
    EXPECT_EQ(TextOf("Figures/Product/Value"), Gold(Data().buildInc[kStandRow]));
    Back();

    TapWhenReady("E001/Info");
    // E001 stands at level 31, so its next goal is 50; G001, further down, stands at 10 and aims
    // for 20.
    EXPECT_EQ(TextOf("NextLevel"), "Lv. 50");
    // The nearest double below 1.15. Cutting off the fraction of its percentage would show 14%.
    Data().buildUpgradeMulty = std::nextafter(1.15, 0);
    TapWhenReady("Body/Detail");
    EXPECT_TRUE(Says("15%")) << "a factor a hair short of its value is not rounded down";
    // Three level bonuses are multiplied together and shown as the gain over 1. With a factor of 2
    // that would be (8 - 1) * 100 = 700%.
    EXPECT_EQ(TextOf("InfoP_B_Lv/Value"), Gold((std::pow(Data().baseBuildLvMulty, 3) - 1) * 100) + "%");
    EXPECT_FALSE(Shown("InfoP_B_Ad"));
    Back();
    Back();

    Tap("Tabs/Food");
    TapWhenReady("G001/Info");
    EXPECT_TRUE(Shown("Figures/Bonus"));
    EXPECT_FALSE(Shown("Figures/Product"));
    EXPECT_EQ(TextOf("NextLevel"), "Lv. 20");
    EXPECT_EQ(TextOf("Figures/Power/Value"), Gold(Data().guardianAtk["G001"]));
}

}  // namespace
}  // namespace tavern
