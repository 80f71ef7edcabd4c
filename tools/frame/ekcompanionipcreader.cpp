/*
 * Owns an EkIpcServer, filters its commands by length, and emits those that pass before raising
 * the window.
 */
#include "tools/frame/ekcompanionipcreader.h"

#include "core/base/ekipcserver.h"

#include <QWidget>

#include <algorithm>

EkCompanionIpcReader::EkCompanionIpcReader(const QString &serverName, const QString &key, int minimumFields,
                                           QWidget *window, QObject *parent)
    : QObject(parent)
    , m_server(new EkIpcServer(key, this))
    , m_minimumFields(std::max(1, minimumFields))
    , m_window(window)
{
    // Connected before listening, so no command can arrive unheard. The result of listen() is
    // dropped; callers ask isListening().
    connect(m_server, &EkIpcServer::commandReceived, this, &EkCompanionIpcReader::onCommand);
    (void)m_server->listen(serverName);
}

EkCompanionIpcReader::~EkCompanionIpcReader() = default;

bool EkCompanionIpcReader::isListening() const
{
    return m_server->isListening();
}

void EkCompanionIpcReader::onCommand(const QStringList &fields)
{
    // A short command is dropped whole: no signal, and the window stays as it is.
    if (fields.size() < m_minimumFields)
        return;
    emit commandArrived(fields);
    // Tested after the signal because a connected slot may have deleted the window; the QPointer
    // is null then.
    if (m_window) {
        m_window->showNormal();
        m_window->raise();
        m_window->activateWindow();
    }
}
