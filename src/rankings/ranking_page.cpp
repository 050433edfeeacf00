#include "rankings/ranking_page.h"

#include "text/gbk_literal.h"
#include "text/needle_finder.h"
#include "text/split.h"
#include "text/text_between.h"

namespace quvolo {
namespace {

constexpr std::string_view kEntryEnd = "</li>";

// Calls visit(piece) for the pieces of a section split at "</li>" that count as entries: all
// but the last piece, where the text after the last separator is a piece only when it is not
// empty. So a section that ends right at "</li>" does not use the entry before it.
template <class Visit>
void for_each_entry(std::string_view section, Visit&& visit) {
    // A piece is known to be an entry once a further piece follows it.
    bool holding = false;
    std::string_view held;
    visit_pieces(section, kEntryEnd, [&](std::string_view piece, bool is_last) {
        if (is_last && piece.empty()) {
            return;
        }
        if (holding) {
            visit(held);
        }
        held = piece;
        holding = true;
    });
}

// A linked name: where its link ends stands one space.
std::string linked_name(std::string_view entry) {
    return replace_all(text_between(entry, "blank\">", "</div>"), "</a>", " ");
}

std::string item_price(std::string_view entry) {
    return replace_all(text_between(entry, "gct_m\">", "</div>"), " ", "");
}

std::vector<std::string> columns_of(std::string_view entry, RankingKind kind) {
    switch (kind) {
        case RankingKind::total_volume:
            return {linked_name(entry)};
        case RankingKind::currency:
            return {linked_name(entry), text_between(entry, "gct_m\">", "</div>")};
        case RankingKind::items:
            return {text_between(entry, "r_right\">", "</div>"), item_price(entry),
                    text_between(entry, "ng\">", "</div>")};
    }
    return {};
}

std::string section_of(std::string_view page, RankingKind kind) {
    switch (kind) {
        case RankingKind::total_volume:
            return text_between(page, GBK("总交易额排行榜"), "<div class=\"ranking gc\">");
        case RankingKind::currency:
            return text_between(page, GBK("游戏币交易排行榜(含重复物品)"),
                                "<div class=\"ranking gc el\">");
        case RankingKind::items:
            return text_between(page, GBK("装备交易排行榜(含重复物品)"), "<div class=\"rtw erl\">");
    }
    return {};
}

}  // namespace

int ranking_text_columns(RankingKind kind) {
    return static_cast<int>(columns_of({}, kind).size());
}

std::vector<std::vector<std::string>> ranking_rows(std::string_view page, RankingKind kind) {
    std::vector<std::vector<std::string>> rows;
    bool header = true;
    for_each_entry(section_of(page, kind), [&](std::string_view entry) {
        if (header) {
            header = false;
        } else if (rows.size() < kRankingPlaces) {
            rows.push_back(columns_of(entry, kind));
        }
    });
    return rows;
}

std::vector<PastWeek> past_weeks(std::string_view page, ui::ListBudget& budget) {
    std::vector<PastWeek> weeks;
    for_each_entry(text_between(page, GBK("往期回顾"), "</ul>"), [&](std::string_view entry) {
        PastWeek week{text_between(entry, "blank\">", "</a>"),
                      text_between(entry, "href=\"", "\"")};
        if (budget.take(week.label.size() + week.address.size(), 2)) {
            weeks.push_back(std::move(week));
        }
    });
    return weeks;
}

std::string week_label(std::string_view page) {
    return text_between(page, GBK("本周排行"), "</div>");
}

std::string chart_title(std::string_view page) {
    return text_between(page, "<div class=\"rtw_t\">", GBK("各产品名次变化图表"), false, 0, true);
}

std::string chart_address(std::string_view page) {
    return text_between(text_between(page, GBK("曲线"), "<div class=\"review\">"), "src=\"", "\"");
}

}  // namespace quvolo
