#pragma once

#include <map>
#include <memory>
#include <string>

#include "platform/http.h"

namespace tavern {

enum class HttpMethod { head, get };

// The transfers under way on the network, moved along by libcurl without blocking or a thread of ours.
class CurlTransfers {
public:
    explicit CurlTransfers(size_t largestBody);
    CurlTransfers(const CurlTransfers&) = delete;
    CurlTransfers& operator=(const CurlTransfers&) = delete;
    ~CurlTransfers();

    void Start(Http::RequestId id, HttpMethod method, const std::string& url);
    void Stop(Http::RequestId id);
    // Gives the network up to that many seconds to finish every transfer, and returns those that did.
    std::map<Http::RequestId, HttpResponse> Advance(double patience);

private:
    struct Transfer;

    void CollectFinished(std::map<Http::RequestId, HttpResponse>& finished);

    size_t _largestBody;
    void* _multi;
    std::map<Http::RequestId, std::unique_ptr<Transfer>> _transfers;
};

}  // namespace tavern
