#include "net/connection_pool.h"

#include <utility>

namespace quvolo {
namespace {

// Idle connections a handle keeps; a job talks to one or two servers at a time.
constexpr long kConnectionsKept = 4;
// Idle handles the pool keeps; more stand idle only after that many requests ran at once.
constexpr std::size_t kHandlesKept = 16;

CurlMulti new_multi() {
    CurlMulti multi(curl_multi_init());
    if (multi) {
        curl_multi_setopt(multi.get(), CURLMOPT_MAXCONNECTS, kConnectionsKept);
    }
    return multi;
}

}  // namespace

ConnectionPool::Lease::Lease(std::shared_ptr<ConnectionPool> pool, CurlMulti multi)
    : pool_(std::move(pool)), multi_(std::move(multi)) {}

ConnectionPool::Lease::~Lease() {
    if (pool_ && multi_) {
        pool_->give_back(std::move(multi_));
    }
}

std::shared_ptr<ConnectionPool> ConnectionPool::create() {
    return std::shared_ptr<ConnectionPool>(new ConnectionPool());
}

ConnectionPool::Lease ConnectionPool::take() {
    {
        std::lock_guard lock(mutex_);
        if (!idle_.empty()) {
            CurlMulti multi = std::move(idle_.back());
            idle_.pop_back();
            return Lease(shared_from_this(), std::move(multi));
        }
    }
    return Lease(shared_from_this(), new_multi());
}

void ConnectionPool::give_back(CurlMulti multi) {
    std::lock_guard lock(mutex_);
    if (idle_.size() < kHandlesKept) {
        idle_.push_back(std::move(multi));
    }
}

}  // namespace quvolo
