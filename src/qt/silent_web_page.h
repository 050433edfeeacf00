#pragma once

#ifdef QUVOLO_WEB_ENGINE

#include <QWebEnginePage>

namespace quvolo::qt {

// A page that never opens a box or dialog of its own: script alerts, confirms and prompts,
// certificate questions and file choosers are answered at once, as if cancelled. It goes only
// to http:// and https:// addresses, whatever a page links to.
class SilentWebPage : public QWebEnginePage {
    Q_OBJECT
  public:
    explicit SilentWebPage(QObject* parent);

  protected:
    void javaScriptAlert(const QUrl& origin, const QString& message) override;
    bool javaScriptConfirm(const QUrl& origin, const QString& message) override;
    bool javaScriptPrompt(const QUrl& origin, const QString& message, const QString& preset,
                          QString* answer) override;
    QStringList chooseFiles(FileSelectionMode mode, const QStringList& old_files,
                            const QStringList& accepted_types) override;
    bool acceptNavigationRequest(const QUrl& url, NavigationType type, bool main_frame) override;
};

}  // namespace quvolo::qt

#endif
