#include "qt/batch_window_parts.h"

#include <QProgressBar>
#include <QTimer>

#include "qt/status_views.h"

namespace quvolo::qt {

QProgressBar* make_scan_progress_bar(ui::MemoryProgressBar& store, const char* name,
                                     QWidget* parent) {
    auto* bar = new QProgressBar(parent);
    bar->setObjectName(QString::fromUtf8(name));
    bar->setFormat(QStringLiteral("%v/%m"));
    bar->setTextVisible(true);
    new ProgressBarView(store, *bar);
    return bar;
}

void after_first_show(QWidget& window, bool& created, std::function<void()> created_event) {
    if (created) {
        return;
    }
    created = true;
    QTimer::singleShot(0, &window, std::move(created_event));
}

}  // namespace quvolo::qt
