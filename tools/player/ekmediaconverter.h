#pragma once

#include <QHash>
#include <QObject>
#include <QString>
#include <QStringList>

class QProcess;

// Brings clips the web engine cannot play (FLV, QuickTime, 3GP) into a form it plays, with the
// system's ffmpeg into a cache folder: the streams are copied into a new container when the engine
// knows their codecs, else re-encoded. One conversion runs at a time.
class EkMediaConverter : public QObject
{
    Q_OBJECT
public:
    explicit EkMediaConverter(const QString &cacheFolder, QObject *parent = nullptr);
    ~EkMediaConverter() override;

    static bool needsConversion(const QString &path);
    // The converted copy of the file as it is now (size and time), whether or not it exists yet.
    QString cachedPath(const QString &path) const;
    // What the page is to play for the file: the converted copy when there is one, else the file.
    QString playablePath(const QString &path) const;
    bool isPending(const QString &path) const;

    // Starts (or queues) the conversion; finished() follows, at once when the copy exists.
    void convert(const QString &path);

    // Chooses between copying and re-encoding from the codec names ffprobe lists.
    static bool canRemux(const QStringList &codecs);
    // The ffmpeg arguments for one conversion.
    static QStringList ffmpegArguments(const QString &input, const QString &output, bool remux);

signals:
    // output is empty when the file could not be converted.
    void finished(const QString &path, const QString &output);

private:
    void startNext();
    void finishCurrent(bool ok);

    QString m_cacheFolder;
    QStringList m_queue;
    QString m_current;
    QString m_currentTemp;
    bool m_currentRemux = false;
    QProcess *m_process = nullptr;
};
