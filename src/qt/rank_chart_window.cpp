/*
 * Builds the fixed-size window that shows the rank-change chart in large. Two labels make a
 * 20-pixel title row over a 900 × 450 picture label bound to 图片框_大图. Widgets are placed by fixed
 * geometry instead of a layout, since the size never changes.
 */
#include "qt/rank_chart_window.h"

#include <QLabel>

#include "qt/picture_box_view.h"
#include "qt/widget_factory.h"

namespace quvolo::qt {

RankChartWindow::RankChartWindow(const ui::Caption& chart_title,
                                 const RankChartAddress& chart_address, ui::WebSource& web)
    : handlers_(controls_, chart_title, chart_address, web, tasks()) {
    setObjectName(QStringLiteral("rank_chart_window"));
    setWindowTitle(QStringLiteral("Tovana小助手-各产品名次变化图表"));
    // 900 × 500 with its frame: the inner area holds the title row and the picture.
    setFixedSize(900, 470);
    make_label(CONTROL(controls_, 标签2), this)->setGeometry(0, 0, 300, 20);
    make_label(CONTROL(controls_, 标签1), this)->setGeometry(295, 0, 600, 20);
    auto* picture = new QLabel(this);
    picture->setObjectName(QStringLiteral("图片框_大图"));
    picture->setGeometry(0, 20, 900, 450);
    new PictureBoxView(controls_.图片框_大图, *picture);
    // Called last, so the labels and picture view already exist for whatever the handlers put in
    // the controls.
    handlers_.window_created();
}

}  // namespace quvolo::qt
