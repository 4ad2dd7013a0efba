/*
 * Gives a test a real socket to talk to, with one canned reply, a late one or none. The
 * constructor binds and listens before it starts the thread, so a client may use Url() at once.
 */
#pragma once

#include <fmt/format.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <string>
#include <thread>

namespace tavern {

// Takes one connection on the loopback address and, after a pause, sends the reply. With none it keeps
// silent.
class LoopbackServer {
public:
    explicit LoopbackServer(std::string reply, std::chrono::milliseconds pause = {}) {
        setenv("no_proxy", "127.0.0.1", 1);
        // No port is given, so the system picks a free one, and getsockname reads it back for
        // Url().
        sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
        socklen_t size = sizeof address;
        EXPECT_EQ(bind(_listener, reinterpret_cast<sockaddr*>(&address), size), 0);
        listen(_listener, 1);
        getsockname(_listener, reinterpret_cast<sockaddr*>(&address), &size);
        _port = ntohs(address.sin_port);
        if (!reply.empty()) _thread = std::thread([=, this] { Serve(reply, pause); });
    }

    ~LoopbackServer() {
        // Shutting down wakes a thread still waiting in accept, or the join would hang when no
        // client came. The socket is closed only after the thread has ended.
        shutdown(_listener, SHUT_RDWR);
        if (_thread.joinable()) _thread.join();
        close(_listener);
    }

    std::string Url(std::string_view scheme = "http") const {
        return fmt::format("{}://127.0.0.1:{}/", scheme, _port);
    }

private:
    void Serve(const std::string& reply, std::chrono::milliseconds pause) const {
        const int client = accept(_listener, nullptr, nullptr);
        if (client < 0) return;
        char request[4096];
        recv(client, request, sizeof request, 0);
        std::this_thread::sleep_for(pause);
        send(client, reply.data(), reply.size(), MSG_NOSIGNAL);
        close(client);
    }

    int _listener = socket(AF_INET, SOCK_STREAM, 0);
    int _port = 0;
    std::thread _thread;
};

}  // namespace tavern
