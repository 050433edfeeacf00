#pragma once

#include <curl/curl.h>

#include <cstddef>
#include <optional>
#include <string>

#include "net/connection_pool.h"
#include "net/curl_handles.h"
#include "net/fetch.h"

namespace quvolo {

struct TransferResult {
    std::string body;     // what arrived before the end, even a broken one
    std::string headers;  // the last response's raw header block
};

// A transfer of a prepared easy handle, on a connection of control.connections when given,
// begun at once: on a kept connection the request goes out before the constructor returns, so
// the caller can work while the server answers. Ended without finish(), it is abandoned.
class StartedTransfer {
  public:
    // `easy` and `control` must outlive the transfer.
    StartedTransfer(CURL* easy, const FetchControl& control);
    ~StartedTransfer();
    StartedTransfer(const StartedTransfer&) = delete;
    StartedTransfer& operator=(const StartedTransfer&) = delete;

    // Runs the transfer to its end; once. A network failure keeps what had arrived; a stop or
    // a body over the limit gives an empty body. A pause of control.timeout without any byte
    // moving either way counts as a dropped connection, and so does control.deadline passing.
    TransferResult finish();

    struct Received {
        TransferResult result;
        std::size_t limit = 0;
        bool over_limit = false;
    };

  private:
    CURL* easy_;
    const FetchControl& control_;
    Received received_;
    // Declared before the easy handle leaves it, so a pooled handle goes back only then.
    std::optional<ConnectionPool::Lease> lease_;
    CurlMulti own_multi_;
    CURLM* multi_ = nullptr;
};

}  // namespace quvolo
