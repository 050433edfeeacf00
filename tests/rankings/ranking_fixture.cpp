/*
 * Builds the GBK pages, pictures and test rig that the ranking tests share. Entries are made
 * without their closing "</li>", which section adds, so a test can feed a raw entry straight into
 * a section. fixture_page puts the sections in the portal's order, followed by the chart box and
 * the past-week list. RankingRig runs the real tab handlers over in-memory controls and waits for
 * their tasks.
 */
#include "ranking_fixture.h"

#include "text/codepage.h"

namespace quvolo::testing {

std::string total_entry(int place, const std::string& name) {
    // Each entry starts with "\r\n<li>" and stops before "</li>", which section adds.
    return "\r\n<li><div class=\"r_no n" + std::to_string(place) +
           "\"></div><div class=\"r_n\"><a href=\"http://g.test/" + std::to_string(place) +
           "\" target=\"_blank\">" + name + "</a></div>";
}

std::string currency_entry(int place, const std::string& name, const std::string& price) {
    return "\r\n<li><div class=\"r_no n" + std::to_string(place) +
           "\"></div><div class=\"gct_n\"><a href=\"http://g.test/\" target=\"_blank\">" + name +
           "</a></div><div class=\"gct_m\">" + price + "</div>";
}

std::string item_entry(int place, const std::string& name, const std::string& price,
                       const std::string& game) {
    return "\r\n<li><div class=\"r_no n" + std::to_string(place) +
           "\"></div><div class=\"r_right\">" + name + "</div><div class=\"gct_m\">" + price +
           "</div><div class=\"r_ng\">" + game + "</div>";
}

FixtureWeek numbered_week(int places, int first) {
    FixtureWeek week;
    for (int place = 1; place <= places; ++place) {
        const std::string n = std::to_string(first + place - 1);
        week.total.push_back(total_entry(place, "游戏" + n));
        week.currency.push_back(currency_entry(place, "币" + n, "1元=" + n + "金"));
        // The price is n + "00", so place 3 of a week from 1 gets "300".
        week.items.push_back(item_entry(place, "装备" + n, n + "00", "游" + n));
    }
    return week;
}

namespace {

std::string section(const std::string& heading, const std::string& header,
                    const std::vector<std::string>& entries) {
    // The header item goes first so that it takes no ranking row.
    std::string out = "<div class=\"rk_t\">" + heading + "</div>\r\n<ul>\r\n<li class=\"rk_h\">" +
                      header + "</li>";
    for (const std::string& entry : entries) {
        out += entry + "</li>";
    }
    // The closing "</ul>" and "</div>" follow the last entry, and the next section's div comes
    // right after them.
    return out + "\r\n</ul>\r\n</div>\r\n";
}

}  // namespace

std::string fixture_page(const FixtureWeek& week) {
    std::string out = "<html><head><title>排行</title></head><body>\r\n";
    out += "<div class=\"week_t\">本周排行" + week.label + "</div>\r\n";
    out += "<div class=\"ranking\">" +
           section("总交易额排行榜<span>(金币+装备)</span>", "排名 游戏名称", week.total);
    out += "<div class=\"ranking gc\">" +
           section("游戏币交易排行榜(含重复物品)", "排名 游戏名称 游戏币价格", week.currency);
    out += "<div class=\"ranking gc el\">" +
           section("装备交易排行榜(含重复物品)", "排名 装备名称 人民币价格 游戏名称", week.items);
    out +=
        "<div class=\"rtw erl\">\r\n<div class=\"rtw_t\">" + week.chart_title +
        "各产品名次变化图表</div>\r\n<p>通过图表，我们可以很清楚看到各大热门网游名次变化的曲线</p>"
        "\r\n<div class=\"rtw_img\"><img src=\"" +
        week.chart_address + "\" width=\"380\" /></div>\r\n</div>\r\n";
    out += "<div class=\"review\">\r\n<div class=\"rv_t\">往期回顾</div>\r\n<ul>\r\n";
    for (const auto& [label, address] : week.past) {
        out += "<li><a href=\"" + address + "\" target=\"_blank\">" + label + "</a></li>\r\n";
    }
    out += "</ul>\r\n</div>\r\n</body></html>\r\n";
    // The page is built in UTF-8 and converted once here, which is why tests read captions back
    // through gbk_to_utf8.
    return utf8_to_gbk(out);
}

std::string png_bytes(const std::string& tag) {
    // The explicit length keeps all 8 signature bytes; the tag after them makes each test picture
    // different.
    return std::string("\x89PNG\r\n\x1a\n", 8) + tag;
}

RankingRig::RankingRig(ui::WebSource& web, const std::string& ranking_host)
    : host(ranking_host), handlers(c, host, {web, no_pauses, clock, desktop, tasks}, windows) {}

void RankingRig::click_current_week() {
    handlers.current_week_clicked();
    // Waiting for the tasks means the load's results are on the controls when this returns.
    tasks.wait_all();
}

void RankingRig::choose_past_week(int index) {
    c.列表框_历史排行_显.select(index);
    handlers.past_week_chosen();
    tasks.wait_all();
}

std::vector<std::vector<std::string>> RankingRig::texts(const ui::ReportList& list) const {
    std::vector<std::vector<std::string>> rows;
    for (int row = 0; row < list.row_count(); ++row) {
        std::vector<std::string> cells;
        // Column 0 is skipped, since it holds badges and no text.
        for (int column = 1; column < list.column_count(); ++column) {
            cells.push_back(gbk_to_utf8(list.cell(row, column)));
        }
        rows.push_back(std::move(cells));
    }
    return rows;
}

std::vector<std::string> RankingRig::utf8_items(const ui::ListBox& list) const {
    std::vector<std::string> items;
    for (const std::string& item : list.items()) {
        items.push_back(gbk_to_utf8(item));
    }
    return items;
}

}  // namespace quvolo::testing
