/*
 * A single thread accepts loopback connections one at a time, reads requests up to their blank
 * line and replies in the chosen manner. It counts connections and requests in atomics that the
 * test thread reads. Every wait polls in 20ms steps and then rechecks time_is_up, so either the
 * destructor's closing flag or the thirty-second lifetime ends any loop. Because serving is
 * serial, a second client waits in the listen backlog until the current connection is closed.
 */
#include "serial_server.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <stdexcept>
#include <thread>

namespace quvolo::testing {
namespace {

constexpr auto server_lifetime = std::chrono::seconds(30);
// This is the longest any loop waits before it rechecks closing_, and so roughly how long the
// destructor's join may wait.
constexpr int poll_step_ms = 20;

bool readable_within_step(int fd) {
    pollfd entry{fd, POLLIN, 0};
    // poll also reports a hung-up or failed socket, and the recv that follows then returns 0 or
    // less and ends the connection.
    return poll(&entry, 1, poll_step_ms) > 0;
}

}  // namespace

SerialServer::SerialServer(std::string reply, Manner manner,
                           std::chrono::milliseconds trickle_interval)
    : reply_(std::move(reply)),
      manner_(manner),
      trickle_interval_(trickle_interval),
      give_up_at_(std::chrono::steady_clock::now() + server_lifetime) {
    listener_ = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    // The port stays zero from the value initialisation, so bind takes a free port chosen by the
    // system and getsockname reads it back.
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof address;
    if (listener_ < 0 || bind(listener_, reinterpret_cast<sockaddr*>(&address), length) != 0 ||
        getsockname(listener_, reinterpret_cast<sockaddr*>(&address), &length) != 0 ||
        listen(listener_, 8) != 0) {
        throw std::runtime_error("cannot listen on a loopback socket");
    }
    port_ = ntohs(address.sin_port);
    // The thread starts last, after port_ and the listener are ready.
    thread_ = std::thread([this] { serve(); });
}

SerialServer::~SerialServer() {
    // Setting closing_ before the join lets every loop see it within one poll step; the listener
    // is closed only after the join because the thread polls it.
    closing_ = true;
    thread_.join();
    close(listener_);
}

std::string SerialServer::url(const std::string& path) const {
    return "http://127.0.0.1:" + std::to_string(port_) + path;
}

bool SerialServer::time_is_up() const {
    return closing_ || std::chrono::steady_clock::now() > give_up_at_;
}

void SerialServer::serve() {
    while (!time_is_up()) {
        if (!readable_within_step(listener_)) {
            continue;
        }
        const int connection = accept(listener_, nullptr, nullptr);
        if (connection < 0) {
            continue;
        }
        // A connection is counted before it is served, so the test sees it even while its first
        // request is pending.
        ++connections_;
        serve_connection(connection);
        close(connection);
    }
}

// GET requests only: a request ends with its blank line.
void SerialServer::serve_connection(int connection) {
    std::string received;
    char buffer[4096];
    while (!time_is_up()) {
        // A request already buffered is answered before more is read, so pipelined requests are
        // each answered.
        if (std::size_t end = received.find("\r\n\r\n"); end != std::string::npos) {
            // Everything up to and including the blank line is dropped; any body is never read.
            received.erase(0, end + 4);
            ++requests_;
            // With close_each the function returns after one reply, and serve then closes the
            // connection.
            if (!reply_to(connection) || manner_ == Manner::close_each) {
                return;
            }
            continue;
        }
        if (!readable_within_step(connection)) {
            continue;
        }
        const ssize_t count = recv(connection, buffer, sizeof buffer, 0);
        if (count <= 0) {
            return;
        }
        received.append(buffer, static_cast<std::size_t>(count));
    }
}

// False when the connection is done with.
bool SerialServer::reply_to(int connection) {
    switch (manner_) {
        case Manner::never_answer: {
            char buffer[4096];
            // It drains whatever arrives until the client closes or time runs out, then returns
            // false so the connection is closed.
            while (!time_is_up()) {
                if (readable_within_step(connection) &&
                    recv(connection, buffer, sizeof buffer, 0) <= 0) {
                    break;
                }
            }
            return false;
        }
        case Manner::trickle:
            for (char byte : reply_) {
                // MSG_NOSIGNAL turns a closed peer into a failed send instead of a SIGPIPE that
                // would end the test process.
                if (time_is_up() || send(connection, &byte, 1, MSG_NOSIGNAL) != 1) {
                    return false;
                }
                std::this_thread::sleep_for(trickle_interval_);
            }
            return true;
        case Manner::keep_open:
        case Manner::close_each:
            // A short send counts as a failure and ends the connection.
            return send(connection, reply_.data(), reply_.size(), MSG_NOSIGNAL) ==
                   static_cast<ssize_t>(reply_.size());
    }
    return false;
}

}  // namespace quvolo::testing
