#pragma once

#include <map>
#include <string>
#include <vector>

#include "platform/answer.h"

namespace tavern {

struct HttpResponse {
    // Empty on success. A failed connection, a time-out and a status of 400 or more are all errors.
    std::string error;
    int status = 0;
    // Under lower-case names.
    std::map<std::string, std::string> headers;
    std::string body;

    // Empty when the header is missing.
    std::string Header(const std::string& lowerCaseName) const {
        const auto found = headers.find(lowerCaseName);
        return found == headers.end() ? "" : found->second;
    }
};

// Small web requests that never hold up a frame. Time-outs are in seconds.
class Http {
public:
    using RequestId = int;

    virtual ~Http() = default;

    virtual RequestId Head(const Tracked& owner, const std::string& url, double timeout,
                           Answer<HttpResponse> answer) = 0;
    virtual RequestId Get(const Tracked& owner, const std::string& url, double timeout,
                          Answer<HttpResponse> answer) = 0;
    // The request will not answer. Harmless for one that already has, and for the id 0, which none gets.
    virtual void Abort(RequestId request) = 0;

    // Where to ask for the time and for the newest version number. While the settings name no address,
    // these give one that the device's clock, or the app's own version, answers.
    virtual std::vector<std::string> TimeUrls() const = 0;
    virtual std::string VersionUrl() const = 0;
};

}  // namespace tavern
