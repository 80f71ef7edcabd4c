/*
 * Bundles a companion program's start-up steps; one marker serves the instance lock and supplies
 * the server name used for the hand-over.
 */
#include "tools/frame/ekcompanionstartup.h"

#include "core/base/ekipccommand.h"
#include "core/base/ekutilities.h"

#include <QApplication>
#include <QStyle>
#include <QStyleFactory>

// applicationFilePath() needs the application object, so create that first.
EkCompanionStartup::EkCompanionStartup(const QString &shortName)
    : m_marker(shortName, QCoreApplication::applicationFilePath())
{
}

void EkCompanionStartup::addApplicationFolderToLibraryPath()
{
    QCoreApplication::addLibraryPath(QCoreApplication::applicationDirPath());
}

void EkCompanionStartup::setToolTipStyle()
{
    // Replaces the whole application style sheet, including one set earlier.
    qApp->setStyleSheet(QString::fromLatin1(EkUtilities::kToolTipStyleSheet));
}

void EkCompanionStartup::setApplicationStyle()
{
    // create() returns null for an unavailable style, and the current one then stays. setStyle
    // takes ownership.
    if (QStyle *style = QStyleFactory::create(QStringLiteral("Fusion")))
        QApplication::setStyle(style);
}

bool EkCompanionStartup::takeInstanceMarker()
{
    return m_marker.tryLock();
}

void EkCompanionStartup::releaseInstanceMarker()
{
    m_marker.release();
}

bool EkCompanionStartup::handOver(const QString &key, const QStringList &fields, int timeoutMs)
{
    return EkSingleInstance::sendCommand(m_marker.serverName(), EkIpcCommand::encode(key, fields), timeoutMs);
}

QString EkCompanionStartup::serverName() const
{
    return m_marker.serverName();
}
