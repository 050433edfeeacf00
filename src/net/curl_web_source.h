#pragma once

#include <memory>

#include "ui/web_source.h"

namespace quvolo {

class ConnectionPool;

// The program's own reads: fetch_page and fetch_bytes with their defaults, on connections kept
// open between requests, so a crawl's pages follow each other on one connection.
class CurlWebSource : public ui::WebSource {
  public:
    CurlWebSource();
    std::string page(const std::string& address, std::stop_token stop) override;
    std::string bytes(const std::string& address, std::stop_token stop) override;
    ui::PendingPage start_page(const std::string& address, std::stop_token stop) override;

  private:
    std::shared_ptr<ConnectionPool> connections_;
};

}  // namespace quvolo
