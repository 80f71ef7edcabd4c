#pragma once

#include <functional>

#include <QString>
#include <QStringList>
#include <QUrl>

namespace EkUtilities::DorvuDocs {
struct EkInitDoc;
}

// One task's files: opening the file or its folder, playing it in the media player, verifying it
// with the file verifier and exporting a torrent copy. Programs get argument lists; files reach
// the desktop as file URLs, so "#" and "?" stay part of the name. Window thread only.
class EkTaskFiles
{
public:
    struct Launch
    {
        QString program;
        QStringList arguments;
        QString workingFolder;
    };

    explicit EkTaskFiles(const EkUtilities::DorvuDocs::EkInitDoc *doc);

    // Stand-ins for tests: starting a program detached, opening a URL with the desktop, and the
    // question before a file the desktop would run (true: open it).
    std::function<void(const Launch &launch)> launcher;
    std::function<void(const QUrl &url)> opener;
    std::function<bool(const QString &path)> confirmRunnable;

    // Open File: a file without suffix opens its folder, a player suffix starts the media player,
    // anything else goes to the desktop.
    void openFile(const QString &path);
    // Double click: as Open File while the path exists, else the fallback path.
    void openItem(const QString &path, const QString &fallbackPath);
    // Open Containing Folder: a folder itself, a file's folder, else the fallback path.
    void openFolder(const QString &path, const QString &fallbackPath);
    // Play: the media player for a path with a player suffix, else without arguments.
    void play(const QString &path);
    // Verify: the file verifier for an existing file, else without arguments.
    void verify(const QString &path);
    // Writes the task's torrent copy to the target, replacing a file there; false with a message.
    bool exportTorrent(const QString &taskId, const QString &target, QString *error);

    // A file of a task (a torrent's file, a library entry's): a player suffix starts the media
    // player, anything else goes through openLocal.
    void openTaskFile(const QString &path);

    void startPlayer(const QString &filePath);
    // The one gate by which a downloaded file or its folder reaches the desktop, whichever road
    // asks (task table, BitTorrent pane, completion notice, My Library, preview): a file the
    // desktop would run is opened only when the user agrees.
    void openLocal(const QString &path);

private:
    void start(int program, const QStringList &arguments);

    const EkUtilities::DorvuDocs::EkInitDoc *m_doc;
};
