#pragma once

#include <curl/curl.h>

#include <memory>
#include <mutex>
#include <vector>

#include "net/curl_handles.h"

namespace quvolo {

// Multi handles whose connection caches outlive a request, so that the next request to the
// same server goes out on the connection the last one left open. A handle serves one request
// at a time: a request takes one (or makes one), and gives it back when it ends, so handles are
// never shared between threads at once, which libcurl's connection cache does not allow.
class ConnectionPool : public std::enable_shared_from_this<ConnectionPool> {
  public:
    // Gives its handle back to the pool it came from when it goes.
    class Lease {
      public:
        Lease(std::shared_ptr<ConnectionPool> pool, CurlMulti multi);
        Lease(Lease&&) = default;
        ~Lease();
        CURLM* get() const { return multi_.get(); }

      private:
        std::shared_ptr<ConnectionPool> pool_;
        CurlMulti multi_;
    };

    static std::shared_ptr<ConnectionPool> create();
    // Null inside when no handle could be made.
    Lease take();

  private:
    ConnectionPool() = default;
    void give_back(CurlMulti multi);

    std::mutex mutex_;
    std::vector<CurlMulti> idle_;
};

}  // namespace quvolo
