#include <cstdint>
#include <string>

#include "fuzz_check.h"
#include "net/address.h"

using quvolo::fuzz::check;

// An address built from a page's link: the parts always come out, the path always a path.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string url(reinterpret_cast<const char*>(data), size);
    const quvolo::Address address = quvolo::split_address(url);
    check(!address.path.empty() && address.path[0] == '/');
    check(address.host.size() <= url.size());
    return 0;
}
