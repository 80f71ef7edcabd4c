/*
 * Opens, plays, verifies and exports the files of a task. The opening methods choose by path and
 * suffix between the media player and the desktop, and whatever goes to the desktop passes
 * openLocal(), which asks before a runnable file. Programs are started through one helper that
 * needs the launcher and the init document. Exporting stands apart: it copies the stored torrent
 * to a target file.
 */
#include "tasks/ektaskfiles.h"

#include "core/base/ekinitdoc.h"
#include "core/base/ekutilities.h"
#include "core/engine/bt/ekbtfiles.h"
#include "widgets/ekdesktoputilities.h"
#include "widgets/ekinfodialog.h"

#include <QApplication>
#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QSaveFile>

namespace {

QString tr(const char *text)
{
    return QCoreApplication::translate("EkTaskFiles", text);
}

} // namespace

EkTaskFiles::EkTaskFiles(const EkUtilities::DorvuDocs::EkInitDoc *doc) : m_doc(doc)
{
    // The defaults do the real work; assigning another function afterwards replaces them.
    launcher = [](const Launch &launch) {
        QProcess::startDetached(launch.program, launch.arguments, launch.workingFolder);
    };
    opener = [](const QUrl &url) { QDesktopServices::openUrl(url); };
    // The dialog's result 0 is taken as consent, any other as refusal.
    confirmRunnable = [](const QString &path) {
        return showInfoDialog(QApplication::activeWindow(),
                              tr("%1\nThis is a program or a launcher: opening it runs it. Please scan it before "
                                 "opening. Open it now?")
                                  .arg(QDir::toNativeSeparators(path)),
                              2)
               == 0;
    };
}

void EkTaskFiles::start(int program, const QStringList &arguments)
{
    if (!launcher || !m_doc)
        return;
    launcher({EkUtilities::siblingProgramPath(m_doc, program), arguments, m_doc->applicationDir});
}

void EkTaskFiles::startPlayer(const QString &filePath)
{
    if (filePath.isEmpty())
        start(EkUtilities::MediaPlayerProgram, {});
    else
        start(EkUtilities::MediaPlayerProgram, {QStringLiteral("/file"), filePath, QStringLiteral("1")});
}

void EkTaskFiles::openLocal(const QString &path)
{
    if (path.isEmpty() || !opener)
        return;
    // The question is asked only for a runnable file, and without a confirmRunnable function such
    // a file stays closed.
    if (EkUtilities::isRunnableFile(path) && !(confirmRunnable && confirmRunnable(path)))
        return;
    // The path is made absolute because a file URL built from a relative one would not name the
    // file reliably.
    opener(QUrl::fromLocalFile(QFileInfo(path).absoluteFilePath()));
}

void EkTaskFiles::openFile(const QString &path)
{
    const QFileInfo info(path);
    // Only a real file is sent to its folder: /dl/README opens /dl, while a folder without a
    // suffix is opened itself below.
    if (info.isFile() && info.suffix().isEmpty())
        openLocal(info.absolutePath());
    else if (EkUtilities::isPlayerVideoSuffix(info.suffix()))
        startPlayer(path);
    else
        openLocal(path);
}

void EkTaskFiles::openTaskFile(const QString &path)
{
    // Unlike openFile(), a file without a suffix goes to openLocal() itself, not to its folder.
    if (EkUtilities::isPlayerVideoSuffix(QFileInfo(path).suffix()))
        startPlayer(path);
    else
        openLocal(path);
}

void EkTaskFiles::openItem(const QString &path, const QString &fallbackPath)
{
    if (QFileInfo::exists(path))
        openFile(path);
    else
        openLocal(fallbackPath);
}

void EkTaskFiles::openFolder(const QString &path, const QString &fallbackPath)
{
    const QFileInfo info(path);
    if (info.isDir())
        openLocal(path);
    else if (info.exists())
        openLocal(info.absolutePath());
    else
        openLocal(fallbackPath);
}

void EkTaskFiles::play(const QString &path)
{
    if (!path.isEmpty() && EkUtilities::isPlayerVideoSuffix(QFileInfo(path).suffix()))
        startPlayer(path);
    else
        startPlayer(QString());
}

void EkTaskFiles::verify(const QString &path)
{
    // A folder or a vanished file starts the verifier empty.
    if (!path.isEmpty() && QFileInfo(path).isFile())
        start(EkUtilities::FileVerifierProgram, {QStringLiteral("/file"), path});
    else
        start(EkUtilities::FileVerifierProgram, {});
}

bool EkTaskFiles::exportTorrent(const QString &taskId, const QString &target, QString *error)
{
    const QString source = torrentCopyPath(m_doc ? m_doc->dataDir : QString(), taskId);
    QFile in(source);
    // isFile() keeps out a folder of that name.
    if (!QFileInfo(source).isFile() || !in.open(QIODevice::ReadOnly)) {
        if (error)
            *error = tr("This task is corrupted. Torrent cannot be exported.");
        return false;
    }
    // The save dialog asked before an existing file: it is replaced whole, or left as it was.
    QSaveFile out(target);
    bool ok = out.open(QIODevice::WriteOnly);
    if (ok) {
        const QByteArray bytes = in.readAll();
        // readAll() returns what it got even after a read error, so the size alone would let a
        // cut-off copy pass.
        ok = out.write(bytes) == bytes.size() && in.error() == QFileDevice::NoError;
    }
    if (ok)
        ok = out.commit();
    else
        out.cancelWriting();
    if (!ok && error)
        *error = tr("The torrent could not be saved to %1: %2")
                     .arg(QDir::toNativeSeparators(target), out.errorString());
    return ok;
}
