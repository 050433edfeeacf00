/*
 * A read-only table model over a report list's shared rows. Column titles are converted once, at
 * construction; cell texts are converted each time the view asks for one. Rows are replaced as a
 * whole through a model reset, while the column-0 pictures are swapped in place with dataChanged.
 * Colours come from each cell's style, and tooltips repeat the cell text escaped as HTML.
 */
#include "qt/report_table_model.h"

#include <QColor>

#include "qt/gbk_qstring.h"

namespace quvolo::qt {

ReportTableModel::ReportTableModel(const std::vector<ui::ReportColumn>& columns, QObject* parent)
    : QAbstractTableModel(parent) {
    for (const auto& column : columns) {
        titles_.append(to_qstring(column.title));
    }
}

void ReportTableModel::set_rows(std::vector<ui::SharedRow> rows) {
    // A reset instead of row inserts, since the whole set is replaced and the row count may
    // change.
    beginResetModel();
    rows_ = std::move(rows);
    endResetModel();
}

void ReportTableModel::set_row_pictures(std::vector<QPixmap> pictures) {
    row_pictures_ = std::move(pictures);
    // With no rows, index(rowCount() - 1, 0) would be invalid, so no change is signalled.
    if (!rows_.empty()) {
        emit dataChanged(index(0, 0), index(rowCount() - 1, 0), {Qt::DecorationRole});
    }
}

int ReportTableModel::rowCount(const QModelIndex& parent) const {
    // A flat table: a valid parent index never has children.
    return parent.isValid() ? 0 : static_cast<int>(rows_.size());
}

int ReportTableModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(titles_.size());
}

// Empty text stays empty, so no tooltip appears. Otherwise "a<b" becomes a paragraph holding
// "a&lt;b", and pre-wrap keeps its spaces and line breaks.
QString ReportTableModel::plain_tooltip(const QString& text) {
    return text.isEmpty()
               ? text
               : QStringLiteral("<p style='white-space:pre-wrap'>%1</p>").arg(text.toHtmlEscaped());
}

QVariant ReportTableModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() >= rowCount()) {
        return {};
    }
    const auto row = static_cast<std::size_t>(index.row());
    const auto column = static_cast<std::size_t>(index.column());
    if (role == Qt::DisplayRole || role == Qt::ToolTipRole) {
        const ui::ReportRow& cells = *rows_[row];
        // A column past the row's own cells gives empty text, so short rows show blank cells.
        const QString text = column < cells.size() ? to_qstring(cells.cell(column)) : QString();
        // A tooltip guesses at markup; cells come from the network, so they are escaped into
        // a paragraph of our own and always read as the plain text they are.
        return role == Qt::DisplayRole ? text : plain_tooltip(text);
    }
    if (role == Qt::ForegroundRole || role == Qt::BackgroundRole) {
        // An unstyled cell answers nothing, so it keeps the view's own colours.
        const ui::CellStyle* style = rows_[row]->style(column);
        if (style == nullptr) {
            return {};
        }
        const std::optional<ui::Colour>& colour =
            role == Qt::ForegroundRole ? style->text : style->background;
        // QColor(QRgb) ignores the alpha part of the value, so styled colours are always opaque.
        return colour ? QVariant(QColor(QRgb(*colour))) : QVariant();
    }
    // Rows past the end of the picture list show no picture; for example, eleven rows with ten
    // badges leave row 10 plain.
    if (role == Qt::DecorationRole && column == 0 && row < row_pictures_.size()) {
        return row_pictures_[row];
    }
    return {};
}

QVariant ReportTableModel::headerData(int section, Qt::Orientation orientation, int role) const {
    // Only the horizontal header has titles; the vertical header gets nothing.
    if (orientation == Qt::Horizontal && role == Qt::DisplayRole && section >= 0 &&
        section < titles_.size()) {
        return titles_[section];
    }
    return {};
}

}  // namespace quvolo::qt
