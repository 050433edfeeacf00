/*
 * Tests StartedFetch, which sends its request on construction and yields the reply through page().
 * On a pooled keep-alive connection the server has read the second request before page() is
 * called. A stop before page() makes it return empty at once, and dropping an untaken fetch
 * neither hangs nor spoils its pool.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <stop_token>
#include <thread>

#include "net/connection_pool.h"
#include "net/fetch.h"
#include "serial_server.h"

namespace quvolo {
namespace {

using namespace std::chrono_literals;
using testing::SerialServer;
using Manner = SerialServer::Manner;

const std::string ok_reply = "HTTP/1.1 200 OK\r\nContent-Length: 2\r\n\r\nok";

bool server_has_read(const SerialServer& server, int requests) {
    const auto give_up = std::chrono::steady_clock::now() + 5s;
    while (server.requests() < requests && std::chrono::steady_clock::now() < give_up) {
        std::this_thread::sleep_for(1ms);
    }
    return server.requests() >= requests;
}

TEST(StartedFetch, OnAKeptConnectionTheRequestIsOutBeforeTheAnswerIsTaken) {
    SerialServer server(ok_reply, Manner::keep_open);
    const auto pool = ConnectionPool::create();
    ASSERT_EQ(fetch_page(server.url("/first"), {}, stoppable({}, pool)), "ok");
    StartedFetch started(server.url("/second"), {}, stoppable({}, pool));
    // The server reading the second request before page() shows the constructor sent it; a single
    // connection shows the pool reused it.
    EXPECT_TRUE(server_has_read(server, 2));
    EXPECT_EQ(started.page(), "ok");
    EXPECT_EQ(server.connections(), 1);
}

TEST(StartedFetch, AStopBeforeTheAnswerIsTakenGivesNothingAtOnce) {
    SerialServer silent(ok_reply, Manner::never_answer);
    std::stop_source stop;
    StartedFetch started(silent.url("/"), {}, stoppable(stop.get_token()));
    stop.request_stop();
    const auto start = std::chrono::steady_clock::now();
    EXPECT_EQ(started.page(), "");
    // Five seconds lies well below the server's thirty-second lifetime, so the return came from
    // the stop.
    EXPECT_LT(std::chrono::steady_clock::now() - start, 5s);
}

TEST(StartedFetch, DroppedUntakenItIsAbandonedAndThePoolStillServes) {
    const auto pool = ConnectionPool::create();
    SerialServer silent(ok_reply, Manner::never_answer);
    const auto start = std::chrono::steady_clock::now();
    { StartedFetch dropped(silent.url("/"), {}, stoppable({}, pool)); }
    EXPECT_LT(std::chrono::steady_clock::now() - start, 5s);
    SerialServer server(ok_reply, Manner::keep_open);
    EXPECT_EQ(fetch_page(server.url("/"), {}, stoppable({}, pool)), "ok");
}

}  // namespace
}  // namespace quvolo
