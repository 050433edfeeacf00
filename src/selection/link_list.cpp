/*
 * Cuts a search page's block of "<dt>" links into names and addresses, and appends them to a shown
 * and hidden list pair, checking the write turn once per entry.
 */
#include "selection/link_list.h"

#include "text/split.h"
#include "text/text_between.h"

namespace quvolo {

std::vector<PageLink> cut_page_links(std::string_view block, std::string_view name_end) {
    // One piece more than the entries taken: the last piece is never an entry.
    std::vector<std::string> pieces = split_text_leading(block, "</dt>", kMostPageLinks + 1);
    if (!pieces.empty()) {
        pieces.pop_back();
    }
    std::vector<PageLink> links;
    links.reserve(pieces.size());
    for (const std::string& piece : pieces) {
        links.push_back(
            {text_between(piece, "title='", name_end), text_between(piece, "href='", "' title")});
    }
    return links;
}

// Nothing is cleared here, so callers must empty the pair first.
bool read_link_list(std::string_view block, std::string_view name_end, const ListPair& pair,
                    WriteTurns& turns, std::uint64_t turn) {
    for (const PageLink& link : cut_page_links(block, name_end)) {
        const bool written = turns.write(turn, [&] {
            pair.shown.append(link.name);
            pair.hidden.append(link.address);
        });
        if (!written) {
            return false;
        }
    }
    // This last check makes a list that was written whole still return false when a newer turn
    // arrived after its last write. An empty block likewise returns false once its turn is
    // superseded.
    return turns.is_newest(turn);
}

}  // namespace quvolo
