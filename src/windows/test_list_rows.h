#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "ui/report_list.h"

namespace quvolo {

// Page n of the portal's list of games in test.
std::string test_list_address(std::string_view portal_host, int page);

// A portal page shows 50 games; this bound keeps a hostile page from flooding the list.
inline constexpr int kMostTestListRows = 1000;

// The rows of a test-list page (GBK): serial number from 1, then test date, review address,
// game name, test name, activation code, developer address, developer, operator address and
// operator, as the row markup gives them; the link text is not kept. The columns of the
// measurement stay empty. At most kMostTestListRows rows and one list's worth of text.
std::vector<ui::ReportRow> test_list_rows(std::string_view page);

// Whether the page was read past its list: a table end after the last row. A page cut short
// shows fewer games than it holds, which must not pass for the whole list.
bool test_list_page_read(std::string_view page);

// The row whose serial number is `serial`, or -1: the list may have been sorted meanwhile.
int row_of_serial(const ui::ReportList& list, std::string_view serial);

}  // namespace quvolo
