/*
 * Handles the test-list window's events. Creation loads the marketplace catalogue on a worker;
 * each portal page read fills the game table, and once the catalogue is in, each row gets its
 * marketplace id matched by name. Start runs scan_test_list_volumes over the table through a
 * ScanRun that Pause, Continue and Stop act on. rows_mutex_ guards the table's clears,
 * replacements, cell writes and sorts between the window's thread and the workers.
 */
#include "windows/test_list_handlers.h"

#include <algorithm>
#include <array>
#include <unordered_map>

#include "deals/header_sort.h"
#include "text/codepage.h"
#include "text/gbk_literal.h"
#include "text/split.h"
#include "windows/catalogue_match.h"
#include "windows/test_list_rows.h"
#include "windows/test_list_scan.h"
#include "windows/volume_catalogue.h"

namespace quvolo {
namespace {

// Sort types of the 13 columns of 新游测试行情: serial, test time, volume and deal count have one; the
// other nine have none.
constexpr std::array<std::optional<SortType>, 13> kTestListTypes{
    SortType::number, SortType::date_time, std::nullopt,    std::nullopt, std::nullopt,
    std::nullopt,     std::nullopt,        std::nullopt,    std::nullopt, std::nullopt,
    SortType::number, std::nullopt,        SortType::number};

}  // namespace

TestListHandlers::TestListHandlers(TestListControls& controls, const BatchWindowServices& services)
    : controls_(controls), services_(services) {}

void TestListHandlers::window_created() {
    controls_.分组框2.set_visible(false);
    controls_.超级按钮_获取Ketzal列表.set_caption(GBK("初始化中..."));
    controls_.超级按钮_获取Ketzal列表.set_enabled(false);
    controls_.test_list_page = 1;
    controls_.超级按钮_向上.set_enabled(false);
    controls_.超级按钮_暂停继续.set_enabled(false);
    controls_.超级按钮_停止.set_enabled(false);
    controls_.超级按钮_获取Tovana数据.set_enabled(false);
    // Everything that needs the catalogue stays disabled until it is in; a failed or stopped load
    // leaves the list button disabled under "初始化中...".
    services_.jobs.tasks.run_on_worker([this](std::stop_token stop) {
        if (!load_volume_catalogue(services_.hosts.catalogue, services_.jobs.web,
                                   controls_.超级列表框_Tovana游戏列表, stop)) {
            return;
        }
        controls_.超级按钮_获取Ketzal列表.set_caption(GBK("获取Ketzal新游测试表"));
        controls_.超级按钮_获取Ketzal列表.set_enabled(true);
        // Releases any page match waiting in when_loaded.
        catalogue_.loaded();
    });
}

void TestListHandlers::get_list_clicked() {
    controls_.test_list_page = 1;
    read_page(1);
}

void TestListHandlers::up_clicked() {
    // At page 1 the up button reads page 1 again rather than going below it.
    controls_.test_list_page = std::max(1, controls_.test_list_page - 1);
    read_page(controls_.test_list_page);
}

void TestListHandlers::down_clicked() {
    controls_.test_list_page = controls_.test_list_page + 1;
    read_page(controls_.test_list_page);
}

void TestListHandlers::read_page(int page) {
    // The page buttons are turned off and the table cleared before the worker starts.
    controls_.超级按钮_获取Ketzal列表.set_enabled(false);
    controls_.超级按钮_向上.set_enabled(false);
    controls_.超级按钮_向下.set_enabled(false);
    {
        std::lock_guard lock(rows_mutex_);
        controls_.新游测试行情.clear();
    }
    services_.jobs.tasks.run_on_worker(
        [this, page](std::stop_token stop) { load_test_list_page(page, stop); });
}

void TestListHandlers::load_test_list_page(int page, std::stop_token stop) {
    controls_.状态条1.set_part(0, GBK("正在载入游戏列表..."));
    controls_.超级按钮_获取Tovana数据.set_enabled(false);
    controls_.超级按钮_暂停继续.set_enabled(false);
    controls_.超级按钮_停止.set_enabled(false);
    const std::string address = test_list_address(services_.hosts.portal, page);
    const std::string body = services_.jobs.web.page(address, stop);
    if (stop.stop_requested()) {
        return;
    }
    if (body.empty()) {
        // A failed read is told apart from a page without games, which would read "载入完毕".
        {
            std::lock_guard lock(rows_mutex_);
            controls_.新游测试行情.clear();
        }
        show_games_to_scan(controls_.progress(), 0);
        controls_.状态条1.set_part(0, GBK("游戏列表读取失败！"));
        show_test_list_ready(controls_);
        return;
    }
    const std::string page_text = utf8_to_gbk(body);
    // Whether the page was read whole; it only changes the final status text.
    const bool page_read = test_list_page_read(page_text);
    std::vector<ui::ReportRow> rows = test_list_rows(page_text);
    // The bar counts the rows to scan before any id is matched.
    show_games_to_scan(controls_.progress(), static_cast<int>(rows.size()));
    {
        std::lock_guard lock(rows_mutex_);
        controls_.新游测试行情.replace_rows(std::move(rows));
    }
    // A page read while the catalogue still loads is matched once all of it is in.
    catalogue_.when_loaded([this, page_read] {
        services_.jobs.tasks.run_on_worker(
            [this, page_read](std::stop_token stop) { match_catalogue_ids(page_read, stop); });
    });
}

void TestListHandlers::match_catalogue_ids(bool page_read, std::stop_token stop) {
    // rows() returns a copy, so the matching loop reads the catalogue without holding a lock.
    const std::vector<ui::ReportRow> catalogue = controls_.超级列表框_Tovana游戏列表.rows();
    // Ids are gathered by serial, not by row index, so a sort between the two passes still puts
    // each id on its own game; rows sharing a serial all get the id matched last.
    std::unordered_map<std::string, std::string> ids;  // by serial number
    for (const ui::ReportRow& row : controls_.新游测试行情.rows()) {
        // A stop leaves the id column and the status line as they were.
        if (stop.stop_requested()) {
            return;
        }
        ids[std::string(row.cell(kTestSerialColumn))] =
            matching_game_id(catalogue, row.cell(kTestNameColumn));
    }
    {
        std::lock_guard lock(rows_mutex_);
        const std::vector<std::string> serials =
            controls_.新游测试行情.column_cells(kTestSerialColumn);
        for (std::size_t row = 0; row < serials.size(); ++row) {
            // A serial not seen in the first pass gets an empty id through operator[].
            controls_.新游测试行情.set_cell(static_cast<int>(row), kTestGameIdColumn,
                                            ids[serials[row]]);
        }
    }
    controls_.状态条1.set_part(0, page_read
                                      ? GBK("游戏列表载入完毕！")
                                      : GBK("游戏列表载入完毕！（页面读取不完整，列表不全）"));
    show_test_list_ready(controls_);
}

void TestListHandlers::start_clicked() {
    // A click while a scan runs, or while the start button is disabled, does nothing.
    if (scan_running() || !controls_.超级按钮_获取Tovana数据.enabled()) {
        return;
    }
    controls_.超级按钮_获取Ketzal列表.set_enabled(false);
    controls_.超级按钮_向上.set_enabled(false);
    controls_.超级按钮_向下.set_enabled(false);
    controls_.超级按钮_获取Tovana数据.set_enabled(false);
    controls_.超级按钮_暂停继续.set_caption(GBK("暂停"));
    controls_.超级按钮_暂停继续.set_enabled(true);
    controls_.超级按钮_停止.set_enabled(true);
    // The scan gets rows_mutex_ too, and the history recorder, which may be nullptr.
    scan_.start(services_.jobs.tasks, [this](ScanRun& run) {
        scan_test_list_volumes(controls_,
                               {services_.jobs.web, services_.jobs.pacer, run, services_.history},
                               services_.hosts.trading, rows_mutex_);
    });
}

void TestListHandlers::pause_clicked() {
    ScanRun* run = scan_.running();
    if (run == nullptr) {
        return;
    }
    ui::MemoryButton& button = controls_.超级按钮_暂停继续;
    // The caption holds the state: "暂停" means the run goes on, so the click pauses it; any other
    // caption continues it.
    if (button.caption() == GBK("暂停")) {
        run->pause([&] {
            controls_.状态条1.set_part(1, GBK("暂停"));
            button.set_caption(GBK("继续"));
        });
    } else {
        run->resume([&] {
            controls_.状态条1.set_part(1, GBK("运行中"));
            button.set_caption(GBK("暂停"));
        });
    }
}

void TestListHandlers::stop_clicked() {
    ScanRun* run = scan_.running();
    if (run == nullptr) {
        return;
    }
    // The status and the ready controls are written under the run's lock, so no scan result
    // follows them.
    run->stop([&] {
        controls_.状态条1.set_part(1, GBK("停止"));
        show_test_list_ready(controls_);
    });
}

void TestListHandlers::header_clicked(int column) {
    // Sorting under rows_mutex_ keeps it apart from any worker's write of the table.
    std::lock_guard lock(rows_mutex_);
    sort_by_header_toggle(controls_.新游测试行情, controls_.透明标签_排序, column, kTestListTypes);
}

std::string TestListHandlers::menu_address(TestListMenuItem item) const {
    const ui::ReportList& list = controls_.新游测试行情;
    const int row = list.selected_row();
    switch (item) {
        case TestListMenuItem::review:
            // The review column holds a path appended to the portal host; the developer and
            // operator columns hold whole addresses.
            return services_.hosts.portal + list.cell(row, kTestReviewColumn);
        case TestListMenuItem::developer:
            return list.cell(row, kTestDeveloperColumn);
        case TestListMenuItem::operator_page:
            return list.cell(row, kTestOperatorColumn);
        case TestListMenuItem::gift:
            // The gift address is the review path with each "game" replaced by "sche", under the
            // gift host.
            return services_.hosts.portal_gift +
                   replace_all(list.cell(row, kTestReviewColumn), "game", "sche");
    }
    // Any value outside the four items yields an empty address.
    return {};
}

void TestListHandlers::menu_item_chosen(TestListMenuItem item) {
    services_.jobs.desktop.open_in_browser(menu_address(item));
}

ListExport TestListHandlers::list_export(const DateTime& now) const {
    // Exports nine columns, leaving out the four zero-width link and id columns.
    return {.list = controls_.新游测试行情,
            .columns = {0, 1, 3, 4, 5, 7, 9, 10, 12},
            .suggested_name = suggested_export_name(GBK("Ketzal新游戏测试行情"), "", now),
            .sheet_name = services_.sheet_name};
}

void TestListHandlers::export_clicked() {
    run_list_export(list_export(services_.jobs.clock.now()),
                    {services_.jobs.desktop, controls_.分组框2, controls_.进度条1});
}

bool TestListHandlers::close_requested() {
    return scan_.close_requested(services_.jobs.desktop);
}

void TestListHandlers::closing() {
    scan_.close();
}

}  // namespace quvolo
