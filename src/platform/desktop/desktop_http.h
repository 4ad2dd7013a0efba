#pragma once

#include <map>
#include <optional>

#include "platform/desktop/courier.h"
#include "platform/desktop/curl_transfers.h"
#include "platform/http.h"
#include "platform/settings.h"

namespace tavern {

// Keeps the open requests and their time-outs, and answers for the device's own time and version.
class DesktopHttp final : public Http {
public:
    // A manual clock can outrun any server, so with one, Pump waits for the network as long as the clock
    // has moved. It does so only while a real transfer is under way.
    DesktopHttp(Courier& courier, const Settings& settings, const Clock& clock, bool isClockManual)
        : _courier(courier), _settings(settings), _clock(clock), _isClockManual(isClockManual) {}

    RequestId Head(const Tracked& owner, const std::string& url, double timeout,
                   Answer<HttpResponse> answer) override;
    RequestId Get(const Tracked& owner, const std::string& url, double timeout,
                  Answer<HttpResponse> answer) override;
    void Abort(RequestId request) override;
    std::vector<std::string> TimeUrls() const override;
    std::string VersionUrl() const override;

    void Pump();

private:
    struct Request {
        double deadline;
        Answer<HttpResponse> answer;
        std::optional<HttpResponse> response;
    };

    RequestId Add(HttpMethod method, const std::string& url, double timeout, Answer<HttpResponse> answer);
    std::optional<HttpResponse> AnswerLocally(const std::string& url, const std::string& plannedError) const;
    CurlTransfers& Transfers();

    Courier& _courier;
    const Settings& _settings;
    const Clock& _clock;
    bool _isClockManual;
    double _lastPump = 0;
    RequestId _lastId = 0;
    std::map<RequestId, Request> _requests;
    // Made at the first real request, which with the shipped settings never comes.
    std::optional<CurlTransfers> _transfers;
};

}  // namespace tavern
