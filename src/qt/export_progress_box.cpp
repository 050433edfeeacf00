/*
 * Builds a group box that holds one progress bar, binds each of them to its store through a view,
 * and hands the box to a FloatingGroupBoxView to keep it centred over the parent.
 */
#include "qt/export_progress_box.h"

#include <QGroupBox>
#include <QProgressBar>
#include <QVBoxLayout>

#include "qt/caption_views.h"
#include "qt/status_views.h"

namespace quvolo::qt {

QGroupBox* make_export_progress_box(ui::MemoryGroupBox& 分组框2, ui::MemoryProgressBar& 进度条1,
                                    QWidget* parent) {
    auto* box = new QGroupBox(parent);
    box->setObjectName(QStringLiteral("分组框2"));
    box->setMinimumWidth(340);
    auto* progress = new QProgressBar(box);
    progress->setObjectName(QStringLiteral("进度条1"));
    new ProgressBarView(进度条1, *progress);
    auto* layout = new QVBoxLayout(box);
    layout->addWidget(progress);
    // A filled background keeps the widgets beneath the floating box from showing through it.
    box->setAutoFillBackground(true);
    new FloatingGroupBoxView(分组框2, *box);
    return box;
}

}  // namespace quvolo::qt
