#pragma once

#include "ui/memory_captions.h"

class QGroupBox;
class QWidget;

namespace quvolo::qt {

// The box "正在导出Excel请稍后......" with its progress bar, floating centred over `parent`
// while an export runs.
QGroupBox* make_export_progress_box(ui::MemoryGroupBox& 分组框2, ui::MemoryProgressBar& 进度条1,
                                    QWidget* parent);

}  // namespace quvolo::qt
