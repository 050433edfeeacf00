/*
 * Builds the price-history window in three rows: the days drop-down beside the window figures, the
 * charts beside the report table, and the status line beside the export button. The handlers hold
 * the logic. This code lays out widgets bound to the controls and passes four things to the
 * handlers: the drop-down choice, the export click, each newer target and the first show. A
 * TargetView on the target renews the caption and tells the handlers whenever the target changes.
 */
#include "qt/price_history_window.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QTreeView>
#include <QVBoxLayout>

#include "qt/batch_window_parts.h"
#include "qt/export_progress_box.h"
#include "qt/gbk_qstring.h"
#include "qt/price_history_charts.h"
#include "qt/widget_factory.h"

namespace quvolo::qt {
namespace {

// Follows the target the menus set: each newer one is read and named in the caption.
class TargetView : public StoreView {
  public:
    TargetView(PriceHistoryTarget& target, QObject* parent, std::function<void()> changed)
        : StoreView(target, parent), changed_(std::move(changed)) {}

  protected:
    void redraw() override { changed_(); }

  private:
    std::function<void()> changed_;
};

}  // namespace

// The base class is built before any member, so tasks() already exists here; controls_ is declared
// before handlers_, so it is built when handlers_ takes a reference to it.
PriceHistoryWindow::PriceHistoryWindow(PriceHistoryTarget& target,
                                       const PriceHistorySupplies& supplies)
    : handlers_(
          controls_, target,
          {supplies.history, tasks(), supplies.clock, supplies.desktop, supplies.sheet_name}) {
    setObjectName(QStringLiteral("价格走势"));
    resize(1220, 720);
    build();
    show_title();
    // Parented to the window, so Qt deletes it together with the window; it is made after build(),
    // so its callback always finds the widgets in place.
    new TargetView(target, this, [this] {
        show_title();
        handlers_.target_changed();
    });
}

PriceHistoryWindow::~PriceHistoryWindow() {
    // The workers reach the controls and handlers: they end before those go.
    tasks().stop_all();
}

void PriceHistoryWindow::show_title() {
    setWindowTitle(to_qstring(handlers_.window_title()));
}

void PriceHistoryWindow::build() {
    PriceHistoryControls& c = controls_;
    PriceHistoryHandlers& h = handlers_;

    DropDownView* days_view = nullptr;
    QComboBox* days = make_drop_down(CONTROL(c, 组合框_天数), this, &days_view);
    // Captures the handlers by reference; they are a member of this window, and the connection
    // uses this window as its context, so it ends with it.
    connect(days_view, &DropDownView::chosen, this, [&h] { h.days_chosen(); });
    QLabel* window_figures = make_figure_label(CONTROL(c, 标签_区间统计), this);
    window_figures->setWordWrap(true);
    auto* top = new QHBoxLayout();
    top->addWidget(days);
    top->addWidget(window_figures, 1);

    auto* charts = new QWidget(this);
    charts->setObjectName(QStringLiteral("图表_价格走势"));
    // Lays the three charts of the chart store c.图表_价格走势 out inside `charts`.
    new PriceHistoryChartsView(c.图表_价格走势, *charts);

    QTreeView* table = make_report_list(CONTROL(c, 超级列表框_价格走势), this);
    // Every column in view beside the vertical scroll bar.
    table->setMinimumWidth(560);
    auto* middle = new QHBoxLayout();
    middle->addWidget(charts, 1);
    middle->addWidget(table, 0);

    QLabel* status = make_label(CONTROL(c, 标签_状态), this);
    // An Ignored horizontal policy lets a long status text be cut instead of widening the window.
    status->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    auto* bottom = new QHBoxLayout();
    bottom->addWidget(status, 1);
    bottom->addWidget(action_button(CONTROL(c, 超级按钮_导出), this, [&h] { h.export_clicked(); }));

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(8, 8, 8, 8);
    layout->addLayout(top);
    // Only the middle row has a stretch factor, so all spare height goes to the charts and the
    // table.
    layout->addLayout(middle, 1);
    layout->addLayout(bottom);

    make_export_progress_box(c.分组框2, c.进度条1, this);
}

void PriceHistoryWindow::showEvent(QShowEvent* event) {
    SecondaryWindow::showEvent(event);
    // The base class's show handling runs first; the created_ flag is handed along with the call
    // to handlers_.window_created.
    after_first_show(*this, created_, [this] { handlers_.window_created(); });
}

}  // namespace quvolo::qt
