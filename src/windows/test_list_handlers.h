#pragma once

#include <mutex>

#include "export/export_menu.h"
#include "windows/batch_window_services.h"
#include "windows/catalogue_gate.h"
#include "windows/test_list_controls.h"
#include "windows/window_scan.h"

namespace quvolo {

// The items of the menu "测试行情菜单".
enum class TestListMenuItem { review, developer, operator_page, gift };

// The events of the window "Ketzal新游戏交易行情", on the window's thread. Its jobs run on the
// window's own task runner, so closing the window ends every load, matching and scan.
class TestListHandlers {
  public:
    TestListHandlers(TestListControls& controls, const BatchWindowServices& services);

    // Loads the catalogue; the list button is enabled once it is in.
    void window_created();
    // Page 1, the previous page (not below 1), the next page.
    void get_list_clicked();
    void up_clicked();
    void down_clicked();
    void start_clicked();
    void pause_clicked();
    void stop_clicked();
    // Allowed at any time; the first click sorts descending.
    void header_clicked(int column);
    void export_clicked();
    // Opens the chosen page of the selected game in the browser; only web addresses.
    void menu_item_chosen(TestListMenuItem item);
    // Asked before the user closes the window; a running scan needs the user's yes.
    bool close_requested();
    // Ends a running or paused scan at once without changing a control.
    void closing();

    // A scan has started and neither ended nor been stopped.
    bool scan_running() const { return scan_.running() != nullptr; }
    // The address a menu item opens for the selected row.
    std::string menu_address(TestListMenuItem item) const;
    // What the export button writes: columns 0, 1, 3, 4, 5, 7, 9, 10 and 12.
    ListExport list_export(const DateTime& now) const;

  private:
    void read_page(int page);
    void load_test_list_page(int page, std::stop_token stop);
    void match_catalogue_ids(bool page_read, std::stop_token stop);

    TestListControls& controls_;
    const BatchWindowServices& services_;
    // Held by every write that finds its row by serial number, and by sorting.
    std::mutex rows_mutex_;
    CatalogueGate catalogue_;
    WindowScan scan_;
};

}  // namespace quvolo
