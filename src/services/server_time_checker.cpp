/*
 * Asks several sites for their headers at once and takes the time from a date header. The requests
 * belong to a Reading that lives inside the coroutine, which polls it until a date arrives or the
 * polls run out, then passes the result to the callback.
 */
#include "services/server_time_checker.h"

#include <algorithm>
#include <optional>
#include <vector>

#include "platform/platform.h"

namespace tavern {
namespace {

constexpr double kPollSeconds = 0.2;
// 50 polls of 0.2 seconds make the ten-second limit, and each request is given the same product.
constexpr int kMostPolls = 50;

// One request to each site. Those still open are aborted when it ends.
class Reading : public Tracked {
public:
    explicit Reading(Http& http) : _http(http) {
        for (const std::string& url : http.TimeUrls()) {
            // The index is the list's size before the push, so it names the entry about to be
            // added. Unlike a reference, it stays valid when the vector grows.
            const auto record = [this, index = _sites.size()](const HttpResponse& response) {
                if (!response.error.empty()) return;
                _sites[index].isDone = true;
                _sites[index].date = DateTime::ParseHttp(response.Header("date"));
            };
            _sites.push_back({.request = http.Head(*this, url, kPollSeconds * kMostPolls, record)});
        }
    }

    ~Reading() {
        for (const Site& site : _sites) _http.Abort(site.request);
    }

    // Of the first site in the list that has given one.
    std::optional<DateTime> Date() const {
        for (const Site& site : _sites) {
            if (site.date) return site.date;
        }
        return {};
    }

    // One date ends the wait. With no sites at all the reading is done at once, since all_of holds
    // for an empty range.
    bool IsDone() const { return Date() || std::ranges::all_of(_sites, &Site::isDone); }

private:
    struct Site {
        Http::RequestId request = 0;
        bool isDone = false;
        std::optional<DateTime> date;
    };

    Http& _http;
    std::vector<Site> _sites;
};

}  // namespace

Routine ServerTimeChecker::GetServerTime(OnComplete onComplete) {
    std::optional<DateTime> date;
    if (!_reading) {
        Reading reading(Platform::Current().http);
        _reading = reading;
        for (int polls = 0; polls < kMostPolls && !reading.IsDone(); ++polls) co_await Seconds(kPollSeconds);
        date = reading.Date();
    }
    // By now the block has ended and its Reading is gone, so the callback may start a new one. A
    // caller that came during another reading arrives here with no date and gets false with the
    // smallest date-time.
    onComplete(date.has_value(), date.value_or(DateTime::Min()));
}

}  // namespace tavern
