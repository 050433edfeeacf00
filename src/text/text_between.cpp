#include "text/text_between.h"

#include <algorithm>

#include "text/gbk_search.h"

namespace quvolo {

namespace {

// The piece runs from the left marker up to the right one; it is empty when either is missing,
// which leaves the modes that append the right marker with that marker alone.
std::string_view marked_piece(std::string_view text, std::string_view left, std::string_view right,
                              bool ignore_case, bool from_end) {
    const int left_at =
        from_end ? find_last_text(text, left, ignore_case) : find_text(text, left, 1, ignore_case);
    if (left_at == -1) {
        return {};
    }
    const int right_at =
        find_text(text, right, left_at + static_cast<int>(left.size()), ignore_case);
    return right_at > left_at ? text.substr(left_at - 1, right_at - left_at) : std::string_view();
}

std::string_view after_marker(std::string_view piece, std::string_view left) {
    return piece.substr(std::min(left.size(), piece.size()));
}

}  // namespace

std::string text_between(std::string_view text, std::string_view left, std::string_view right,
                         bool ignore_case, int mode, bool from_end) {
    const std::string_view piece = marked_piece(text, left, right, ignore_case, from_end);
    switch (mode) {
        case 1:
            return std::string(piece).append(right);
        case 2:
            return std::string(piece);
        case 3:
            return std::string(after_marker(piece, left)).append(right);
        default:
            return std::string(after_marker(piece, left));
    }
}

std::string_view view_between(std::string_view text, std::string_view left,
                              std::string_view right) {
    return after_marker(marked_piece(text, left, right, false, false), left);
}

}  // namespace quvolo
