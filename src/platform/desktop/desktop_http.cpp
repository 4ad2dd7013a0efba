/*
 * Carries each request from Add to exactly one answer, unless it is aborted or its owner goes
 * first. Add stores it with a deadline and posts a task, which either fills in a local response or
 * starts a real transfer. Pump then gathers finished transfers and answers whatever has a response
 * or has run out of time. Since answers leave only through Pump, a caller always has its id before
 * its answer comes.
 */
#include "platform/desktop/desktop_http.h"

#include <algorithm>
#include <utility>

#include "engine/problems.h"

namespace tavern {
namespace {

// These two are matched as whole texts in AnswerLocally and never reach libcurl.
constexpr const char* kDeviceTimeUrl = "device:time";
constexpr const char* kAppVersionUrl = "device:version";
constexpr int kStatusOk = 200;
// A manual clock may jump by hours.
constexpr double kLongestPatience = 1;

}  // namespace

Http::RequestId DesktopHttp::Head(const Tracked& owner, const std::string& url, double timeout,
                                  Answer<HttpResponse> answer) {
    return Add(HttpMethod::head, url, timeout, WhileAlive(owner, std::move(answer)));
}

Http::RequestId DesktopHttp::Get(const Tracked& owner, const std::string& url, double timeout,
                                 Answer<HttpResponse> answer) {
    return Add(HttpMethod::get, url, timeout, WhileAlive(owner, std::move(answer)));
}

// Harmless for an id that is unknown or already answered. If the courier's task hasn't run yet, it
// finds no entry and does nothing.
void DesktopHttp::Abort(RequestId request) {
    _requests.erase(request);
    if (_transfers) _transfers->Stop(request);
}

std::vector<std::string> DesktopHttp::TimeUrls() const {
    const std::vector<std::string>& urls = _settings.Texts("network.time_urls");
    return urls.empty() ? std::vector<std::string>{kDeviceTimeUrl} : urls;
}

std::string DesktopHttp::VersionUrl() const {
    const std::string& url = _settings.Text("network.version_url");
    return url.empty() ? kAppVersionUrl : url;
}

void DesktopHttp::Pump() {
    const double now = _clock.Uptime();
    const double elapsed = now - std::exchange(_lastPump, now);
    if (_transfers) {
        // With a manual clock that moved 0.2 s the network gets up to 0.2 s, and after a jump of
        // an hour it gets 1 s. Otherwise this never waits.
        for (auto& [id, response] :
             _transfers->Advance(_isClockManual ? std::min(elapsed, kLongestPatience) : 0)) {
            // The entry must exist, because a transfer starts only for an open request and Abort
            // removes both together.
            _requests.at(id).response = std::move(response);
        }
    }
    // An answer may add or abort requests, so the search starts afresh after each.
    const auto isOver = [now, last = _lastId](const auto& entry) {
        // Requests added by an answer have higher ids and wait for the next Pump. Otherwise an
        // answer that keeps asking again with no time-out could hold this loop forever.
        return entry.first <= last && (entry.second.response || entry.second.deadline <= now);
    };
    for (;;) {
        const auto over = std::ranges::find_if(_requests, isOver);
        if (over == _requests.end()) return;
        // Moved out and removed before the call, so the answer can add or abort requests without
        // touching the entry in use.
        const Request request = std::move(over->second);
        Abort(over->first);
        Guarded([&] {
            // A response that arrived in the same Pump as the deadline still wins over the
            // time-out.
            request.answer(request.response.value_or(HttpResponse{.error = "The request timed out"}));
        });
    }
}

Http::RequestId DesktopHttp::Add(HttpMethod method, const std::string& url, double timeout,
                                 Answer<HttpResponse> answer) {
    const RequestId id = ++_lastId;
    // Time runs from here, not from when the courier gets to the task, so a request that the
    // courier holds back still times out.
    _requests[id] = {.deadline = _clock.Uptime() + timeout, .answer = std::move(answer)};
    const Service service = method == HttpMethod::head ? Service::httpHead : Service::httpGet;
    _courier.Post(service, [this, id, method, url](const std::string& plannedError) {
        const auto request = _requests.find(id);
        if (request == _requests.end()) return;
        request->second.response = AnswerLocally(url, plannedError);
        if (!request->second.response) Transfers().Start(id, method, url);
    });
    return id;
}

std::optional<HttpResponse> DesktopHttp::AnswerLocally(const std::string& url,
                                                       const std::string& plannedError) const {
    // The order matters: a planned fault or an unreachable network also fails the device's own
    // addresses.
    if (!plannedError.empty()) return HttpResponse{.error = plannedError};
    if (!_settings.Flag("network.reachable")) return HttpResponse{.error = "The network is not reachable"};
    if (url == kDeviceTimeUrl)
        return HttpResponse{.status = kStatusOk, .headers = {{"date", _clock.UtcNow().ToHttp()}}};
    if (url != kAppVersionUrl) return std::nullopt;
    std::string version = _settings.Text("app.version");
    // Version "1.2.3" is answered as "123".
    std::erase(version, '.');
    return HttpResponse{.status = kStatusOk, .body = version};
}

CurlTransfers& DesktopHttp::Transfers() {
    if (!_transfers) _transfers.emplace(_settings.Number("network.max_body_bytes"));
    return *_transfers;
}

}  // namespace tavern
