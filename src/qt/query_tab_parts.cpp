/*
 * Builds the parts shared by the query tabs: the game filter column, a list whose choice calls a
 * handler, a framed grid of figure labels and a context menu for a report list. Each helper makes
 * its widgets through the widget factory, connects their signals to the given handlers or
 * callback, and returns a layout or widget for the caller to place. Every connection has a widget,
 * the page or the menu as its context, so it ends when that object is destroyed.
 */
#include "qt/query_tab_parts.h"

#include <QComboBox>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QVBoxLayout>

#include "qt/list_box_view.h"
#include "qt/report_list_view.h"
#include "qt/widget_factory.h"

namespace quvolo::qt {

// The lambdas hold `filters` by reference, so the GameFilterHandlers must outlive the letter box
// and search button that carry the connections.
QLayout* game_filter_column(QLabel* caption, const GameFilterWidgets& widgets, QueryTab tab,
                            GameFilterHandlers& filters) {
    QObject::connect(widgets.letter_view, &DropDownView::chosen, widgets.letters,
                     [&filters, tab] { filters.letter_chosen(tab); });
    QObject::connect(widgets.search, &QPushButton::clicked, widgets.search,
                     [&filters, tab] { filters.keyword_search_clicked(tab); });
    on_focus_in(widgets.keyword, [&filters, tab] { filters.keyword_box_focused(tab); });

    widgets.letters->setPlaceholderText(QStringLiteral("按字母选择"));
    widgets.search->setFixedWidth(36);
    widgets.keyword->setPlaceholderText(QStringLiteral("关键字"));
    auto* search_row = new QHBoxLayout();
    search_row->setSpacing(3);
    search_row->addWidget(widgets.keyword, 1);
    search_row->addWidget(widgets.search);

    QVBoxLayout* column = captioned_column(caption);
    column->addWidget(widgets.letters);
    column->addSpacing(8);
    column->addLayout(search_row);
    // The trailing stretch keeps the letter box and search row at the top of the column.
    column->addStretch(1);
    return column;
}

QListWidget* choice_list(ui::MemoryListBox& store, const char* name, QWidget* page,
                         std::function<void()> chosen) {
    ListBoxView* view = nullptr;
    QListWidget* list = make_list_box(store, name, page, &view);
    // The chosen index is dropped; the callback takes no argument.
    QObject::connect(view, &ListBoxView::chosen, page,
                     [chosen = std::move(chosen)](int) { chosen(); });
    return list;
}

QWidget* figures_panel(const std::vector<FigureRow>& figures, int per_row, QWidget* page) {
    auto* panel = new QFrame(page);
    panel->setFrameShape(QFrame::StyledPanel);
    auto* grid = new QGridLayout(panel);
    grid->setHorizontalSpacing(6);
    grid->setVerticalSpacing(4);
    // Each figure takes four grid columns. For example, with per_row 3, index 4 lands in row 4 / 3
    // = 1 at column (4 % 3) * 4 = 4: caption in 4, value in 5, holder in 6 and gap in 7.
    constexpr int kCellsPerFigure = 4;  // caption, value, holder, gap
    for (int index = 0; index < static_cast<int>(figures.size()); ++index) {
        const FigureRow& figure = figures[index];
        // per_row must be positive, since it divides the index.
        const int row = index / per_row;
        const int column = (index % per_row) * kCellsPerFigure;
        QLabel* caption = make_static_label(figure.caption_name, figure.caption, panel);
        caption->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        grid->addWidget(caption, row, column);
        grid->addWidget(make_figure_label(figure.value, figure.value_name, panel), row, column + 1);
        // Without a holder the cell at column + 2 stays empty, so the value and gap columns still
        // line up across rows.
        if (figure.holder != nullptr) {
            QLabel* holder = make_transparent_label(*figure.holder, figure.holder_name, panel);
            holder->setToolTip(QStringLiteral("全部成交"));
            grid->addWidget(holder, row, column + 2);
        }
    }
    // Only the value columns stretch, and each gap column is at least 12 pixels, so figures side
    // by side stay apart.
    for (int slot = 0; slot < per_row; ++slot) {
        grid->setColumnStretch(slot * kCellsPerFigure + 1, 1);
        grid->setColumnMinimumWidth(slot * kCellsPerFigure + 3, 12);
    }
    return panel;
}

QMenu* attach_context_menu(ReportListView& list, const char* name,
                           std::initializer_list<const char*> items, QWidget* parent) {
    // The menu and each action take their own text as object name, so they can be looked up by
    // name.
    auto* menu = new QMenu(QString::fromUtf8(name), parent);
    menu->setObjectName(QString::fromUtf8(name));
    for (const char* item : items) {
        menu->addAction(QString::fromUtf8(item))->setObjectName(QString::fromUtf8(item));
    }
    // ReportListView emits the point already mapped to global coordinates, which popup expects;
    // the menu is the context, so the connection ends when the menu is deleted.
    QObject::connect(&list, &ReportListView::context_menu_requested, menu,
                     [menu](const QPoint& where) { menu->popup(where); });
    return menu;
}

}  // namespace quvolo::qt
