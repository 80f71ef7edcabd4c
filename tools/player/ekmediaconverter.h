#pragma once

#include <QHash>
#include <QObject>
#include <QString>
#include <QStringList>

class QProcess;

namespace Falmo {

// Brings clips the web engine cannot play (FLV, QuickTime, 3GP) into a form it plays, with the
// system's ffmpeg into a cache folder: the streams are copied into an MP4 or WebM container when
// the engine knows their codecs, else re-encoded into WebM. One conversion runs at a time.
class EkMediaConverter : public QObject
{
    Q_OBJECT
public:
    // How a clip becomes playable.
    enum Route { CopyToMp4, CopyToWebm, EncodeToWebm };

    explicit EkMediaConverter(const QString &cacheFolder, QObject *parent = nullptr);
    ~EkMediaConverter() override;

    static bool needsConversion(const QString &path);
    // The converted copy of the file as it is now (size and time); empty while there is none.
    QString cachedCopy(const QString &path) const;
    // What the page is to play for the file: the converted copy when there is one, else the file.
    QString playablePath(const QString &path) const;
    bool isPending(const QString &path) const;

    // Starts (or queues) the conversion; finished() follows, at once when the copy exists.
    void convert(const QString &path);

    // The route for the codec names ffprobe lists for a clip's video and audio streams.
    static Route routeFor(const QStringList &codecs);
    // The ffmpeg arguments for one conversion (an argument list, never a shell line).
    static QStringList ffmpegArguments(const QString &input, const QString &output, Route route);
    static QString suffixFor(Route route);

signals:
    // output is empty when the file could not be converted.
    void finished(const QString &path, const QString &output);

private:
    // The copy's name without its suffix: the same file in the same state gives the same name.
    QString cacheBase(const QString &path) const;
    void startNext();
    void finishCurrent(bool ok);

    QString m_cacheFolder;
    QStringList m_queue;
    QString m_current;
    QString m_currentOutput;
    QString m_currentTemp;
    QProcess *m_process = nullptr;
};

} // namespace Falmo
