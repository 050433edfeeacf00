/*
 * Writes the entries of one service answer into a shown and hidden list pair under a write turn,
 * with names shown and identifiers hidden.
 */
#include "selection/list_pair_fill.h"

#include "text/split.h"
#include "text/text_between.h"

namespace quvolo {

bool fill_list_pair(std::string_view body, const ListPair& pair, const EntryMarkers& markers,
                    WriteTurns& turns, std::uint64_t turn) {
    // A body of nothing but separators must not become millions of empty items.
    const auto entries = split_text_leading(body, "}", kMostEntriesPerList);
    // The pair is emptied under the same turn before any append. A superseded load therefore
    // leaves the newer load's items untouched, and a current load never adds to old items.
    const bool emptied = turns.write(turn, [&] {
        pair.shown.clear();
        pair.hidden.clear();
    });
    if (!emptied) {
        return false;
    }
    for (const std::string& entry : entries) {
        const bool written = turns.write(turn, [&] {
            pair.shown.append(text_between(entry, markers.name_left, markers.name_right));
            pair.hidden.append(text_between(entry, markers.id_left, markers.id_right));
        });
        if (!written) {
            return false;
        }
    }
    return true;
}

}  // namespace quvolo
