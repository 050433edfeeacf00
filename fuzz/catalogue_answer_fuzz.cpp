#include <cstdint>
#include <string>

#include "fuzz_check.h"
#include "selection/catalogue_answer.h"

using quvolo::fuzz::check;

// A catalogue answer as a hostile server may send it: no game's name or identifier runs over a
// line break, as "." never takes one.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string answer(reinterpret_cast<const char*>(data), size);
    const quvolo::Catalogue catalogue = quvolo::parse_catalogue(answer);
    check(catalogue.size() <= answer.size());
    for (const quvolo::CatalogueGame& game : catalogue.games) {
        check(game.id.find_first_of("\r\n") == std::string::npos);
        check(game.name.find_first_of("\r\n") == std::string::npos);
    }
    quvolo::catalogue_loaded_text(catalogue);
    return 0;
}
