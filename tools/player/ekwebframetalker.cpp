/*
 * Passes the calls of the player page's script on to the main window, which holds the playlist and
 * the full-screen state. The window pointer is used without a null check, so it has to stay valid
 * for as long as the page can call.
 */
#include "tools/player/ekwebframetalker.h"

#include "tools/frame/ekcompanionmessage.h"
#include "tools/player/mainwindow.h"

namespace Falmo {

EkWebFrameTalker::EkWebFrameTalker(MainWindow *window, QObject *parent)
    : QObject(parent)
    , m_window(window)
{
}

void EkWebFrameTalker::handleFlashPlugin(bool playsMp4, bool playsWebm)
{
    // One playable format is enough to stay quiet; the flag keeps a page that reports again from
    // repeating the warning.
    if (playsMp4 || playsWebm || m_warned)
        return;
    m_warned = true;
    showCompanionMessage(m_window, tr("This system's web engine cannot play video."), 1);
}

void EkWebFrameTalker::gotoNextClip(const QString &nextClipIndexOffset)
{
    m_window->gotoNextClip(nextClipIndexOffset);
}

void EkWebFrameTalker::enterFullScreen()
{
    m_window->setPlayerFullScreen(true);
}

void EkWebFrameTalker::leaveFullScreen()
{
    m_window->setPlayerFullScreen(false);
}

QStringList EkWebFrameTalker::playlistSources() const
{
    return m_window->playlistSources();
}

void EkWebFrameTalker::clipProgress(double currentTime, const QString &source)
{
    m_window->clipProgress(currentTime, source);
}

} // namespace Falmo
