/*
 * Builds the ranking tab page. A week row sits on top, three ten-place ranking lists stand side by
 * side below it, and a lower row holds the past weeks, the small rank-change chart and buttons
 * that open other windows. Each helper adds widgets to `page` through the widget factory, binds
 * them to RankingTabControls, and connects clicks and choices to RankingTabHandlers by reference,
 * so the handlers must outlive the page. build_ranking_tab returns the page without a parent, for
 * the caller to place.
 */
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTreeView>
#include <QVBoxLayout>

#include "qt/picture_box_view.h"
#include "qt/rank_badges.h"
#include "qt/tabs.h"
#include "qt/widget_factory.h"

namespace quvolo::qt {
namespace {

// Sets both the number of badges and the list height, so every list shows exactly its ten places.
constexpr int kPlaces = 10;

// A ranking: its heading over a list whose first column shows the place as a badge.
QLayout* ranking_column(QLabel* heading, ui::MemoryReportList& store, const char* name,
                        QWidget* page) {
    ReportListView* view = nullptr;
    QTreeView* list = make_report_list(store, name, page, &view);
    // One badge per place, shown in column 0 of the first ten rows; further rows get none.
    view->show_row_pictures(rank_badges(kPlaces));
    list->setIconSize(QSize(26, 16));
    list->setAlternatingRowColors(true);
    list->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // The height is the header plus ten 20-pixel rows plus 6 pixels of frame, so with no scroll
    // bar all ten places stay in view. With a 24-pixel header that is 24 + 200 + 6 = 230.
    list->setFixedHeight(list->header()->sizeHint().height() + kPlaces * 20 + 6);

    QFont font = heading->font();
    font.setBold(true);
    heading->setFont(font);
    auto* column = new QVBoxLayout();
    column->addWidget(heading);
    column->addWidget(list);
    return column;
}

QLayout* week_row(RankingTabControls& c, RankingTabHandlers& rankings, QWidget* page) {
    auto* row = new QHBoxLayout();
    row->addWidget(action_button(CONTROL(c, 超级按钮2), page,
                                 [&rankings] { rankings.current_week_clicked(); }));
    row->addSpacing(16);
    row->addWidget(make_static_label("标签17", "本周排行", page));
    row->addWidget(make_label(CONTROL(c, 标签_本周排行), page), 1);
    row->addWidget(
        make_static_label("标签30", "以下数据来源于Tovana，本排行数据每周更新一次.", page));
    return row;
}

QLayout* rankings_row(RankingTabControls& c, QWidget* page) {
    auto* row = new QHBoxLayout();
    // The stretch factors 21, 28 and 46 share the row's spare width in that ratio. For example,
    // 950 spare pixels split into 210, 280 and 460.
    row->addLayout(ranking_column(make_static_label("标签16", "总交易额排行榜(金币+装备)", page),
                                  CONTROL(c, 超级列表框_总交易额排行榜), page),
                   21);
    row->addLayout(ranking_column(make_static_label("标签31", "游戏币交易排行榜(含重复物品)", page),
                                  CONTROL(c, 超级列表框_游戏币交易排行榜), page),
                   28);
    row->addLayout(ranking_column(make_static_label("标签32", "装备交易排行榜(含重复物品)", page),
                                  CONTROL(c, 超级列表框_装备交易排行榜), page),
                   46);
    return row;
}

QLayout* past_weeks_column(RankingTabControls& c, RankingTabHandlers& rankings, QWidget* page) {
    auto* title = new QHBoxLayout();
    title->addWidget(make_static_label("标签33", "历史排行", page));
    title->addWidget(make_label(CONTROL(c, 标签_历史排行), page), 1);
    auto* column = new QVBoxLayout();
    column->addLayout(title);
    ListBoxView* view = nullptr;
    column->addWidget(make_list_box(CONTROL(c, 列表框_历史排行_显), page, &view), 1);
    // The chosen index is dropped; the handler gets no argument.
    QObject::connect(view, &ListBoxView::chosen, page,
                     [&rankings](int) { rankings.past_week_chosen(); });
    return column;
}

QLayout* chart_column(RankingTabControls& c, RankingTabHandlers& rankings, QWidget* page) {
    auto* title = new QHBoxLayout();
    title->addWidget(make_label(CONTROL(c, 标签_变化图标), page));
    title->addWidget(make_static_label("标签34", "各产品名次变化图表", page));
    title->addStretch(1);

    auto* picture = new QLabel(page);
    picture->setObjectName(QStringLiteral("图片框_变化图缩"));
    // Its 160-pixel height matches the enlarge button beside it.
    picture->setFixedSize(380, 160);
    picture->setFrameShape(QFrame::StyledPanel);
    new PictureBoxView(c.图片框_变化图缩, *picture);
    QPushButton* enlarge = action_button(CONTROL(c, 超级按钮_点击查看大图), page,
                                         [&rankings] { rankings.chart_clicked(); });
    // Its caption stands one character a line with empty lines between: a smaller font lets
    // all eleven lines fit beside the picture.
    QFont small = enlarge->font();
    small.setPixelSize(11);
    enlarge->setFont(small);
    // Thin and as tall as the picture, so the button stands as a strip along its right edge.
    enlarge->setFixedSize(34, 160);
    auto* chart = new QHBoxLayout();
    chart->addWidget(picture);
    chart->addWidget(enlarge);
    chart->addStretch(1);

    auto* column = new QVBoxLayout();
    column->addLayout(title);
    column->addWidget(make_static_label(
        "标签35", "通过图表，我们可以很清楚看到各大热门网游名次变化的曲线!", page));
    column->addLayout(chart);
    column->addStretch(1);
    return column;
}

QLayout* window_buttons_column(RankingTabControls& c, RankingTabHandlers& rankings, QWidget* page) {
    auto* column = new QVBoxLayout();
    // The top spacing lowers the buttons below the level of the column titles beside them.
    column->addSpacing(40);
    // The three buttons are made in this order, each wired to its handler, and all get the same
    // minimum height.
    for (QPushButton* button : {action_button(CONTROL(c, 超级按钮_打开Tovana交易行情), page,
                                              [&rankings] { rankings.market_trend_clicked(); }),
                                action_button(CONTROL(c, 超级按钮_Ketzal交易), page,
                                              [&rankings] { rankings.test_list_clicked(); }),
                                action_button(CONTROL(c, 超级按钮_Tovana总排行), page,
                                              [&rankings] { rankings.all_volumes_clicked(); })}) {
        button->setMinimumHeight(36);
        column->addWidget(button);
    }
    column->addStretch(1);
    return column;
}

}  // namespace

QWidget* build_ranking_tab(RankingTabControls& c, RankingTabHandlers& rankings) {
    auto* lower = new QHBoxLayout();
    // The lower row's layouts are made before the page's own layout exists; they take the page as
    // parent once added to it.
    auto* page = new QWidget();
    lower->addLayout(past_weeks_column(c, rankings, page), 2);
    lower->addSpacing(12);
    lower->addLayout(chart_column(c, rankings, page), 4);
    lower->addSpacing(12);
    lower->addLayout(window_buttons_column(c, rankings, page), 2);

    auto* layout = new QVBoxLayout(page);
    layout->setContentsMargins(8, 8, 8, 6);
    layout->addLayout(week_row(c, rankings, page));
    layout->addLayout(rankings_row(c, page));
    // Only the lower row stretches, since the week row and the fixed-height rankings above need no
    // more height.
    layout->addLayout(lower, 1);
    return page;
}

}  // namespace quvolo::qt
