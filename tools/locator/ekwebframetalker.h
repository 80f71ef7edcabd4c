#pragma once

#include <QHash>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QUrl>

class QWebChannel;
class QWebEnginePage;

namespace Kelpa {

// kelpa's bridge, seen by a page's script as "webFrameTalker". Only the program's own pages (qrc:)
// and pages of the maker's https origin get it: the channel is attached while the page shows such
// an address and taken away as soon as it navigates elsewhere. The page side is asynchronous:
// results arrive in callbacks.
class EkWebFrameTalker : public QObject
{
    Q_OBJECT
public:
    EkWebFrameTalker(QWebEnginePage *page, const QString &siteAddress, QObject *parent = nullptr);
    ~EkWebFrameTalker() override;

    // True while the page shows an address that may see this object.
    bool isAttached() const;
    static bool isTrustedUrl(const QUrl &url, const QString &siteAddress);

public slots:
    // Attaches the channel for the page's current address, or takes it away.
    void registerJavaScriptWindowObject();
    // Opens a web address (http or https only) in the system's browser.
    void openInBrowser(const QString &link);
    // "translate": the translation of one of the page's texts; empty for anything else.
    QString universeMethod(const QString &methodName, const QString &params);

private:
    QPointer<QWebEnginePage> m_page;
    QString m_siteAddress;
    QWebChannel *m_channel;
    QHash<QString, QString> m_translations;
};

} // namespace Kelpa
