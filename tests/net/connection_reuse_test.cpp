/*
 * Tests fetch_page and StartedFetch against SerialServer, which counts connections and requests.
 * Requests that share a pool run one after another on a single connection, while requests without
 * a pool each open their own. A server that closes after each reply is answered on fresh
 * connections, and a stop aborts a pooled request without spoiling the pool. A trickling body is
 * cut at the deadline, and a StartedFetch has sent its request before page() is called. The
 * five-second limits only bound a hang and lie well below the server's own thirty-second lifetime.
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

// The Content-Length of 2 matches the body "ok", so the client knows where each reply ends and can
// reuse the connection.
const std::string ok_reply = "HTTP/1.1 200 OK\r\nContent-Length: 2\r\n\r\nok";

FetchControl pooled(const std::shared_ptr<ConnectionPool>& pool) {
    // An empty stop argument with the shared pool: such a request can only end by itself.
    return stoppable({}, pool);
}

std::chrono::milliseconds elapsed_since(std::chrono::steady_clock::time_point start) {
    return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() -
                                                                 start);
}

TEST(ConnectionPool, RequestsOfOnePoolFollowEachOtherOnOneConnection) {
    SerialServer server(ok_reply, Manner::keep_open);
    const auto pool = ConnectionPool::create();
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(fetch_page(server.url("/page" + std::to_string(i)), {}, pooled(pool)), "ok");
    }
    EXPECT_EQ(server.requests(), 5);
    EXPECT_EQ(server.connections(), 1);
}

TEST(ConnectionPool, WithoutAPoolEveryRequestHasAConnectionOfItsOwn) {
    SerialServer server(ok_reply, Manner::keep_open);
    for (int i = 0; i < 3; ++i) {
        // A default FetchControl carries no pool.
        EXPECT_EQ(fetch_page(server.url("/"), {}, {}), "ok");
    }
    EXPECT_EQ(server.connections(), 3);
}

TEST(ConnectionPool, AServerThatClosesAfterEachReplyIsAnsweredOnFreshConnections) {
    // The server closes after every reply, so the pool must notice the dead connection and open a
    // new one each time; all four requests still succeed.
    SerialServer server(ok_reply, Manner::close_each);
    const auto pool = ConnectionPool::create();
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(fetch_page(server.url("/"), {}, pooled(pool)), "ok") << "request " << i;
    }
    EXPECT_EQ(server.connections(), 4);
}

TEST(ConnectionPool, AStopAbortsAPooledRequestInFlightAndThePoolStillServes) {
    const auto pool = ConnectionPool::create();
    {
        // The silent server is scoped so it is gone before the second server starts; the jthread
        // joins at the same brace.
        SerialServer silent(ok_reply, Manner::never_answer);
        std::stop_source stop;
        std::jthread stopper([&stop] {
            std::this_thread::sleep_for(100ms);
            stop.request_stop();
        });
        const auto start = std::chrono::steady_clock::now();
        // A stopped request gives an empty page, and returning well under 5s shows the stop ended
        // it rather than the silent server's 30s lifetime.
        EXPECT_EQ(fetch_page(silent.url("/"), {}, stoppable(stop.get_token(), pool)), "");
        EXPECT_LT(elapsed_since(start), 5s);
    }
    SerialServer server(ok_reply, Manner::keep_open);
    // A different server on the same pool shows that the aborted request left the pool usable.
    EXPECT_EQ(fetch_page(server.url("/"), {}, pooled(pool)), "ok");
}

TEST(FetchDeadline, ABodyTricklingInEndsAtTheDeadlineWithWhatArrived) {
    // About 440 bytes, headers included, sent at 10ms each take over four seconds, far past the
    // 1500ms deadline.
    SerialServer server("HTTP/1.1 200 OK\r\nContent-Length: 400\r\n\r\n" + std::string(400, 'x'),
                        Manner::trickle, 10ms);
    FetchControl control;
    control.deadline = 1500ms;
    const auto start = std::chrono::steady_clock::now();
    const std::string page = fetch_page(server.url("/"), {}, control);
    EXPECT_LT(elapsed_since(start), 3500ms);
    EXPECT_LT(page.size(), 400u);
    // Only body bytes come back: none of the header is in the page.
    EXPECT_EQ(page, std::string(page.size(), 'x'));
}

// Whether the server has read that many requests within a few seconds.
bool server_has_read(const SerialServer& server, int requests) {
    // This polls every millisecond for up to five seconds.
    const auto give_up = std::chrono::steady_clock::now() + 5s;
    while (server.requests() < requests && std::chrono::steady_clock::now() < give_up) {
        std::this_thread::sleep_for(1ms);
    }
    return server.requests() >= requests;
}

TEST(StartedFetch, OnAKeptConnectionTheRequestIsOutBeforeTheAnswerIsTaken) {
    SerialServer server(ok_reply, Manner::keep_open);
    const auto pool = ConnectionPool::create();
    ASSERT_EQ(fetch_page(server.url("/first"), {}, pooled(pool)), "ok");
    StartedFetch started(server.url("/second"), {}, pooled(pool));
    // The second request is counted before page() is called, so the constructor already sent it on
    // the kept connection.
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
    // The page is empty and returns promptly although the server never answers.
    EXPECT_EQ(started.page(), "");
    EXPECT_LT(elapsed_since(start), 5s);
}

TEST(StartedFetch, DroppedUntakenItIsAbandonedAndThePoolStillServes) {
    const auto pool = ConnectionPool::create();
    SerialServer silent(ok_reply, Manner::never_answer);
    const auto start = std::chrono::steady_clock::now();
    { StartedFetch dropped(silent.url("/"), {}, pooled(pool)); }
    EXPECT_LT(elapsed_since(start), 5s);
    SerialServer server(ok_reply, Manner::keep_open);
    EXPECT_EQ(fetch_page(server.url("/"), {}, pooled(pool)), "ok");
}

}  // namespace
}  // namespace quvolo
