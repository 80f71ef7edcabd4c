#pragma once

#include <QObject>
#include <QString>

namespace Falmo {

class MainWindow;

// The player page's way back to the window, published to the page's script as "webFrameTalker".
// The page side is asynchronous: results arrive in callbacks.
class EkWebFrameTalker : public QObject
{
    Q_OBJECT
public:
    EkWebFrameTalker(MainWindow *window, QObject *parent = nullptr);

public slots:
    // The page's report of what the web engine plays; warns once when it plays neither MP4 nor WebM.
    void handleFlashPlugin(bool playsMp4, bool playsWebm);
    void gotoNextClip(const QString &nextClipIndexOffset);
    void enterFullScreen();
    void leaveFullScreen();
    // The sources the page is to play, in order: the playlist file as it stands.
    QStringList playlistSources() const;
    // Where the current clip (its address) is, in seconds.
    void clipProgress(double currentTime, const QString &source);

private:
    MainWindow *m_window;
    bool m_warned = false;
};

} // namespace Falmo
