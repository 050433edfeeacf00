#include <unistd.h>

#include <QApplication>
#include <QFile>
#include <QFontDatabase>
#include <QIcon>
#include <QStandardPaths>
#include <filesystem>
#include <iostream>

#include "app/program_folders.h"
#include "app/start_up.h"
#include "qt/chinese_locale.h"
#include "qt/screenshot_tour.h"
#include "qt/window_program.h"
#include "text/codepage.h"

namespace {

// Chinese captions need a font that has them; the toolkit's default often has none.
void use_chinese_font() {
    const QString family = QStringLiteral("WenQuanYi Micro Hei");
    if (QFontDatabase::families().contains(family)) {
        QFont font = QApplication::font();
        font.setFamilies({family, font.family()});
        QApplication::setFont(font);
    }
}

// The browser engine refuses to start its sandbox as root; run as root it must do without.
void let_browser_run_as_root() {
    if (geteuid() == 0 && qEnvironmentVariableIsEmpty("QTWEBENGINE_DISABLE_SANDBOX")) {
        qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
    }
}

std::filesystem::path local_path(const QString& path) {
    return std::filesystem::path(QFile::encodeName(path).toStdString());
}

// The names under which the desktop knows the program: its menu entry, its icon, and the
// user's configuration folder (~/.config/Lumora/Quvolo).
void name_the_program() {
    QCoreApplication::setOrganizationName(QStringLiteral("Lumora"));
    QCoreApplication::setApplicationName(QStringLiteral("Quvolo"));
    QGuiApplication::setDesktopFileName(QStringLiteral(QUVOLO_APP_ID));
    QIcon icon = QIcon::fromTheme(QStringLiteral(QUVOLO_APP_ID));
    for (const int size : {16, 32, 48, 64, 128, 256}) {
        icon.addFile(QStringLiteral(":/icons/%1.png").arg(size), QSize(size, size));
    }
    QApplication::setWindowIcon(icon);
}

std::string joined_lines(const std::string& first, const std::string& second) {
    return first.empty() || second.empty() ? first + second : first + "\n" + second;
}

}  // namespace

int main(int argc, char** argv) {
    using namespace quvolo;
    let_browser_run_as_root();
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    QApplication app(argc, argv);
    QApplication::setStyle(QStringLiteral("Fusion"));
    use_chinese_font();
    name_the_program();
    if (!qt::use_chinese_locale(app)) {
        std::cerr << "没有找到 Qt 的中文翻译（qt6-translations-l10n），对话框按钮将显示英文。\n";
    }

    const ProgramFolders folders = locate_program_folders(
        local_path(QCoreApplication::applicationDirPath()),
        local_path(QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation)));
    HostSetup setup = set_up_hosts(choose_config_path(folders.files, std::nullopt));
    if (!setup.note.empty()) {
        std::cerr << setup.note << '\n';
    }

    const HistorySource history_source{
        choose_config_path(folders.files, std::nullopt),
        local_path(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation))};
    qt::WindowProgram program(setup.hosts, folders, 1.0, history_source);
    MainWindowControls& controls = program.controls;
    if (!setup.note.empty()) {
        // The status bar's activity part changes at once; its target part keeps the note until
        // the first query.
        controls.状态条1.set_part(0, utf8_to_gbk(setup.note));
    }
    // The update tab keeps for good where the files are and why the demo marketplace runs.
    controls.update.标签37.set_caption(
        utf8_to_gbk(joined_lines(program_folders_note(folders), setup.note)));

    qt::MainWindow& window = program.window;
    window.show();
    if (const QString shots = qEnvironmentVariable("QUVOLO_SCREENSHOT_DIR"); !shots.isEmpty()) {
        qt::start_screenshot_tour(window, controls.deal.游戏列表_游戏名_显, shots);
    }
    return QApplication::exec();
}
