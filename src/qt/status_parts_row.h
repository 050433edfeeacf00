#pragma once

#include <QWidget>
#include <array>

namespace quvolo::qt {

class ElidingLabel;

// The status bar's parts side by side in one row. Each part gets the room of its whole text;
// when the row is too narrow for all of them, the longest are cut (see share_widths), and the
// part at `stretch` takes whatever room is left over.
class StatusPartsRow : public QWidget {
    Q_OBJECT
  public:
    static constexpr int kParts = 3;
    StatusPartsRow(int stretch, QWidget* parent);

    void set_texts(const std::array<QString, kParts>& texts);
    ElidingLabel& part(int index) { return *parts_[index]; }

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

  protected:
    void resizeEvent(QResizeEvent* event) override;

  private:
    void arrange();

    int stretch_;
    std::array<ElidingLabel*, kParts> parts_;
};

}  // namespace quvolo::qt
