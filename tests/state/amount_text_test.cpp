/*
 * Checks how amounts and durations are turned into the text that players read. Amounts are built
 * from digits and a power of ten, so that one value can be tried in several stored forms.
 * Durations are compared with unit names looked up in the current language, which keeps the tests
 * independent of the wording.
 */
#include "state/gold_string_changer.h"
#include "state/state_test.h"

namespace tavern {
namespace {

using AmountText = StateTest;

TEST_F(AmountText, ShowsTheValueHoweverItsDigitsAreStored) {
    struct Case {
        const char* digits;
        int exponent;
        const char* gold;
        const char* damage;
    };
    // Values are cut, not rounded: 345.9 shows 345. Those a hair below a round value count as that
    // value, so 719.999999999 shows 720 and 1,999,995 shows 2.000M, while 1,999,989 stays at
    // 1.999M. From a million on, gold has three decimals and damage one.
    for (const auto& [digits, exponent, gold, damage] : std::vector<Case>{
             {"0", 0, "0", "0"},
             {"7", -1, "0", "0"},
             {"95", 0, "95", "95"},
             {"290", -1, "29", "29"},
             {"3459", -1, "345", "345"},
             {"34590", -2, "345", "345"},
             {"719999999999", -9, "720", "720"},
             {"123495", 0, "123,495", "123,495"},
             {"9999", 2, "999,900", "999,900"},
             {"999989", 0, "999,989", "999,989"},
             {"999999", 0, "1.000M", "1.0M"},
             {"1999989", 0, "1.999M", "1.9M"},
             {"1999995", 0, "2.000M", "2.0M"},
             {"95", 6, "95.000M", "95.0M"},
             {"12345678", 0, "12.345M", "12.3M"},
             {"123456789", 0, "123.456M", "123.4M"},
             {"1234567890", 0, "1.234B", "1.2B"},
             {"1", 2096, "Infinity", "Infinity"},
         }) {
        const BigAmount amount = BigAmount::FromDigits(digits, exponent);
        EXPECT_EQ(GoldStringChanger::GetGoldString(amount), gold) << amount;
        EXPECT_EQ(GoldStringChanger::GetDamageString(amount), damage) << amount;
    }
    // All nines at exponent 2095 must still be written out; the table's last case is one exponent
    // higher.
    const BigAmount highest = BigAmount::FromDigits(std::string(BigAmount::kPrecision, '9'), 2095);
    EXPECT_NE(GoldStringChanger::GetGoldString(highest), "Infinity");
    EXPECT_EQ(GoldStringChanger::GetGoldString(HUGE_VAL), "Infinity");
}

TEST_F(AmountText, ShowsDurationsInWordsAndOnAClock) {
    const std::string h = Text("Hour");
    const std::string m = Text("Minute");
    const std::string s = Text("Second");
    struct Case {
        int time;
        std::string words;
        std::string clock;
    };
    // Words show two neighbouring units at most, so 3659 seconds lose their 59, while the clock
    // keeps them. Hours do not turn into days: 90,061 seconds are 25 hours, 1 minute and 1 second.
    for (const auto& [time, words, clock] : std::vector<Case>{
             {0, "0" + s, "00:00"},
             {59, "59" + s, "00:59"},
             {60, "1" + m, "01:00"},
             {61, "1" + m + " 1" + s, "01:01"},
             {69, "1" + m + " 9" + s, "01:09"},
             {3600, "1" + h, "1:00:00"},
             {3659, "1" + h, "1:00:59"},
             {3660, "1" + h + " 1" + m, "1:01:00"},
             {90'061, "25" + h + " 1" + m, "25:01:01"},
         }) {
        EXPECT_EQ(GoldStringChanger::GetTimeString(time), words);
        EXPECT_EQ(GoldStringChanger::GetTimeStringColon(time), clock);
    }
    EXPECT_EQ(GoldStringChanger::GetTimeStringColon(-5), "00:00");
    EXPECT_EQ(GoldStringChanger::GetTimeStringUnderBar(3720), "1" + h + "_2" + m);
}

TEST_F(AmountText, ArabicReadsTheSmallerUnitFirst) {
    TextManager& texts = *TextManager::instance;
    // The text manager is shared, so the language is put back at the end. The unit names are
    // looked up after the switch to get the Arabic ones.
    const Language before = std::exchange(texts.language, Language::ar);
    const std::string h = Text("Hour");
    const std::string m = Text("Minute");
    const std::string s = Text("Second");
    EXPECT_EQ(GoldStringChanger::GetTimeString(61), s + "1 " + m + "1");
    EXPECT_EQ(GoldStringChanger::GetTimeString(3660), m + "1 " + h + "1");
    EXPECT_EQ(GoldStringChanger::GetTimeString(59), s + "59");
    // The fields are reversed too: 1 minute 9 seconds reads 09:01, and in the longer form the hour
    // comes last, without a leading zero.
    EXPECT_EQ(GoldStringChanger::GetTimeStringColon(69), "09:01");
    EXPECT_EQ(GoldStringChanger::GetTimeStringColon(9), "09:00");
    EXPECT_EQ(GoldStringChanger::GetTimeStringColon(3661), "01:01:1");
    texts.language = before;
}

}  // namespace
}  // namespace tavern
