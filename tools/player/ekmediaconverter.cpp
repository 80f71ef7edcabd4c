/*
 * Turns clips with certain suffixes into MP4 or WebM copies in a cache folder. convert() answers
 * from the cache or queues the path; startNext() takes the next path, asks ffprobe for its codecs,
 * picks a route and starts ffmpeg on a ".part" file. finishCurrent() gives a good result its cache
 * name, emits finished() and calls startNext() again. The copy's name is derived from the file's
 * path, size and time, so cachedCopy() finds it again without any index.
 */
#include "tools/player/ekmediaconverter.h"

#include <QCryptographicHash>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTimer>

namespace Falmo {

namespace {

const QStringList kConvertedSuffixes = {QStringLiteral("flv"), QStringLiteral("f4v"), QStringLiteral("mov"),
                                        QStringLiteral("qt"),  QStringLiteral("3gp"), QStringLiteral("3g2")};
// Codecs the engine plays inside WebM, and inside MP4.
const QStringList kWebmCodecs = {QStringLiteral("vp8"), QStringLiteral("vp9"), QStringLiteral("av1"),
                                 QStringLiteral("opus"), QStringLiteral("vorbis")};
const QStringList kMp4Codecs = {QStringLiteral("h264"), QStringLiteral("aac"), QStringLiteral("mp3")};

// An empty list gives false, so a clip with no known codecs never counts as fit for a plain copy.
bool allIn(const QStringList &codecs, const QStringList &known)
{
    for (const QString &codec : codecs) {
        if (!known.contains(codec.trimmed()))
            return false;
    }
    return !codecs.isEmpty();
}

} // namespace

EkMediaConverter::EkMediaConverter(const QString &cacheFolder, QObject *parent)
    : QObject(parent)
    , m_cacheFolder(cacheFolder)
{
}

EkMediaConverter::~EkMediaConverter()
{
    if (m_process) {
        // Disconnected first, because the killed process would otherwise still call
        // finishCurrent(), which emits finished() and starts the next clip. The wait lets ffmpeg
        // end before its partial file is removed.
        m_process->disconnect(this);
        m_process->kill();
        m_process->waitForFinished(3000);
        QFile::remove(m_currentTemp);
    }
}

// Goes by the last suffix alone, in any case: "CLIP.MOV" counts, and the contents are not looked
// at.
bool EkMediaConverter::needsConversion(const QString &path)
{
    return kConvertedSuffixes.contains(QFileInfo(path).suffix(), Qt::CaseInsensitive);
}

QString EkMediaConverter::cacheBase(const QString &path) const
{
    // A file that grows (a download in progress) or is replaced gets a new copy.
    const QFileInfo info(path);
    // The hash gives a name of 40 hex digits, whatever characters the path holds. Changing what
    // goes into it, or the order, leaves existing copies unfound.
    QCryptographicHash hash(QCryptographicHash::Sha1);
    hash.addData(info.absoluteFilePath().toUtf8());
    hash.addData(QByteArray::number(info.size()));
    hash.addData(QByteArray::number(info.lastModified().toMSecsSinceEpoch()));
    return m_cacheFolder + QLatin1Char('/') + QString::fromLatin1(hash.result().toHex());
}

QString EkMediaConverter::cachedCopy(const QString &path) const
{
    const QString base = cacheBase(path);
    // EncodeToWebm needs no entry of its own: it shares the ".webm" suffix with CopyToWebm. A
    // ".part" file matches neither name.
    for (const Route route : {CopyToMp4, CopyToWebm}) {
        const QString copy = base + suffixFor(route);
        if (QFileInfo(copy).isFile())
            return copy;
    }
    return QString();
}

QString EkMediaConverter::playablePath(const QString &path) const
{
    if (!needsConversion(path))
        return path;
    const QString cached = cachedCopy(path);
    return cached.isEmpty() ? path : cached;
}

bool EkMediaConverter::isPending(const QString &path) const
{
    return m_current == path || m_queue.contains(path);
}

// Every codec of the clip must fit one container. "h264" with "aac" is copied to MP4 and "vp9"
// with "opus" to WebM, but "h264" with "opus" fits neither list and is re-encoded, as is an empty
// list.
EkMediaConverter::Route EkMediaConverter::routeFor(const QStringList &codecs)
{
    if (allIn(codecs, kWebmCodecs))
        return CopyToWebm;
    if (allIn(codecs, kMp4Codecs))
        return CopyToMp4;
    return EncodeToWebm;
}

QString EkMediaConverter::suffixFor(Route route)
{
    return route == CopyToMp4 ? QStringLiteral(".mp4") : QStringLiteral(".webm");
}

QStringList EkMediaConverter::ffmpegArguments(const QString &input, const QString &output, Route route)
{
    // "file:" keeps a name that starts with "-" or holds ":" from being read as an option or protocol.
    // Only the picture and the sound are taken: data and subtitle tracks of QuickTime files would
    // stop a plain copy.
    QStringList args = {QStringLiteral("-nostdin"), QStringLiteral("-v"),   QStringLiteral("error"),
                        QStringLiteral("-y"),       QStringLiteral("-i"),   QStringLiteral("file:") + input,
                        QStringLiteral("-map"),     QStringLiteral("0:v?"), QStringLiteral("-map"),
                        QStringLiteral("0:a?")};
    // Each route names its container with "-f", since the output name ends in ".part" and ffmpeg
    // could not tell the format from that. The "?" in the maps above makes a track optional, so a
    // clip without sound still converts.
    switch (route) {
    case CopyToMp4:
        // The index goes to the front, so that the page starts playing before the whole file is read.
        args << QStringLiteral("-c") << QStringLiteral("copy") << QStringLiteral("-movflags") << QStringLiteral("+faststart")
             << QStringLiteral("-f") << QStringLiteral("mp4");
        break;
    case CopyToWebm:
        args << QStringLiteral("-c") << QStringLiteral("copy") << QStringLiteral("-f") << QStringLiteral("webm");
        break;
    case EncodeToWebm:
        args << QStringLiteral("-c:v") << QStringLiteral("libvpx") << QStringLiteral("-b:v") << QStringLiteral("2M")
             << QStringLiteral("-deadline") << QStringLiteral("realtime") << QStringLiteral("-cpu-used")
             << QStringLiteral("8") << QStringLiteral("-c:a") << QStringLiteral("libvorbis") << QStringLiteral("-f")
             << QStringLiteral("webm");
        break;
    }
    args << QStringLiteral("file:") + output;
    return args;
}

void EkMediaConverter::convert(const QString &path)
{
    if (isPending(path))
        return;
    if (const QString output = cachedCopy(path); !output.isEmpty()) {
        // Emitted from the event loop, so the caller has returned from convert() before finished()
        // arrives, even for a copy that already exists.
        QTimer::singleShot(0, this, [this, path, output] { emit finished(path, output); });
        return;
    }
    m_queue.append(path);
    // With a process running the path just waits: finishCurrent() calls startNext() when that
    // process ends.
    if (!m_process)
        startNext();
}

void EkMediaConverter::startNext()
{
    if (m_queue.isEmpty())
        return;
    m_current = m_queue.takeFirst();
    // A cache folder that cannot be made or a file that is gone by now counts as a failed
    // conversion, reported with an empty output; the queue then moves on.
    if (!QDir().mkpath(m_cacheFolder) || !QFileInfo(m_current).isFile()) {
        const QString failed = m_current;
        m_current.clear();
        QTimer::singleShot(0, this, [this, failed] {
            emit finished(failed, QString());
            startNext();
        });
        return;
    }

    // The wait blocks this thread for up to 30 seconds. If ffprobe is missing, too slow or fails,
    // the codec list stays empty and routeFor() chooses re-encoding.
    QProcess probe;
    probe.start(QStringLiteral("ffprobe"),
                {QStringLiteral("-v"), QStringLiteral("error"), QStringLiteral("-show_entries"),
                 QStringLiteral("stream=codec_type,codec_name"), QStringLiteral("-of"), QStringLiteral("csv=p=0"),
                 QStringLiteral("file:") + m_current});
    QStringList codecs;
    if (probe.waitForFinished(30000) && probe.exitCode() == 0) {
        // One line per stream, "name,type"; only pictures and sound are converted.
        const QStringList lines = QString::fromUtf8(probe.readAllStandardOutput()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
        for (const QString &line : lines) {
            // For example, "h264,video" adds "h264", while a line whose type is "data" or
            // "subtitle" adds nothing and so cannot force a re-encode.
            const QStringList fields = line.trimmed().split(QLatin1Char(','));
            if (fields.contains(QLatin1String("video")) || fields.contains(QLatin1String("audio")))
                codecs.append(fields.first());
        }
    }
    const Route route = routeFor(codecs);

    m_currentOutput = cacheBase(m_current) + suffixFor(route);
    m_currentTemp = m_currentOutput + QStringLiteral(".part");
    m_process = new QProcess(this);
    m_process->setProcessChannelMode(QProcess::ForwardedErrorChannel);
    connect(m_process, &QProcess::finished, this, [this](int code, QProcess::ExitStatus status) {
        finishCurrent(status == QProcess::NormalExit && code == 0);
    });
    // A program that cannot be started sends no finished signal, so this is the one report of it.
    // A crash sends both signals and is left to the handler above.
    connect(m_process, &QProcess::errorOccurred, this, [this](QProcess::ProcessError error) {
        if (error == QProcess::FailedToStart)
            finishCurrent(false);
    });
    m_process->start(QStringLiteral("ffmpeg"), ffmpegArguments(m_current, m_currentTemp, route));
}

void EkMediaConverter::finishCurrent(bool ok)
{
    // With no process there is nothing to finish, so a repeated report for the same run is
    // ignored.
    if (!m_process)
        return;
    // Deleted later because this method runs inside a signal of that very process.
    m_process->deleteLater();
    m_process = nullptr;
    // Copied before m_current is cleared: slots of finished() still get the path, while
    // isPending() no longer counts it as current.
    const QString path = m_current;
    const QString output = m_currentOutput;
    m_current.clear();
    // Only a finished conversion takes the cache name, so a cut one is never played as complete.
    if (ok && QFileInfo(m_currentTemp).size() > 0) {
        // QFile::rename() does not overwrite, so a file already holding the name has to go first.
        QFile::remove(output);
        ok = QFile::rename(m_currentTemp, output);
    } else {
        ok = false;
    }
    // After a successful rename there is nothing left under this name; otherwise this clears away
    // the partial output.
    QFile::remove(m_currentTemp);
    emit finished(path, ok ? output : QString());
    startNext();
}

} // namespace Falmo
