#pragma once

#include <vector>

namespace quvolo::qt {

// Shares `room` pixels among texts that need `needs` pixels each. When all fit, each gets its
// need and the part at `stretch` also gets what is left over. When they do not, the short ones
// keep their need and the longest are cut to one common width, so a long text never makes a
// short one unreadable.
std::vector<int> share_widths(const std::vector<int>& needs, int room, int stretch);

}  // namespace quvolo::qt
