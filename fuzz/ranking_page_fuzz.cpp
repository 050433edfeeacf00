#include <cstdint>
#include <string>

#include "fuzz_check.h"
#include "rankings/ranking_page.h"

using quvolo::fuzz::check;

// A weekly ranking page as a hostile server may send it: at most ten places of the ranking's
// width each, and past weeks within their budget.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string page(reinterpret_cast<const char*>(data), size);
    for (const quvolo::RankingKind kind : quvolo::kRankingKinds) {
        const auto rows = quvolo::ranking_rows(page, kind);
        check(rows.size() <= static_cast<std::size_t>(quvolo::kRankingPlaces));
        for (const auto& row : rows) {
            check(row.size() == static_cast<std::size_t>(quvolo::ranking_text_columns(kind)));
        }
    }
    quvolo::ui::ListBudget budget(quvolo::ui::mebibytes(1));
    const auto weeks = quvolo::past_weeks(page, budget);
    check(weeks.size() <= page.size());
    quvolo::week_label(page);
    quvolo::chart_title(page);
    quvolo::chart_address(page);
    return 0;
}
