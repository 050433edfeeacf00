/*
 * Handles the Tovana window's events. window_created loads the catalogue on a worker and enables
 * Start once it is in. Start runs one scan through scan_ and clears the shared finished flag.
 * Pause, Stop and header sorting act on that run and flag. The flag is set again only by Stop or
 * by a scan that ends, and sorting waits for it.
 */
#include "windows/volume_window_handlers.h"

#include <array>

#include "deals/header_sort.h"
#include "text/gbk_literal.h"
#include "windows/volume_catalogue.h"
#include "windows/volume_scan.h"

namespace quvolo {
namespace {

// One sort type per list column in column order; columns 1 and 5 have none.
constexpr std::array<std::optional<SortType>, 6> kVolumeListTypes{
    SortType::number, std::nullopt,     SortType::text,
    SortType::number, SortType::number, std::nullopt};

}  // namespace

VolumeWindowHandlers::VolumeWindowHandlers(VolumeWindowControls& controls,
                                           const BatchWindowServices& services,
                                           std::atomic<bool>& volume_scan_finished)
    : controls_(controls), services_(services), volume_scan_finished_(volume_scan_finished) {}

void VolumeWindowHandlers::window_created() {
    controls_.超级按钮_获取Tovana数据.set_enabled(false);
    controls_.超级按钮_暂停继续.set_enabled(false);
    controls_.超级按钮_停止.set_enabled(false);
    controls_.透明标签_排序.set_caption(GBK("降"));
    controls_.分组框2.set_visible(false);
    // The worker gets the window's stop token, so closing the window ends the load.
    services_.jobs.tasks.run_on_worker([this](std::stop_token stop) {
        controls_.标签1.set_caption(GBK("初始化中..."));
        if (!load_volume_catalogue(services_.hosts.catalogue, services_.jobs.web,
                                   controls_.超级列表框_Tovana游戏列表, stop)) {
            // When stopped, Start stays disabled.
            return;
        }
        show_games_to_scan(controls_.progress(), controls_.超级列表框_Tovana游戏列表.row_count());
        controls_.标签1.set_caption(GBK("初始化完毕..."));
        controls_.超级按钮_获取Tovana数据.set_enabled(true);
    });
}

void VolumeWindowHandlers::start_clicked() {
    // One scan per opening: the button stays disabled after it.
    if (!controls_.超级按钮_获取Tovana数据.enabled()) {
        return;
    }
    controls_.超级按钮_暂停继续.set_enabled(true);
    controls_.超级按钮_停止.set_enabled(true);
    controls_.超级按钮_获取Tovana数据.set_enabled(false);
    // Cleared before the scan starts, so header clicks are refused from here until Stop or the
    // end.
    volume_scan_finished_ = false;
    scan_.start(services_.jobs.tasks, [this](ScanRun& run) {
        scan_all_volumes(controls_,
                         {services_.jobs.web, services_.jobs.pacer, run, services_.history},
                         services_.hosts.trading, volume_scan_finished_);
    });
}

void VolumeWindowHandlers::pause_clicked() {
    ScanRun* running = scan_.running();
    if (running == nullptr) {
        return;
    }
    ScanRun& run = *running;
    // The button's own caption tells pause from resume; each callback swaps the caption.
    if (controls_.超级按钮_暂停继续.caption() == GBK("暂停")) {
        run.pause([&] {
            controls_.标签1.set_caption(volume_scan_label(run.current, run.total, GBK("暂停...")));
            controls_.超级按钮_暂停继续.set_caption(GBK("继续"));
        });
    } else {
        run.resume([&] {
            controls_.标签1.set_caption(
                volume_scan_label(run.current, run.total, GBK("运行中...")));
            controls_.超级按钮_暂停继续.set_caption(GBK("暂停"));
        });
    }
}

void VolumeWindowHandlers::stop_clicked() {
    ScanRun* running = scan_.running();
    if (running == nullptr) {
        return;
    }
    ScanRun& run = *running;
    // Start stays disabled after Stop, so a stopped window cannot scan again.
    run.stop([&] {
        controls_.超级按钮_暂停继续.set_enabled(false);
        controls_.超级按钮_停止.set_enabled(false);
        controls_.标签1.set_caption(volume_scan_label(run.current, run.total, GBK("停止...")));
        volume_scan_finished_ = true;
    });
}

void VolumeWindowHandlers::header_clicked(int column) {
    if (!volume_scan_finished_) {
        services_.jobs.desktop.message_box(
            {.text = GBK("需停止查询或所有游戏查询结束后，才能进行排序！"),
             .title = GBK("信息："),
             .buttons = ui::MessageButtons::ok});
        return;
    }
    // The sort label tracks the toggled direction.
    sort_by_header_toggle(controls_.超级列表框_Tovana游戏列表, controls_.透明标签_排序, column,
                          kVolumeListTypes);
}

ListExport VolumeWindowHandlers::list_export(const DateTime& now) const {
    // Column 2, the hidden ID, is not exported.
    return {.list = controls_.超级列表框_Tovana游戏列表,
            .columns = {0, 1, 3, 4, 5},
            .suggested_name = suggested_export_name(GBK("Tovana游戏总交易量"), "", now),
            .sheet_name = services_.sheet_name};
}

void VolumeWindowHandlers::export_clicked() {
    run_list_export(list_export(services_.jobs.clock.now()),
                    {services_.jobs.desktop, controls_.分组框2, controls_.进度条1});
}

bool VolumeWindowHandlers::close_requested() {
    return scan_.close_requested(services_.jobs.desktop);
}

void VolumeWindowHandlers::closing() {
    scan_.close();
}

}  // namespace quvolo
