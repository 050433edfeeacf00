/*
 * Splits text into pieces at a separator, and replaces each occurrence of one text by another,
 * both through visit_pieces, which passes each piece in order with a flag for the last. The
 * leading variants first use NeedleFinder to cut the text short, so only the wanted pieces get
 * split. The string versions copy the pieces of the view versions.
 */
#include "text/split.h"

#include <algorithm>

#include "text/needle_finder.h"

namespace quvolo {

namespace {

std::vector<std::string> owned(const std::vector<std::string_view>& views) {
    return {views.begin(), views.end()};
}

}  // namespace

std::vector<std::string_view> split_views(std::string_view text, std::string_view separator) {
    std::vector<std::string_view> pieces;
    if (text.empty()) {
        return pieces;
    }
    if (separator.empty()) {
        pieces.push_back(text);
        return pieces;
    }
    // Only an empty last piece is dropped, so a trailing separator adds nothing while empty pieces
    // between separators stay: "a,,b," gives "a", "", "b".
    visit_pieces(text, separator, [&pieces](std::string_view piece, bool is_last) {
        if (!is_last || !piece.empty()) {
            pieces.push_back(piece);
        }
    });
    return pieces;
}

std::vector<std::string> split_text(std::string_view text, std::string_view separator) {
    return owned(split_views(text, separator));
}

std::vector<std::string_view> split_views_leading(std::string_view text, std::string_view separator,
                                                  std::size_t most) {
    if (separator.empty()) {
        return most == 0 ? std::vector<std::string_view>() : split_views(text, separator);
    }
    // The text up to the separator that ends piece most + 1 (all of it without one) splits
    // into the same first pieces as the whole text.
    NeedleFinder finder(text, separator, false);
    // Trace with most 2, text "a,b,c,d" and separator ",": the finds give 1, 3, 5, so the cut text
    // is "a,b,c". When a find fails, at is npos and substr keeps the whole text.
    std::size_t at = finder.find(0);
    for (std::size_t found = 1; found <= most && at != NeedleFinder::npos; ++found) {
        at = finder.find(at + separator.size());
    }
    std::vector<std::string_view> pieces = split_views(text.substr(0, at), separator);
    // The cut can give one piece too many ("a,b,c" gives three), so the list is trimmed; most 0
    // trims it to none.
    pieces.resize(std::min(pieces.size(), most));
    return pieces;
}

std::vector<std::string> split_text_leading(std::string_view text, std::string_view separator,
                                            std::size_t most) {
    return owned(split_views_leading(text, separator, most));
}

std::string replace_all(std::string_view text, std::string_view from, std::string_view to) {
    if (from.empty()) {
        return std::string(text);
    }
    std::string result;
    result.reserve(text.size());
    // Each piece but the last is followed by `to`, so "a-b-" with "-" replaced by "+" gives
    // "a+b+".
    visit_pieces(text, from, [&](std::string_view piece, bool is_last) {
        result.append(piece);
        if (!is_last) {
            result.append(to);
        }
    });
    return result;
}

}  // namespace quvolo
