/*
 * Runs HTTP transfers side by side on one libcurl multi handle, on the caller's own thread. Start
 * creates a Transfer and hands its address to libcurl, whose callbacks fill it while Advance
 * drives the network. CollectFinished turns each completed transfer into an HttpResponse and drops
 * it, so an id is reported once at most. Stop drops a transfer with no response at all.
 */
#include "platform/desktop/curl_transfers.h"

#include <curl/curl.h>
#include <fmt/format.h>

#include <algorithm>
#include <cctype>
#include <chrono>

namespace tavern {
namespace {

constexpr long kMostRedirects = 5;
constexpr long kFirstErrorStatus = 400;

// Global set-up has to come before any handle is made, and the destructor undoes it last.
CURLM* StartCurl() {
    curl_global_init(CURL_GLOBAL_DEFAULT);
    return curl_multi_init();
}

}  // namespace

// One request's libcurl handle and what has arrived so far.
struct CurlTransfers::Transfer {
    CURLM* multi;
    size_t largestBody;
    CURL* easy = curl_easy_init();
    std::string body;
    size_t headerBytes = 0;

    // The easy handle must leave the multi handle before it is freed, so the multi handle has to
    // outlive every Transfer.
    ~Transfer() {
        curl_multi_remove_handle(multi, easy);
        curl_easy_cleanup(easy);
    }

    // Taking fewer bytes than were offered ends the transfer with a write error.
    static size_t OnBody(char* bytes, size_t, size_t count, Transfer* self) {
        // With a limit of 10 and 8 bytes held, a chunk of 2 still fits, while one of 3 is refused
        // whole.
        if (self->body.size() + count > self->largestBody) return 0;
        self->body.append(bytes, count);
        return count;
    }

    // libcurl would collect headers without end.
    static size_t OnHeader(char*, size_t, size_t count, Transfer* self) {
        // The count runs on across redirects, since one Transfer sees the headers of every hop.
        self->headerBytes += count;
        return self->headerBytes > CURL_MAX_HTTP_HEADER ? 0 : count;
    }

    HttpResponse Finish(CURLcode result) const {
        // Both callbacks refuse data in the way that gives this code, so headers that are too long
        // end up here as well.
        if (result == CURLE_WRITE_ERROR) return {.error = "The answer is too long"};
        if (result != CURLE_OK) return {.error = curl_easy_strerror(result)};
        long status = 0;
        curl_easy_getinfo(easy, CURLINFO_RESPONSE_CODE, &status);
        HttpResponse response{.status = static_cast<int>(status), .body = body};
        // An error status still keeps its body and headers, whereas the failures above leave the
        // status unset.
        if (status >= kFirstErrorStatus) response.error = fmt::format("HTTP status {}", status);
        // The -1 asks for the headers of the last response only, not those of the redirects before
        // it.
        for (curl_header* header = nullptr;
             (header = curl_easy_nextheader(easy, CURLH_HEADER, -1, header));) {
            std::string name = header->name;
            // HTTP header names ignore case, so lower case lets callers look up "date" however the
            // server wrote it. Of repeated headers the last one stays.
            std::ranges::transform(name, name.begin(), [](unsigned char c) { return std::tolower(c); });
            response.headers[name] = header->value;
        }
        return response;
    }
};

CurlTransfers::CurlTransfers(size_t largestBody) : _largestBody(largestBody), _multi(StartCurl()) {}

CurlTransfers::~CurlTransfers() {
    // Members would be destroyed only after this body, when the multi handle that each Transfer
    // needs is already gone.
    _transfers.clear();
    curl_multi_cleanup(_multi);
    curl_global_cleanup();
}

// Certificates and host names are checked, as libcurl does unless told otherwise.
void CurlTransfers::Start(Http::RequestId id, HttpMethod method, const std::string& url) {
    auto& transfer = _transfers[id] = std::make_unique<Transfer>(_multi, _largestBody);
    CURL* easy = transfer->easy;
    curl_easy_setopt(easy, CURLOPT_URL, url.c_str());
    curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(easy, CURLOPT_NOBODY, method == HttpMethod::head ? 1L : 0L);
    curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(easy, CURLOPT_MAXREDIRS, kMostRedirects);
    curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
    // Without this, stopping a transfer waits for its name look-up to end.
    curl_easy_setopt(easy, CURLOPT_QUICK_EXIT, 1L);
    curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &Transfer::OnBody);
    curl_easy_setopt(easy, CURLOPT_WRITEDATA, transfer.get());
    curl_easy_setopt(easy, CURLOPT_HEADERFUNCTION, &Transfer::OnHeader);
    curl_easy_setopt(easy, CURLOPT_HEADERDATA, transfer.get());
    curl_multi_add_handle(_multi, easy);
}

void CurlTransfers::Stop(Http::RequestId id) {
    _transfers.erase(id);
}

std::map<Http::RequestId, HttpResponse> CurlTransfers::Advance(double patience) {
    using Steady = std::chrono::steady_clock;
    const auto end = Steady::now() + std::chrono::duration<double>(patience);
    std::map<Http::RequestId, HttpResponse> finished;
    while (!_transfers.empty()) {
        int running = 0;
        curl_multi_perform(_multi, &running);
        CollectFinished(finished);
        // Rounding up turns 0.4 ms left into a wait of 1 ms instead of a busy loop, while a
        // patience of 0 gives one round without waiting.
        const auto left = std::chrono::ceil<std::chrono::milliseconds>(end - Steady::now()).count();
        if (running == 0 || left <= 0) break;
        curl_multi_poll(_multi, nullptr, 0, static_cast<int>(left), nullptr);
    }
    return finished;
}

void CurlTransfers::CollectFinished(std::map<Http::RequestId, HttpResponse>& finished) {
    int queued = 0;
    while (const CURLMsg* message = curl_multi_info_read(_multi, &queued)) {
        const auto done = std::ranges::find_if(
            _transfers, [&](const auto& entry) { return entry.second->easy == message->easy_handle; });
        // The result is read first, because removing the handle invalidates the message.
        finished[done->first] = done->second->Finish(message->data.result);
        _transfers.erase(done);
    }
}

}  // namespace tavern
