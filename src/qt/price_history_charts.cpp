/*
 * Draws a price history as three charts: daily unit prices (median line, 10%–90% band, lowest
 * line) across the full width, with daily deal counts and daily sums as bar charts side by side
 * beneath. redraw copies the store's data, maps each day to a slot counted from first_day and
 * rebuilds every chart from scratch. Hovering a point or bar shows that slot's figures as a
 * tooltip. The slots in days_ point into shown_, so shown_ must stay unchanged between redraw and
 * show_day.
 */
#include "qt/price_history_charts.h"

#include <QAreaSeries>
#include <QBarSeries>
#include <QBarSet>
#include <QCategoryAxis>
#include <QChart>
#include <QChartView>
#include <QCursor>
#include <QHBoxLayout>
#include <QLineSeries>
#include <QLogValueAxis>
#include <QToolTip>
#include <QVBoxLayout>
#include <QValueAxis>
#include <algorithm>

#include "history/day_number.h"
#include "qt/gbk_qstring.h"
#include "text/gbk_literal.h"
#include "windows/price_history_rows.h"

namespace quvolo::qt {
namespace {

QChartView* chart_view(const char* name, QWidget* parent) {
    auto* chart = new QChart();
    chart->setAnimationOptions(QChart::NoAnimation);
    // Room on the right for the newest day's label.
    chart->setMargins(QMargins(2, 2, 14, 2));
    chart->legend()->setAlignment(Qt::AlignTop);
    auto* view = new QChartView(chart, parent);
    view->setObjectName(QString::fromUtf8(name));
    view->setRenderHint(QPainter::Antialiasing);
    view->setMinimumHeight(160);
    return view;
}

// removeAllSeries deletes the series, but a removed axis passes back to the caller, so each axis
// is deleted here.
void clear_chart(QChart& chart) {
    chart.removeAllSeries();
    for (QAbstractAxis* axis : chart.axes()) {
        chart.removeAxis(axis);
        delete axis;
    }
}

// One place a day, labelled "MM-DD" every few days back from the newest, so today always has
// its label; at most `most_labels` labels, so that none is cut in a narrow chart.
QCategoryAxis* day_axis(history::DayNumber first_day, int span, int most_labels) {
    auto* axis = new QCategoryAxis();
    axis->setLabelsPosition(QCategoryAxis::AxisLabelsPositionOnValue);
    // Each category sits on its integer slot, with the range half a slot wider on both sides, so a
    // point or bar at slot n lines up with label n.
    axis->setStartValue(-0.5);
    // For example, span 30 with 7 labels gives step (30+6)/7 = 5. The first label falls at 29%5 =
    // 4, then 9 and so on up to 29, so the newest slot is labelled and 6 labels are drawn. The max
    // keeps the step at least 1 when span is 0.
    const int step = std::max(1, (span + most_labels - 1) / most_labels);
    for (int at = (span - 1) % step; at < span; at += step) {
        // substr(5) keeps what follows the first five characters of day_text, the MM-DD named
        // above.
        axis->append(QString::fromStdString(history::day_text(first_day + at).substr(5)), at);
    }
    axis->setRange(-0.5, span - 0.5);
    axis->setGridLineVisible(false);
    return axis;
}

// The price chart spans the window's width, each bar chart half of it.
constexpr int kPriceChartLabels = 7;
constexpr int kBarChartLabels = 4;

QValueAxis* value_axis(double low, double high, const char* format) {
    auto* axis = new QValueAxis();
    // A flat or inverted range is widened to one unit above low, so the axis never has zero
    // height.
    axis->setRange(low, high > low ? high : low + 1);
    axis->applyNiceNumbers();
    axis->setLabelFormat(QString::fromUtf8(format));
    return axis;
}

// A target of many goods types mixes prices of thousandths with prices of hundreds: on a
// linear axis the median would lie flat on the floor, so a wide spread gets a log axis.
QAbstractAxis* price_axis(double low, double high) {
    constexpr double kWideSpread = 50;
    // For example, low 0.002 and high 300 give a ratio of 150000, above 50, so the log axis is
    // used, padded to 0.8 and 1.25 times the extremes. A low of 0 or below always takes the linear
    // path.
    if (low > 0 && high / low > kWideSpread) {
        auto* axis = new QLogValueAxis();
        axis->setBase(10);
        axis->setRange(low * 0.8, high * 1.25);
        axis->setLabelFormat(QStringLiteral("%g"));
        return axis;
    }
    // Linear padding is 10% of the spread, or 10% of high when all values are equal, and the floor
    // never goes below 0.
    const double margin = high > low ? (high - low) * 0.1 : high * 0.1;
    return value_axis(std::max(0.0, low - margin), high + margin, "%.4g");
}

void attach(QChart& chart, QAbstractSeries* series, QAbstractAxis* x, QAbstractAxis* y) {
    chart.addSeries(series);
    series->attachAxis(x);
    series->attachAxis(y);
}

QLineSeries* line(const char* name, QColor colour, Qt::PenStyle style) {
    auto* series = new QLineSeries();
    series->setName(QString::fromUtf8(name));
    series->setPen(QPen(colour, 2, style));
    return series;
}

}  // namespace

PriceHistoryChartsView::PriceHistoryChartsView(PriceHistoryChart& store, QWidget& container)
    : StoreView(store, &container),
      store_(store),
      prices_(chart_view("图表_单价", &container)),
      deals_(chart_view("图表_成交笔数", &container)),
      sums_(chart_view("图表_成交总额", &container)) {
    auto* bars = new QHBoxLayout();
    bars->setContentsMargins(0, 0, 0, 0);
    bars->addWidget(deals_);
    bars->addWidget(sums_);
    auto* layout = new QVBoxLayout(&container);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(prices_, 3);
    layout->addLayout(bars, 2);
    redraw();
}

void PriceHistoryChartsView::redraw() {
    // A copy is kept so that the slot pointers and the hover tooltips do not depend on the store's
    // later contents.
    shown_ = store_.data();
    // The span is inclusive: first_day 100 and last_day 106 give 7 slots. A last_day before
    // first_day gives 0, and every chart is then left empty.
    const int span = shown_.last_day >= shown_.first_day
                         ? static_cast<int>(shown_.last_day - shown_.first_day + 1)
                         : 0;
    days_.assign(span, nullptr);
    for (const history::DayFigures& day : shown_.figures.days) {
        const history::DayNumber at = day.day - shown_.first_day;
        // Days outside first_day..last_day are dropped, and slots without figures stay null.
        if (at >= 0 && at < span) {
            days_[at] = &day;
        }
    }
    draw_prices(shown_, span);
    draw_bars(*deals_->chart(), shown_, span, false);
    draw_bars(*sums_->chart(), shown_, span, true);
}

void PriceHistoryChartsView::draw_prices(const PriceHistoryChartData& data, int span) {
    QChart& chart = *prices_->chart();
    clear_chart(chart);
    if (span == 0) {
        chart.setTitle({});
        return;
    }
    if (data.figures.days.empty()) {
        chart.setTitle(to_qstring(GBK("近") + std::to_string(span) + GBK("日没有成交记录")));
        return;
    }
    chart.setTitle(to_qstring(GBK("每日单价：中位数、10%–90% 区间与最低单价")));
    QLineSeries* median = line("中位数", QColor(0x1f, 0x5f, 0xbf), Qt::SolidLine);
    median->setPointsVisible(true);
    QLineSeries* lowest = line("最低单价", QColor(0xc0, 0x39, 0x2b), Qt::DashLine);
    lowest->setPointsVisible(true);
    auto* p90 = new QLineSeries();
    auto* p10 = new QLineSeries();
    double low = 0, high = 0;
    bool any = false;
    for (int at = 0; at < span; ++at) {
        const history::DayFigures* day = days_[at];
        // A day without a median leaves a gap. For a day that has one, a missing min, p10 or p90
        // falls back to the median, so all four lines get a point at that slot.
        if (day == nullptr || !day->median) {
            continue;
        }
        median->append(at, *day->median);
        lowest->append(at, day->min.value_or(*day->median));
        p10->append(at, day->p10.value_or(*day->median));
        p90->append(at, day->p90.value_or(*day->median));
        const double day_low = day->min.value_or(*day->median);
        const double day_high = day->p90.value_or(*day->median);
        low = any ? std::min(low, day_low) : day_low;
        high = any ? std::max(high, day_high) : day_high;
        any = true;
    }
    // Parenting the boundary lines to the band ties their lifetime to it, so they go when the band
    // is deleted.
    auto* band = new QAreaSeries(p90, p10);
    p90->setParent(band);
    p10->setParent(band);
    band->setName(QStringLiteral("10%–90%"));
    band->setColor(QColor(0x1f, 0x5f, 0xbf, 60));
    band->setBorderColor(QColor(0x1f, 0x5f, 0xbf, 90));
    QAbstractAxis* x = day_axis(data.first_day, span, kPriceChartLabels);
    // If no day has a median, low and high stay 0: price_axis takes the linear path and value_axis
    // widens 0..0 to 0..1.
    QAbstractAxis* y = price_axis(low, high);
    chart.addAxis(x, Qt::AlignBottom);
    chart.addAxis(y, Qt::AlignLeft);
    for (QAbstractSeries* series :
         {static_cast<QAbstractSeries*>(band), static_cast<QAbstractSeries*>(median),
          static_cast<QAbstractSeries*>(lowest)}) {
        attach(chart, series, x, y);
    }
    // The hovered x is a slot position, and qRound snaps it to the nearest day.
    const auto hovered = [this](const QPointF& point, bool entered) {
        if (entered) {
            show_day(qRound(point.x()));
        }
    };
    connect(median, &QLineSeries::hovered, this, hovered);
    connect(lowest, &QLineSeries::hovered, this, hovered);
    connect(band, &QAreaSeries::hovered, this, hovered);
}

void PriceHistoryChartsView::draw_bars(QChart& chart, const PriceHistoryChartData& data, int span,
                                       bool sums) {
    clear_chart(chart);
    chart.legend()->setVisible(false);
    chart.setTitle(span == 0 ? QString()
                   : sums    ? to_qstring(GBK("每日成交总额"))
                             : to_qstring(GBK("每日成交笔数")));
    if (span == 0 || data.figures.days.empty()) {
        return;
    }
    auto* set = new QBarSet(to_qstring(sums ? GBK("成交总额") : GBK("成交笔数")));
    set->setColor(sums ? QColor(0xe6, 0x7e, 0x22) : QColor(0x2e, 0x86, 0xc1));
    double most = 0;
    for (int at = 0; at < span; ++at) {
        const history::DayFigures* day = days_[at];
        // Empty slots count as 0, so every slot gets a bar and the bar index equals the slot index
        // that show_day expects.
        const double value = day == nullptr ? 0 : sums ? day->sum : static_cast<double>(day->deals);
        *set << value;
        most = std::max(most, value);
    }
    auto* series = new QBarSeries();
    series->append(set);
    series->setBarWidth(0.8);
    QAbstractAxis* x = day_axis(data.first_day, span, kBarChartLabels);
    // The axis gets 10% headroom above the tallest bar; when all bars are 0, value_axis widens the
    // range to 0..1.
    QAbstractAxis* y = value_axis(0, most * 1.1, sums ? "%.0f" : "%d");
    chart.addAxis(x, Qt::AlignBottom);
    chart.addAxis(y, Qt::AlignLeft);
    attach(chart, series, x, y);
    connect(set, &QBarSet::hovered, this, [this](bool entered, int index) {
        if (entered) {
            show_day(index);
        }
    });
}

void PriceHistoryChartsView::show_day(int index) {
    if (index < 0 || index >= static_cast<int>(days_.size())) {
        return;
    }
    // An empty slot shows its date and 没有成交 instead of figures.
    const std::string text = days_[index] != nullptr
                                 ? day_figures_text(*days_[index])
                                 : history::day_text(shown_.first_day + index) + GBK("\n没有成交");
    QToolTip::showText(QCursor::pos(), to_qstring(text));
}

}  // namespace quvolo::qt
