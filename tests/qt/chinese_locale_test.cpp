/*
 * Checks that use_chinese_locale makes Qt's default locale Chinese and loads the toolkit's
 * translations. It does so even after the default was set to US English. The standard message-box
 * buttons and the non-native file dialog's Cancel then read in Chinese.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QLocale>
#include <QMessageBox>
#include <QPushButton>

#include "qt/chinese_locale.h"

namespace quvolo::qt {
namespace {

// Mnemonic marks ("是(&Y)") are not part of what the user reads.
QString shown(const QAbstractButton* button) {
    // button() gives null for a button that was not added; an empty string then fails startsWith
    // instead of crashing.
    return button == nullptr ? QString() : button->text().remove(QLatin1Char('&'));
}

TEST(ChineseLocale, BoxesAndDialogsSpeakChineseWhateverTheSystemLocale) {
    // An English default is set first, so a pass depends on the call that follows.
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    ASSERT_TRUE(use_chinese_locale(*qApp)) << "the toolkit's Chinese translations are missing";
    EXPECT_EQ(QLocale().language(), QLocale::Chinese);

    QMessageBox box;
    box.setStandardButtons(QMessageBox::Yes | QMessageBox::No | QMessageBox::Ok |
                           QMessageBox::Cancel);
    const std::pair<QMessageBox::StandardButton, QString> buttons[] = {
        {QMessageBox::Yes, QStringLiteral("是")},
        {QMessageBox::No, QStringLiteral("否")},
        {QMessageBox::Ok, QStringLiteral("确定")},
        {QMessageBox::Cancel, QStringLiteral("取消")},
    };
    for (const auto& [button, text] : buttons) {
        EXPECT_TRUE(shown(box.button(button)).startsWith(text))
            << shown(box.button(button)).toStdString();
    }

    QFileDialog dialog(nullptr, QStringLiteral("导出资料"));
    // Qt's own dialog is built from widgets, so its button box can be found as a child and its
    // label read.
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    auto* dialog_buttons = dialog.findChild<QDialogButtonBox*>();
    ASSERT_NE(dialog_buttons, nullptr);
    EXPECT_TRUE(shown(dialog_buttons->button(QDialogButtonBox::Cancel)).startsWith("取消"));
}

}  // namespace
}  // namespace quvolo::qt
