/*
 * Plays a media file that may still be incomplete. Both entry points end in preview(), which first
 * empties the previews folder, then picks either the file itself or a fresh copy of its head, and
 * gives the choice to play(), which starts the media player or calls the opener. A torrent file's
 * path has to pass btFilePath() before it gets that far. The returned path tells what was handed
 * on, not that something is really playing.
 */
#include "core/supervisor/ekmediapreview.h"

#include "core/base/ektextutilities.h"
#include "core/base/ekutilities.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>

EkMediaPreview::EkMediaPreview(const EkUtilities::DorvuDocs::EkInitDoc *doc, qint64 headBytes)
    : m_doc(doc)
    , m_headBytes(headBytes)
{
}

void EkMediaPreview::setOpener(Opener opener)
{
    m_opener = std::move(opener);
}

QString EkMediaPreview::previewFolder() const
{
    return m_doc->dataDir + QStringLiteral("/previews");
}

QString EkMediaPreview::previewHttpFtpTask(const QString &key, int progress, qint64 completedSize)
{
    return preview(key, progress, completedSize);
}

QString EkMediaPreview::previewBtFile(const QString &key, const QString &fileEntryPath, qint64 fileSize, int progress)
{
    const QString file = btFilePath(key, fileEntryPath);
    if (file.isEmpty()) {
        qWarning("Preview refused: torrent file path \"%s\" leaves the task's folder.", qPrintable(fileEntryPath));
        return QString();
    }
    // Multiplied before it is divided: 1,000,000 bytes at 45 percent give 450,000, while progress
    // / 100 in integers would be 0 for every value below 100.
    return preview(file, progress, fileSize * progress / 100);
}

QString EkMediaPreview::btFilePath(const QString &key, const QString &fileEntryPath)
{
    const QDir parent(QFileInfo(QDir::fromNativeSeparators(key)).absolutePath());
    // cleanPath() resolves the ".." parts first, so the test below compares the place the path
    // really leads to.
    const QString file = QDir::cleanPath(EkUtilities::pathBelow(parent.absolutePath(), QDir::fromNativeSeparators(fileEntryPath)));
    if (QDir::fromNativeSeparators(fileEntryPath).startsWith(QLatin1Char('/')) || !EkUtilities::isPathInside(parent.absolutePath(), file))
        return QString();
    return file;
}

QString EkMediaPreview::preview(const QString &file, int progress, qint64 downloaded)
{
    clearPreviewFolder();
    const QString suffix = QFileInfo(file).suffix();
    // With a head of 1 MiB, a file at 50 percent with 15 MiB written is copied, at most 8 MiB of
    // it; with 20 MiB written, or at 71 percent, the file itself plays. At exactly 70 percent the
    // size decides.
    if (progress > kOwnFileProgress || downloaded >= kOwnFileHeads * m_headBytes)
        return play(file, suffix);
    const QString copy = copyHead(file);
    return play(copy.isEmpty() ? file : copy, suffix);
}

void EkMediaPreview::clearPreviewFolder() const
{
    const QDir folder(previewFolder());
    if (!folder.exists())
        QDir().mkpath(folder.absolutePath());
    // Only the last preview's copy is kept. Files only: a link goes as a link, a folder someone put
    // there stays.
    const QFileInfoList entries = folder.entryInfoList(QDir::Files | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    for (const QFileInfo &entry : entries)
        QFile::remove(entry.absoluteFilePath());
}

QString EkMediaPreview::copyHead(const QString &file) const
{
    const QString name = QString::number(QDateTime::currentSecsSinceEpoch()) + QLatin1Char('.') + QFileInfo(file).suffix();
    const QString copyPath = QDir(previewFolder()).absoluteFilePath(name);
    QFile copy(copyPath);
    if (!copy.open(QIODevice::WriteOnly))
        return QString();
    QFile source(file);
    // The copy was created first, so each failure from here on has to take it away again.
    if (!source.open(QIODevice::ReadOnly)) {
        copy.close();
        copy.remove();
        return QString();
    }
    QByteArray buffer(m_headBytes, Qt::Uninitialized);
    for (int i = 0; i < kCopyHeads; ++i) {
        const qint64 got = source.read(buffer.data(), buffer.size());
        if (got <= 0)
            break;
        // A short copy (a full disk) would play as a broken file: the partly written file itself
        // plays better.
        if (copy.write(buffer.constData(), got) != got) {
            copy.close();
            copy.remove();
            return QString();
        }
    }
    // QFile buffers its writes: a full disk may show only here, after each write() has reported
    // success.
    if (!copy.flush()) {
        copy.close();
        copy.remove();
        return QString();
    }
    copy.close();
    return copyPath;
}

QString EkMediaPreview::play(const QString &path, const QString &suffix) const
{
    if (EkUtilities::isPlayerVideoSuffix(suffix)) {
        // A player that cannot be started is not reported: the user sees nothing open.
        QProcess::startDetached(EkUtilities::siblingProgramPath(m_doc, EkUtilities::MediaPlayerProgram),
                                {QStringLiteral("/file"), path, QStringLiteral("1"), QString()}, m_doc->applicationDir);
        return path;
    }
    if (!m_opener)
        return QString();
    m_opener(path);
    return path;
}
