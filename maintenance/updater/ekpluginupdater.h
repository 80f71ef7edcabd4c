#pragma once

#include <QByteArray>
#include <QObject>
#include <QString>
#include <QUrl>

namespace Updater {

class EkUpdateHttp;

// Compares the version in the maker's update description with ours and, when it is newer, asks
// the user whether to go to the product page.
class EkPluginUpdater : public QObject
{
    Q_OBJECT
public:
    explicit EkPluginUpdater(QObject *parent = nullptr);

    void checkForUpdate(const QString &url, int currentVersion);
    EkUpdateHttp *http() const { return m_http; }

    // The `Version` of the document element's first `Product` child; 0 when missing, not a
    // number or the document does not parse.
    static int descriptionVersion(const QByteArray &description);
    // The maker's product page, always on the configured home address: never taken from what
    // the server sent.
    static QUrl productPage();

signals:
    void pluginUpdateCancelled();
    void noPluginUpdate();
    void hasPluginUpdate();

private slots:
    void fileDownloadedToMemoryCallback();

private:
    EkUpdateHttp *m_http;
    QByteArray m_answer;
    int m_currentVersion = 0;
};

} // namespace Updater
