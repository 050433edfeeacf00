/*
 * Answers on the spot every question a page could put to the user, with nothing shown. Certificate
 * errors are rejected. Alerts are dropped. Confirms and prompts return false. File choosers return
 * no files. Navigation is allowed only to the http and https schemes.
 */
#include "qt/silent_web_page.h"

#ifdef QUVOLO_WEB_ENGINE

#include <QWebEngineCertificateError>

namespace quvolo::qt {

SilentWebPage::SilentWebPage(QObject* parent) : QWebEnginePage(parent) {
    connect(this, &QWebEnginePage::certificateError, this,
            [](const QWebEngineCertificateError& error) {
                // The signal hands over a const reference, so a copy is made to call
                // rejectCertificate on it.
                QWebEngineCertificateError(error).rejectCertificate();
            });
}

void SilentWebPage::javaScriptAlert(const QUrl&, const QString&) {}

bool SilentWebPage::javaScriptConfirm(const QUrl&, const QString&) {
    return false;
}

bool SilentWebPage::javaScriptPrompt(const QUrl&, const QString&, const QString&, QString*) {
    return false;
}

QStringList SilentWebPage::chooseFiles(FileSelectionMode, const QStringList&, const QStringList&) {
    return {};
}

bool SilentWebPage::acceptNavigationRequest(const QUrl& url, NavigationType, bool) {
    // The scheme is compared in lower case, so "HTTPS" passes too; any other scheme, such as file
    // or javascript, is refused.
    const QString scheme = url.scheme().toLower();
    return scheme == QLatin1String("http") || scheme == QLatin1String("https");
}

}  // namespace quvolo::qt

#endif
