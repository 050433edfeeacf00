/*
 * Passes arbitrary bytes to fill_list_pair as an answer body, once with catalogue entry markers
 * and once with goods-type markers. The same pair of in-memory list boxes and the same write turns
 * serve both passes.
 */
#include <cstdint>
#include <string>

#include "fuzz_check.h"
#include "selection/list_pair_fill.h"
#include "ui/memory_list_box.h"

using quvolo::fuzz::check;

// An areas, servers or goods-types answer: names and identifiers always stay paired.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string body(reinterpret_cast<const char*>(data), size);
    quvolo::ui::MemoryListBox names;
    quvolo::ui::MemoryListBox ids;
    quvolo::WriteTurns turns;
    for (const auto& markers : {quvolo::kCatalogueEntryMarkers, quvolo::kGoodsTypeEntryMarkers}) {
        // After each pass, the two boxes must have equal counts within kMostEntriesPerList.
        check(quvolo::fill_list_pair(body, {names, ids}, markers, turns, turns.begin()));
        check(names.count() == ids.count());
        check(static_cast<std::size_t>(names.count()) <= quvolo::kMostEntriesPerList);
    }
    return 0;
}
