/*
 * Shares room among texts, shortest first. The needs are sorted, and each text keeps its full need
 * while that need times the texts still left fits in the remaining room. The first text that
 * fails, and every longer one after it, split what is left equally.
 */
#include "qt/share_widths.h"

#include <algorithm>
#include <numeric>

namespace quvolo::qt {

std::vector<int> share_widths(const std::vector<int>& needs, int room, int stretch) {
    // Negative room counts as zero.
    room = std::max(room, 0);
    std::vector<int> widths = needs;
    const int total = std::accumulate(needs.begin(), needs.end(), 0);
    if (total <= room) {
        // A stretch index out of range, such as -1, gives the spare room to no one.
        if (stretch >= 0 && stretch < static_cast<int>(widths.size())) {
            widths[stretch] += room - total;
        }
        return widths;
    }
    std::vector<int> order(needs.size());
    std::iota(order.begin(), order.end(), 0);
    std::sort(order.begin(), order.end(), [&](int a, int b) { return needs[a] < needs[b]; });
    int left = room;
    for (std::size_t at = 0; at < order.size(); ++at) {
        const int sharing = static_cast<int>(order.size() - at);
        // Example: needs {50, 200, 300} and room 400 give a total of 550, which is too much. 50 *
        // 3 = 150 fits, leaving 350; 200 * 2 = 400 does not, so the 200 and the 300 both get 350 /
        // 2 = 175. With room 401 the odd pixel goes to the 200, giving 176.
        if (needs[order[at]] * sharing <= left) {
            left -= needs[order[at]];
            continue;
        }
        // Every longer text gets the same cut width; the odd pixels go to the shorter of them.
        for (std::size_t cut = at; cut < order.size(); ++cut) {
            widths[order[cut]] =
                left / sharing + (cut - at < static_cast<std::size_t>(left % sharing) ? 1 : 0);
        }
        break;
    }
    return widths;
}

}  // namespace quvolo::qt
