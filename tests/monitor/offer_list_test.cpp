/*
 * Tests offer page parsing, filling the offer list and computing its figures, all on pages built
 * by offer_page. Pages are cut under a byte budget into cells and numeric values. fill_offer_rows
 * puts each page's offers above earlier ones and numbers them from the bottom, and
 * compute_offer_figures reads the filled list for lowest, highest and average. Caps on page count
 * and offers per page are checked against oversized input.
 */
#include <gtest/gtest.h>

#include "app/monitor_tab_handlers.h"
#include "monitor/offer_list.h"
#include "monitor/offer_page.h"
#include "offer_fixtures.h"
#include "text/codepage.h"

namespace quvolo {
namespace {

using testing::FixtureOffer;
using testing::offer_page;
using testing::utf8_column;

std::vector<OfferCut> cut_all(const std::string& page) {
    // A 1 MiB budget, large enough that the small test pages are cut whole.
    ui::ListBudget budget(ui::mebibytes(1));
    return cut_offers(page, budget);
}

TEST(OfferPageAddress, NumbersThePagesOfTheServersFirstPageWithoutItsScheme) {
    const struct {
        const char* server;
        int n;
        const char* expected;
    } cases[] = {
        {"http://s.test/search/g/t1-a2-s3-0-0-0-0.shtml", 3,
         "s.test/search/g/t1-a2-s3-0-0-0-3.shtml"},
        {"http://s.test:8080/x-0-0-0-0-0-0-0-0.shtml", 12, "s.test:8080/x-0-0-0-12.shtml"},
        {"https://s.test/x-0-0-0-0.shtml", 1, "-0-0-0-1.shtml"},
        {"http://s.test/x-1-0-0-0.shtml", 2, "-0-0-0-2.shtml"},
        {"", 1, "-0-0-0-1.shtml"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(offer_page_address(c.server, c.n), c.expected) << c.server;
    }
}

TEST(OfferPage, CutsEachOfferIntoItsCellsAndValues) {
    FixtureOffer ji;
    FixtureOffer bao{.unit_price = "0.0125元/金",
                     .price = "1,250.00",
                     .icon = "ico_bao",
                     .title = "一万金",
                     .type = "金币",
                     .address = "http://t.test/buy/2.shtml"};
    // An empty price and an unknown icon: the method cell comes out empty.
    FixtureOffer other{.unit_price = "--", .price = "", .icon = "ico_xx"};
    const std::vector<OfferCut> offers = cut_all(offer_page({ji, bao, other}));
    ASSERT_EQ(offers.size(), 3u);

    const auto utf8_cells = [](const OfferCut& offer) {
        std::vector<std::string> cells;
        for (const std::string& cell : offer.cells) {
            cells.push_back(gbk_to_utf8(cell));
        }
        return cells;
    };
    EXPECT_EQ(utf8_cells(offers[0]),
              (std::vector<std::string>{"", "寄", "金币", "游戏币", "10.00", "0.5元/金",
                                        "http://t.test/buy/1.shtml"}));
    EXPECT_EQ(utf8_cells(offers[1]),
              (std::vector<std::string>{"", "保", "一万金", "金币", "1,250.00", "0.0125元/金",
                                        "http://t.test/buy/2.shtml"}));
    EXPECT_EQ(gbk_to_utf8(offers[2].cells[kOfferMethodColumn]), "");
    // price_value drops the thousands comma, and unit_value keeps only the number before the unit
    // text.
    EXPECT_EQ(offers[1].price_value, "1250.00");
    EXPECT_EQ(offers[1].unit_value, "0.0125");
    // An empty price gives an empty value, which the figures count as 0.
    EXPECT_EQ(offers[2].price_value, "");
    // offer_pairs keeps the price text as shown, comma included.
    EXPECT_EQ(offer_pairs(offer_page({ji, bao}))[1].price_text, "1,250.00");
}

TEST(OfferPage, PageCountAndHostileLimits) {
    // The count comes from the pager, is 0 when there is no pager, and is capped at
    // kMostOfferPages.
    EXPECT_EQ(offer_page_count(offer_page({FixtureOffer{}}, 7)), 7);
    EXPECT_EQ(offer_page_count(offer_page({FixtureOffer{}}, 0)), 0);
    EXPECT_EQ(offer_page_count(offer_page({FixtureOffer{}}, 999999)), kMostOfferPages);
    EXPECT_EQ(offer_page_count(""), 0);

    // One opening tag followed by 5000 bare class names: the pieces stop at kMostOffersPerPage.
    std::string flood = "<div class=\"sin_pdlbox\" >";
    for (int i = 0; i < 5000; ++i) {
        flood += "sin_pdlbox";
    }
    flood += "<form method=";
    EXPECT_EQ(offer_pieces(flood).size(), kMostOffersPerPage);

    // A 2000-byte budget runs out before all 40 offers are cut, and spent() reports that.
    ui::ListBudget small(2000);
    EXPECT_LT(cut_offers(offer_page(std::vector<FixtureOffer>(40)), small).size(), 40u);
    EXPECT_TRUE(small.spent());
}

struct OfferListRig {
    MainWindowControls window;
    // list refers into controls, which is declared before it, so this member order is needed.
    MonitorControls controls = monitor_controls(window);
    const OfferListControls& list = controls.query.list;

    std::vector<std::string> figures() const {
        const OfferFigureLabels& f = list.figures;
        return {gbk_to_utf8(f.标签_最低价1.caption()), gbk_to_utf8(f.标签_最高价1.caption()),
                gbk_to_utf8(f.标签_最低单价1.caption()), gbk_to_utf8(f.标签_最高单价1.caption()),
                gbk_to_utf8(f.标签_平均单价1.caption())};
    }
};

TEST(FillOfferRows, LaterPagesGoOnTopAndTheListCountsFromTheBottom) {
    OfferListRig rig;
    const auto named = [](std::vector<const char*> titles) {
        std::vector<FixtureOffer> offers;
        for (const char* title : titles) {
            offers.push_back({.title = title});
        }
        return offers;
    };
    const std::vector<OfferCut> first = cut_all(offer_page(named({"a", "b", "c"})));
    const std::vector<OfferCut> second = cut_all(offer_page(named({"d", "e"})));
    // The last argument is the count already in the list. The second page's two rows go on top and
    // are numbered 5 and 4, down to 1 at the bottom.
    fill_offer_rows(rig.list, first, 0);
    fill_offer_rows(rig.list, second, 3);
    EXPECT_EQ(utf8_column(rig.list.成交信息1, kOfferTitleColumn),
              (std::vector<std::string>{"d", "e", "a", "b", "c"}));
    EXPECT_EQ(utf8_column(rig.list.成交信息1, kOfferNumberColumn),
              (std::vector<std::string>{"5", "4", "3", "2", "1"}));
    EXPECT_EQ(rig.list.总合_隐1.row_count(), 5);
    EXPECT_EQ(rig.list.单价_隐1.row_count(), 5);
}

TEST(ComputeOfferFigures, LowestHighestAndAverageAsTheCutTextsShowThem) {
    // Worked cases: (0.5+0.25+0.3)/3 gives an average of 0.35. 0.0125 rounded to three places
    // gives 0.013. For -- beside 1元/件, the -- counts as 0 in the average, so (0+1)/2 gives 0.5,
    // while its empty value leaves the lowest unit price blank.
    const struct {
        const char* what;
        std::vector<FixtureOffer> offers;
        std::vector<std::string> figures;  // lowest, highest price; lowest, highest, average unit
    } cases[] = {
        {"three unit prices",
         {{.unit_price = "0.5元/金", .price = "10"},
          {.unit_price = "0.25元/金", .price = "1,250.00"},
          {.unit_price = "0.3元/金", .price = "99.5"}},
         {"10", "1250.00", "0.25", "0.5", "0.35"}},
        {"an exact half rounds up",
         {{.unit_price = "0.0125元/金"}},
         {"10.00", "10.00", "0.0125", "0.0125", "0.013"}},
        {"no offers", {}, {"", "", "", "", ""}},
        {"a unit price without a number counts as 0",
         {{.unit_price = "--", .price = "5"}, {.unit_price = "1元/件", .price = "7"}},
         {"5", "7", "", "1", "0.5"}},
    };
    // A fresh rig per case, so no rows carry over between cases.
    for (const auto& c : cases) {
        OfferListRig rig;
        fill_offer_rows(rig.list, cut_all(offer_page(c.offers)), 0);
        compute_offer_figures(rig.list);
        EXPECT_EQ(rig.figures(), c.figures) << c.what;
    }
}

}  // namespace
}  // namespace quvolo
