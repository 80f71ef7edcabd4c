#pragma once

#include <QWebEnginePage>

// The page of the program's web views. It says where its main frame is about to go, so that the
// bridge can leave before a page of another origin exists.
class EkWebPage : public QWebEnginePage
{
    Q_OBJECT
public:
    EkWebPage(QWebEngineProfile *profile, QObject *parent);

signals:
    void mainFrameNavigationRequested(const QUrl &url);

protected:
    bool acceptNavigationRequest(const QUrl &url, NavigationType type, bool isMainFrame) override;
};
