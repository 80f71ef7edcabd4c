/*
 * Decides whether a newer version exists: checkForUpdate has EkUpdateHttp load the description
 * into m_answer, and the callback compares the version found there with m_currentVersion. The
 * result leaves as one of three signals: none newer, accepted or declined. A failed download does
 * not come through here; EkUpdateHttp's own error signal reports it.
 */
#include "maintenance/updater/ekpluginupdater.h"

#include "maintenance/updater/ekupdatehttp.h"
#include "core/base/ekutilities.h"
#include "tools/frame/ekcompanionmessage.h"

#include <QDesktopServices>
#include <QXmlStreamReader>

namespace Updater {

EkPluginUpdater::EkPluginUpdater(QObject *parent)
    : QObject(parent)
    , m_http(new EkUpdateHttp(this))
{
    connect(m_http, &EkUpdateHttp::fileDownloadedToMemory, this, &EkPluginUpdater::fileDownloadedToMemoryCallback);
}

void EkPluginUpdater::checkForUpdate(const QString &url, int currentVersion)
{
    m_currentVersion = currentVersion;
    m_answer.clear();
    m_http->downloadToMemory(QUrl(url), &m_answer);
}

int EkPluginUpdater::descriptionVersion(const QByteArray &description)
{
    QXmlStreamReader reader(description);
    reader.setNamespaceProcessing(false);
    QString version;
    bool found = false;
    int depth = 0;
    while (!reader.atEnd()) {
        const QXmlStreamReader::TokenType token = reader.readNext();
        if (token == QXmlStreamReader::StartElement) {
            ++depth;
            // Depth 1 is the document element and depth 2 its children: a first Product child with
            // Version "12" gives 12, while later or deeper ones are passed over.
            if (depth == 2 && !found && reader.name() == QLatin1String("Product")) {
                found = true;
                version = reader.attributes().value(QLatin1String("Version")).toString();
            }
        } else if (token == QXmlStreamReader::EndElement) {
            --depth;
        }
    }
    // The whole document has to be well-formed, not only the part before the element.
    if (reader.hasError() || !found)
        return 0;
    bool ok = false;
    const int number = version.toInt(&ok, 10);
    return ok ? number : 0;
}

QUrl EkPluginUpdater::productPage()
{
    return QUrl(EkUtilities::storedHomeUrl(QStringLiteral("Dorvu"), QStringLiteral("dorvu"))
                + QStringLiteral("/products/dorvu.html"));
}

void EkPluginUpdater::fileDownloadedToMemoryCallback()
{
    const int version = descriptionVersion(m_answer);
    m_http->closeConnection();
    // Strictly greater: version 12 against our 12 means no update, and so does the 0 of an
    // unusable description unless our number is negative.
    if (version > m_currentVersion) {
        const int answer = showCompanionMessage(
            nullptr, tr("An update package is available to download, do you want to continue?"), 2);
        if (answer == 0) {
            // MainWindow writes its notice inside this emit; its exit is queued, so openUrl()
            // below still runs.
            emit hasPluginUpdate();
            QDesktopServices::openUrl(productPage());
        } else {
            emit pluginUpdateCancelled();
        }
        return;
    }
    emit noPluginUpdate();
}

} // namespace Updater
