#include "tools/player/ekmediaconverter.h"

#include <QCryptographicHash>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTimer>

namespace {

const QStringList kConvertedSuffixes = {QStringLiteral("flv"), QStringLiteral("f4v"), QStringLiteral("mov"),
                                        QStringLiteral("qt"),  QStringLiteral("3gp"), QStringLiteral("3g2")};
// Codecs the engine plays inside WebM.
const QStringList kWebCodecs = {QStringLiteral("vp8"), QStringLiteral("vp9"), QStringLiteral("av1"),
                                QStringLiteral("opus"), QStringLiteral("vorbis")};

} // namespace

EkMediaConverter::EkMediaConverter(const QString &cacheFolder, QObject *parent)
    : QObject(parent)
    , m_cacheFolder(cacheFolder)
{
}

EkMediaConverter::~EkMediaConverter()
{
    if (m_process) {
        m_process->disconnect(this);
        m_process->kill();
        m_process->waitForFinished(3000);
        QFile::remove(m_currentTemp);
    }
}

bool EkMediaConverter::needsConversion(const QString &path)
{
    return kConvertedSuffixes.contains(QFileInfo(path).suffix(), Qt::CaseInsensitive);
}

QString EkMediaConverter::cachedPath(const QString &path) const
{
    // A file that grows (a download in progress) or is replaced gets a new copy.
    const QFileInfo info(path);
    QCryptographicHash hash(QCryptographicHash::Sha1);
    hash.addData(info.absoluteFilePath().toUtf8());
    hash.addData(QByteArray::number(info.size()));
    hash.addData(QByteArray::number(info.lastModified().toMSecsSinceEpoch()));
    return m_cacheFolder + QLatin1Char('/') + QString::fromLatin1(hash.result().toHex()) + QStringLiteral(".webm");
}

QString EkMediaConverter::playablePath(const QString &path) const
{
    if (!needsConversion(path))
        return path;
    const QString cached = cachedPath(path);
    return QFileInfo::exists(cached) ? cached : path;
}

bool EkMediaConverter::isPending(const QString &path) const
{
    return m_current == path || m_queue.contains(path);
}

bool EkMediaConverter::canRemux(const QStringList &codecs)
{
    if (codecs.isEmpty())
        return false;
    for (const QString &codec : codecs) {
        if (!kWebCodecs.contains(codec.trimmed()))
            return false;
    }
    return true;
}

QStringList EkMediaConverter::ffmpegArguments(const QString &input, const QString &output, bool remux)
{
    // "file:" keeps a name that starts with "-" or holds ":" from being read as an option or protocol.
    QStringList args = {QStringLiteral("-nostdin"), QStringLiteral("-v"), QStringLiteral("error"),
                        QStringLiteral("-y"), QStringLiteral("-i"), QStringLiteral("file:") + input};
    if (remux) {
        args << QStringLiteral("-c") << QStringLiteral("copy");
    } else {
        args << QStringLiteral("-c:v") << QStringLiteral("libvpx") << QStringLiteral("-b:v") << QStringLiteral("2M")
             << QStringLiteral("-deadline") << QStringLiteral("realtime") << QStringLiteral("-cpu-used")
             << QStringLiteral("8") << QStringLiteral("-c:a") << QStringLiteral("libvorbis");
    }
    args << QStringLiteral("-f") << QStringLiteral("webm") << QStringLiteral("file:") + output;
    return args;
}

void EkMediaConverter::convert(const QString &path)
{
    if (isPending(path))
        return;
    if (QFileInfo::exists(cachedPath(path))) {
        const QString output = cachedPath(path);
        QTimer::singleShot(0, this, [this, path, output] { emit finished(path, output); });
        return;
    }
    m_queue.append(path);
    if (!m_process)
        startNext();
}

void EkMediaConverter::startNext()
{
    if (m_queue.isEmpty())
        return;
    m_current = m_queue.takeFirst();
    if (!QDir().mkpath(m_cacheFolder) || !QFileInfo(m_current).isFile()) {
        const QString failed = m_current;
        m_current.clear();
        QTimer::singleShot(0, this, [this, failed] {
            emit finished(failed, QString());
            startNext();
        });
        return;
    }

    QProcess probe;
    probe.start(QStringLiteral("ffprobe"),
                {QStringLiteral("-v"), QStringLiteral("error"), QStringLiteral("-show_entries"),
                 QStringLiteral("stream=codec_name"), QStringLiteral("-of"), QStringLiteral("csv=p=0"),
                 QStringLiteral("file:") + m_current});
    QStringList codecs;
    if (probe.waitForFinished(30000) && probe.exitCode() == 0)
        codecs = QString::fromUtf8(probe.readAllStandardOutput()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    m_currentRemux = canRemux(codecs);

    m_currentTemp = cachedPath(m_current) + QStringLiteral(".part");
    m_process = new QProcess(this);
    m_process->setProcessChannelMode(QProcess::ForwardedErrorChannel);
    connect(m_process, &QProcess::finished, this, [this](int code, QProcess::ExitStatus status) {
        finishCurrent(status == QProcess::NormalExit && code == 0);
    });
    connect(m_process, &QProcess::errorOccurred, this, [this](QProcess::ProcessError error) {
        if (error == QProcess::FailedToStart)
            finishCurrent(false);
    });
    m_process->start(QStringLiteral("ffmpeg"), ffmpegArguments(m_current, m_currentTemp, m_currentRemux));
}

void EkMediaConverter::finishCurrent(bool ok)
{
    if (!m_process)
        return;
    m_process->deleteLater();
    m_process = nullptr;
    const QString path = m_current;
    const QString output = cachedPath(path);
    m_current.clear();
    // Only a finished conversion takes the cache name, so a cut one is never played as complete.
    if (ok && QFileInfo(m_currentTemp).size() > 0) {
        QFile::remove(output);
        ok = QFile::rename(m_currentTemp, output);
    } else {
        ok = false;
    }
    QFile::remove(m_currentTemp);
    emit finished(path, ok ? output : QString());
    startNext();
}
