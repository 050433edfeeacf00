#pragma once

#include <atomic>
#include <chrono>
#include <cstdint>
#include <string>
#include <thread>

namespace quvolo::testing {

// A loopback server that answers every request of a connection with the same reply, one
// connection after the other, and counts connections and requests, so a test sees whether a
// client kept its connection. It stops by itself after a while.
class SerialServer {
  public:
    enum class Manner {
        keep_open,     // the connection stays open for the next request
        close_each,    // closed after each reply, as a server without keep-alive
        trickle,       // the reply a byte at a time, trickle_interval apart
        never_answer,  // reads the request and stays silent
    };

    SerialServer(std::string reply, Manner manner,
                 std::chrono::milliseconds trickle_interval = std::chrono::milliseconds(50));
    ~SerialServer();
    SerialServer(const SerialServer&) = delete;
    SerialServer& operator=(const SerialServer&) = delete;

    std::string url(const std::string& path) const;
    int connections() const { return connections_; }
    int requests() const { return requests_; }

  private:
    void serve();
    void serve_connection(int connection);
    bool reply_to(int connection);
    bool time_is_up() const;

    std::string reply_;
    Manner manner_;
    std::chrono::milliseconds trickle_interval_;
    int listener_ = -1;
    std::uint16_t port_ = 0;
    std::atomic<bool> closing_{false};
    std::atomic<int> connections_{0};
    std::atomic<int> requests_{0};
    std::chrono::steady_clock::time_point give_up_at_;
    std::thread thread_;
};

}  // namespace quvolo::testing
