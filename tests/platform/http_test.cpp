/*
 * Sends requests through the platform's HTTP service, partly to addresses that the device answers
 * itself and partly to small servers on this machine. A request only makes headway as the test
 * steps frames, so timeouts are measured on the test's clock and can be checked to the frame.
 */
#include <thread>

#include "platform_fixture.h"
#include "support/loopback_server.h"

namespace tavern {
namespace {

using namespace std::chrono_literals;

const std::string kGoodReply =
    "HTTP/1.1 200 OK\r\nDate: Thu, 29 Feb 2024 23:59:59 GMT\r\nContent-Length: 3\r\n\r\n124";

class HttpTest : public PlatformTest {
protected:
    // Steps until the answer comes or one second more than the timeout has passed. If none came,
    // value() throws and the test fails instead of hanging.
    HttpResponse Fetch(const std::string& url, decltype(&Http::Get) method = &Http::Get,
                       double timeout = 10) {
        std::optional<HttpResponse> answer;
        (platform->http.*method)(owner, url, timeout,
                                 [&](const HttpResponse& response) { answer = response; });
        for (frames = 0; !answer && frames * kFrame < timeout + 1; ++frames) Step();
        return answer.value();
    }

    int frames = 0;
};

TEST_F(HttpTest, WithoutAddressesTheDeviceAnswersInOneFrameUnlessOffline) {
    Launch({"app.version='1.2.3'"});
    EXPECT_EQ(Fetch(platform->http.TimeUrls().at(0), &Http::Head).Header("date"),
              "Sun, 01 Mar 2026 12:00:00 GMT");
    // The version "1.2.3" is served without its dots.
    EXPECT_EQ(Fetch(platform->http.VersionUrl()).body, "123");
    EXPECT_EQ(frames, 1);
    Launch({"network.reachable=false"});
    EXPECT_NE(Fetch(platform->http.TimeUrls().at(0), &Http::Head).error, "");
}

TEST_F(HttpTest, AGoodServerGivesHeadersAndBodyAndASlowOneLetsFramesPass) {
    // The temporary server lives until the end of the whole expression, hence for as long as the
    // fetch runs.
    const HttpResponse head = Fetch(LoopbackServer(kGoodReply).Url(), &Http::Head);
    EXPECT_EQ(head.error, "");
    EXPECT_EQ(head.Header("date"), "Thu, 29 Feb 2024 23:59:59 GMT");
    EXPECT_EQ(head.body, "");
    EXPECT_EQ(Fetch(LoopbackServer(kGoodReply, 500ms).Url()).body, "124");
    EXPECT_GT(frames, 1);
}

TEST_F(HttpTest, ASilentServerTimesOutAndAnAbortedRequestNeverAnswers) {
    const LoopbackServer silent("");
    // Its limit of 0.1 seconds would run out during the next fetch, so a request that survived
    // Abort would be caught.
    const auto aborted =
        platform->http.Get(owner, silent.Url(), 0.1, [](const HttpResponse&) { ADD_FAILURE(); });
    Step();
    platform->http.Abort(aborted);
    // 0.24 seconds are 14.4 frames, so the fifteenth is the first past the limit.
    EXPECT_EQ(Fetch(silent.Url(), &Http::Get, 0.24).error, "The request timed out");
    EXPECT_EQ(frames, 15);
}

TEST_F(HttpTest, BadAnswersAreErrors) {
    Launch({"network.max_body_bytes=100"});
    // The third reply promises 50 bytes and sends 9; the fourth is one byte over the limit set
    // above.
    const std::string replies[] = {"\x01\x02 garbage\r\n\r\n",
                                   "HTTP/1.1 404 Not Found\r\nContent-Length: 0\r\n\r\n",
                                   "HTTP/1.1 200 OK\r\nContent-Length: 50\r\n\r\ncut short",
                                   "HTTP/1.1 200 OK\r\n\r\n" + std::string(101, '1'),
                                   "HTTP/1.1 302 Found\r\nLocation: file:///etc/passwd\r\n\r\n"};
    for (const std::string& reply : replies) {
        // A timeout does not count, because the fault itself has to be noticed.
        EXPECT_THAT(Fetch(LoopbackServer(reply).Url()).error,
                    testing::Not(testing::AnyOf("", "The request timed out")))
            << reply;
    }
    EXPECT_NE(Fetch(LoopbackServer(kGoodReply).Url("https")).error, "");
}

}  // namespace
}  // namespace tavern
