/*
 * Checks that one instant reads alike from HTTP and ISO text, and that impossible dates give no
 * value.
 */
#include "platform/date_time.h"

#include <gtest/gtest.h>

namespace tavern {
namespace {

TEST(DateTime, ReadsAndWritesBothTextForms) {
    // The last second of a leap day, so that one more second has to cross into March.
    const DateTime leapDay = DateTime::FromUnixSeconds(1'709'251'199);
    EXPECT_EQ(DateTime::ParseHttp("Thu, 29 Feb 2024 23:59:59 GMT"), leapDay);
    EXPECT_EQ(DateTime::ParseIso("2024-02-29T23:59:59Z"), leapDay);
    EXPECT_EQ(DateTime::ParseIso("2024-02-29"), leapDay.Date());
    EXPECT_EQ(leapDay.AddSeconds(1).ToString(), "2024-03-01 00:00:00");
    EXPECT_EQ(DateTime::ParseIso("0001-01-01T00:00:00"), DateTime::Min());
    EXPECT_EQ(DateTime::Min().AddHours(5).Date(), DateTime::Min());
}

TEST(DateTime, RefusesWhatIsNoDate) {
    // 2023 has no 29 February, and "yesterday!" has the ten characters of a plain date.
    for (const char* text :
         {"", "2023-02-29T00:00:00", "2024-13-01T00:00:00", "2024-01-01T24:00:00", "yesterday!"}) {
        EXPECT_EQ(DateTime::ParseIso(text), std::nullopt) << text;
    }
    for (const char* text : {"", "Thu, 29 Fev 2024 23:59:59 GMT", "Thu, 29 Feb 2024 23:59:59 CET"}) {
        EXPECT_EQ(DateTime::ParseHttp(text), std::nullopt) << text;
    }
}

}  // namespace
}  // namespace tavern
