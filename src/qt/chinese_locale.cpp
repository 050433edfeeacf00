/*
 * Switches the process to Chinese: sets the default locale, then loads and installs the toolkit's
 * Chinese catalogue, returning true only when both the load and the install succeed.
 */
#include "qt/chinese_locale.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

namespace quvolo::qt {

bool use_chinese_locale(QCoreApplication& application) {
    const QLocale chinese(QLocale::Chinese, QLocale::China);
    QLocale::setDefault(chinese);
    auto* translator = new QTranslator(&application);
    // "qt" names the catalogue that pulls in every installed module's translations.
    if (!translator->load(chinese, QStringLiteral("qt"), QStringLiteral("_"),
                          QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        // The default locale stays Chinese on this path, since it was set before loading.
        delete translator;
        return false;
    }
    return QCoreApplication::installTranslator(translator);
}

}  // namespace quvolo::qt
