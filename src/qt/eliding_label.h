#pragma once

#include <QLabel>

namespace quvolo::qt {

// A one-line plain-text label that asks for the room of its whole text and, given less, cuts
// the text at the end with "…" and shows the whole of it as its tooltip.
class ElidingLabel : public QLabel {
    Q_OBJECT
  public:
    explicit ElidingLabel(QWidget* parent = nullptr);

    void set_whole_text(const QString& text);
    const QString& whole_text() const { return whole_; }

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

  protected:
    void resizeEvent(QResizeEvent* event) override;

  private:
    void fit();

    QString whole_;
};

}  // namespace quvolo::qt
