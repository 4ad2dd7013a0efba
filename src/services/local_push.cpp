/*
 * Schedules one reminder for when the offline time is used up and three daily greetings, all kept
 * out of the night. Times and amounts are worked out from the state at the moment of the call, so
 * later changes count only after SetSchedule runs again.
 */
#include "services/local_push.h"

#include <algorithm>

#include <fmt/format.h>

#include "engine/random.h"
#include "platform/platform.h"
#include "services/sdk_manager.h"
#include "state/data_manager.h"
#include "state/gold_string_changer.h"
#include "tables/text_manager.h"

namespace tavern {
namespace {

constexpr int kFirstHour = 9;
constexpr int kLastHour = 21;
constexpr int kHoursPerDay = 24;
constexpr int kGreetingDays = 3;
constexpr int kGreetingTexts = 6;
constexpr int kGreetingLeadMinutes = 5;

std::string Text(std::string_view key) {
    return TextManager::instance->TextNoArabic(key);
}

// Nobody is woken at night: the reminder waits for the morning.
DateTime OutOfQuietHours(DateTime time) {
    // Only the hour is tested and the minutes are kept: 3:20 becomes 9:20, 21:59 stays, and 22:10
    // moves by 24 + 9 - 22 = 11 hours to 9:10 the next day.
    const int hour = time.Parts().hour;
    if (hour < kFirstHour) return time.AddHours(kFirstHour - hour);
    return hour > kLastHour ? time.AddHours(kHoursPerDay + kFirstHour - hour) : time;
}

// A little before the time of day at which the player last opened the game.
DateTime GreetingTime(DateTime start, DateTime now) {
    DateTime time = now.Date().AddSeconds(start - start.Date());
    // With a start at 18:30 yesterday and now 10:00, the greeting is due today at 18:25; with a
    // start today, tomorrow.
    if (start.Date() == now.Date() || now.Parts().hour >= start.Parts().hour) time = time.AddDays(1);
    time = time.AddMinutes(-kGreetingLeadMinutes);
    // The lead may have put it in the past.
    return time > now ? time : time.AddDays(1);
}

// Past the last text the round goes on with the second.
std::string GetContext(int index) {
    // Index 5 gives Notification_6, and index 6 gives 6 - 6 + 1 + 1, so Notification_2.
    return Text(
        fmt::format("Notification_{}", (index < kGreetingTexts ? index : index - kGreetingTexts + 1) + 1));
}

BigAmount EarnedIn(int seconds) {
    DataManager& data = *DataManager::instance;
    const BigAmount income = std::max(data.incGold, BigAmount(1));
    // With 600 boosted seconds left out of 3600, 600 count at full income and 3000 at income
    // divided by the bonus. With no boost running, the whole span counts undivided.
    const int boosted = data.adGoldTimer < 1 ? seconds : std::min(data.adGoldTimer, seconds);
    return (income * boosted + income / data.GetAdGoldBonus() * (seconds - boosted)) *
           data.GetOfflineEffect();
}

}  // namespace

void LocalPush::RequestAllow() {
    Platform::Current().notifications.RequestPermission(*SDKManager::instance, [](bool isAuthorised) {
        SDKManager::instance->LogEvent(isAuthorised ? "PushAuthorized" : "PushDenied");
    });
}

void LocalPush::SetSchedule() {
    const DateTime now = Platform::Current().clock.LocalNow();
    const auto schedule = [now](const Notification& notification, DateTime time) {
        Platform::Current().notifications.Schedule(notification, static_cast<int>(time - now));
    };

    const int goldTime = DataManager::instance->GetOfflineTime();
    const std::string amount = GoldStringChanger::GetGoldString(EarnedIn(goldTime));
    schedule({"goldPush", Text("Notification_Full"), Format(Text("Notification_Full2"), amount)},
             OutOfQuietHours(now.AddSeconds(goldTime)));

    // Adding whole days keeps the hour, so one pass through the quiet hours serves all three
    // greetings.
    const DateTime greeting = OutOfQuietHours(GreetingTime(SDKManager::instance->gameStartDate, now));
    const int firstText = Chance().Int(0, kGreetingTexts);
    for (int day = 0; day < kGreetingDays; ++day) {
        schedule({fmt::format("hiPush{}Day", day + 1), Text("Guardian_G001"), GetContext(firstText + day)},
                 greeting.AddDays(day));
    }
}

}  // namespace tavern
