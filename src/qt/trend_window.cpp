/*
 * Builds the fixed trend window. A browser box fills the top, a large centred prompt label sits
 * over it, and a drawn blue strip below it asks the handlers to open the game panel. The panel is
 * a borderless group box: a closer strip on top and kTrendButtons game buttons under it, ten to a
 * row, bound to the store 分组框1 through PlacedGroupBoxView. ClickWatcher turns left clicks on plain
 * labels into handler calls, and ShownView shows or hides the opener as its store says.
 * handlers_.window_created runs last, after every widget and view is bound.
 */
#include "qt/trend_window.h"

#include <QEvent>
#include <QGroupBox>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>

#include "qt/browser_view.h"
#include "qt/caption_views.h"
#include "qt/store_view.h"
#include "qt/widget_factory.h"

namespace quvolo::qt {
namespace {

const QColor kStripBlue(0x1f, 0x5f, 0xa8);
const QColor kTabOrange(0xf0, 0x8a, 0x24);

// Runs `clicked` on each left click of a widget that has no click of its own.
class ClickWatcher : public QObject {
  public:
    // Parented to the widget, the watcher is deleted with it; the pointing cursor marks the label
    // as clickable.
    ClickWatcher(QWidget* widget, std::function<void()> clicked)
        : QObject(widget), clicked_(std::move(clicked)) {
        widget->installEventFilter(this);
        widget->setCursor(Qt::PointingHandCursor);
    }

  protected:
    // Returning true consumes the left release so nothing else handles it; every other event,
    // including right and middle releases, passes on untouched.
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::MouseButtonRelease &&
            static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
            clicked_();
            return true;
        }
        return false;
    }

  private:
    std::function<void()> clicked_;
};

// A label that shows a picture of its own; the store tells only whether it is shown.
class ShownView : public StoreView {
  public:
    ShownView(ui::MemoryLabel& store, QWidget& widget)
        : StoreView(store, &widget), store_(store), widget_(widget) {
        redraw();
    }

  protected:
    // Only visibility is copied; the picture was set once, when the label was built.
    void redraw() override { widget_.setVisible(store_.visible()); }

  private:
    ui::MemoryLabel& store_;
    QWidget& widget_;
};

// A blue strip with a small orange tab in its middle bearing an upward arrow.
QPixmap opener_strip(int width, int height) {
    QPixmap strip(width, height);
    strip.fill(kStripBlue);
    QPainter painter(&strip);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(kTabOrange);
    const int middle = width / 2;
    // The tab is 80 pixels wide and centred. It runs from y 4 past the bottom edge, so only its
    // top corners show rounded; on the 1000 × 30 strip it covers x 460 to 540.
    painter.drawRoundedRect(QRect(middle - 40, 4, 80, height), 6, 6);
    painter.setBrush(Qt::white);
    // The white triangle's tip is at y 9 and its base at y 22, 20 pixels wide, so it sits inside
    // the tab.
    const QPoint arrow[] = {{middle, 9}, {middle - 10, 22}, {middle + 10, 22}};
    painter.drawPolygon(arrow, 3);
    return strip;
}

// Each game button is 100 × 30, so a row of ten spans the panel's full 1000 pixels.
constexpr int kButtonWidth = 100;
constexpr int kButtonHeight = 30;
constexpr int kButtonsAcross = 10;

}  // namespace

TrendWindow::TrendWindow(const std::string& publisher_host) : handlers_(controls_, publisher_host) {
    setObjectName(QStringLiteral("trend_window"));
    setWindowTitle(QStringLiteral("Tovana交易行情"));
    // 1000 × 608 with its frame: the inner area ends where the closed game panel begins.
    setFixedSize(1000, kTrendPanelClosedTop);

    QWidget* browser = make_browser_box(controls_.超文本浏览框_交易行情, this);
    browser->setObjectName(QStringLiteral("超文本浏览框_交易行情"));
    // The browser box takes y 0 to 550, ending where the opener strip starts.
    browser->setGeometry(0, 0, 995, 550);

    QLabel* prompt = make_transparent_label(CONTROL(controls_, 透明标签2), this);
    prompt->setGeometry(300, 150, 400, 80);
    prompt->setAlignment(Qt::AlignCenter);
    QFont large = prompt->font();
    large.setPixelSize(20);
    large.setBold(true);
    prompt->setFont(large);

    auto* opener = new QLabel(this);
    opener->setObjectName(QStringLiteral("标签1"));
    opener->setGeometry(0, 550, 1000, 30);
    opener->setPixmap(opener_strip(1000, 30));
    new ShownView(controls_.标签1, *opener);
    // The watcher is parented to the opener label, so it lives and dies with it.
    new ClickWatcher(opener, [this] { handlers_.open_panel_clicked(); });

    build_panel();
    handlers_.window_created();
}

void TrendWindow::build_panel() {
    auto* panel = new QGroupBox(this);
    panel->setObjectName(QStringLiteral("分组框1"));
    panel->setFlat(true);
    panel->setStyleSheet(QStringLiteral("QGroupBox#分组框1{border:0;margin:0;padding:0;}"));
    // Only the size is set here: 30 pixels for the closer plus rows of buttons. No position is
    // given; that is left to the view made at the end of build_panel.
    panel->resize(1000, 150);

    QLabel* closer = make_label(CONTROL(controls_, 标签2), panel);
    closer->setGeometry(0, 0, 1000, 30);
    closer->setAutoFillBackground(true);
    closer->setStyleSheet(QStringLiteral("background:#1f5fa8;color:white;"));
    new ClickWatcher(closer, [this] { handlers_.close_panel_clicked(); });

    // n counts from 1, as the button names and game_clicked do; the controls' array is reached at
    // n - 1.
    for (int n = 1; n <= kTrendButtons; ++n) {
        const std::string name = "超级按钮" + std::to_string(n);
        QPushButton* button = action_button(controls_.超级按钮[n - 1], name.c_str(), panel,
                                            [this, n] { handlers_.game_clicked(n); });
        // Button 1 lands at (0, 30), button 10 at (900, 30), and button 11 wraps to (0, 60), below
        // the 30-pixel closer.
        button->setGeometry((n - 1) % kButtonsAcross * kButtonWidth,
                            kButtonHeight + (n - 1) / kButtonsAcross * kButtonHeight, kButtonWidth,
                            kButtonHeight);
    }
    new PlacedGroupBoxView(controls_.分组框1, *panel);
}

}  // namespace quvolo::qt
