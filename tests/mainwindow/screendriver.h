#pragma once

#include "tests/support/testsandbox.h"
#include "tests/support/testutil.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QProcess>
#include <QRect>
#include <QRegularExpression>
#include <QStringList>

// The keyboard and the mouse of a user, through the X server of the test's (virtual) screen, and
// the processes the programs start. Under Xvfb windows have no frame: a window's geometry is its
// client area, and positions inside it are the widgets' own.

inline QString xdotool(const QStringList &args)
{
    QProcess tool;
    tool.start(QStringLiteral("xdotool"), args);
    if (!tool.waitForFinished(20000))
        return QString();
    return QString::fromUtf8(tool.readAllStandardOutput()).trimmed();
}

// The first visible window found by xdotool's search terms ("--name", "^Title$", or "--classname",
// "lomby"), empty when none shows within the time.
inline QString visibleWindowFound(const QStringList &terms, int timeoutMs = 60000)
{
    QString id;
    TestUtil::waitFor([&] {
        id = xdotool(QStringList{QStringLiteral("search"), QStringLiteral("--onlyvisible")} + terms).section(QLatin1Char('\n'), 0, 0);
        return !id.isEmpty();
    }, timeoutMs);
    return id;
}

inline QString titleTerm(const QString &title)
{
    return QLatin1Char('^') + QRegularExpression::escape(title) + QLatin1Char('$');
}

inline QString visibleWindow(const QString &title, int timeoutMs = 60000)
{
    return visibleWindowFound({QStringLiteral("--name"), titleTerm(title)}, timeoutMs);
}

inline bool windowGone(const QString &title, int timeoutMs)
{
    return TestUtil::waitFor([&] {
        return xdotool({QStringLiteral("search"), QStringLiteral("--onlyvisible"), QStringLiteral("--name"), titleTerm(title)}).isEmpty();
    }, timeoutMs);
}

inline QRect geometry(const QString &window)
{
    const QString text = xdotool({QStringLiteral("getwindowgeometry"), window});
    const QRegularExpressionMatch position = QRegularExpression(QStringLiteral("Position: (\\d+),(\\d+)")).match(text);
    const QRegularExpressionMatch size = QRegularExpression(QStringLiteral("Geometry: (\\d+)x(\\d+)")).match(text);
    return QRect(position.captured(1).toInt(), position.captured(2).toInt(), size.captured(1).toInt(), size.captured(2).toInt());
}

inline void clickAt(const QString &window, int x, int y, int button = 1)
{
    xdotool({QStringLiteral("mousemove"), QStringLiteral("--window"), window, QString::number(x), QString::number(y),
             QStringLiteral("click"), QString::number(button)});
}

// The path typed into the file dialog of this title, then Return until the dialog is gone.
inline bool chooseInFileDialog(const QString &title, const QString &path)
{
    const QString chooser = visibleWindow(title);
    if (chooser.isEmpty())
        return false;
    xdotool({QStringLiteral("windowfocus"), QStringLiteral("--sync"), chooser});
    xdotool({QStringLiteral("type"), QStringLiteral("--delay"), QStringLiteral("5"), path});
    // A Return that lands while the path's completion pops up only takes the completion.
    return TestUtil::waitFor([&] {
        xdotool({QStringLiteral("key"), QStringLiteral("Return")});
        return windowGone(title, 3000);
    }, 60000);
}

// The running processes of this test (they carry its sandbox's runtime folder: other tests run the
// same programs at the same time) whose program file is called `name`, with their arguments.
inline QHash<qint64, QStringList> ourProcesses(const QString &name)
{
    const QByteArray mark = "XDG_RUNTIME_DIR=" + TestSandbox::instance()->runtimeDir().toLocal8Bit();
    QHash<qint64, QStringList> found;
    const QStringList entries = QDir(QStringLiteral("/proc")).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    for (const QString &entry : entries) {
        bool isPid = false;
        const qint64 pid = entry.toLongLong(&isPid);
        if (!isPid)
            continue;
        const QString base = QStringLiteral("/proc/") + entry;
        QFile cmdline(base + QStringLiteral("/cmdline"));
        if (!cmdline.open(QIODevice::ReadOnly))
            continue;
        QStringList parts = QString::fromLocal8Bit(cmdline.readAll()).split(QLatin1Char('\0'));
        if (!parts.isEmpty() && parts.last().isEmpty())
            parts.removeLast();
        if (parts.isEmpty() || QFileInfo(parts.takeFirst()).fileName() != name)
            continue;
        QFile environ(base + QStringLiteral("/environ"));
        if (!environ.open(QIODevice::ReadOnly) || !environ.readAll().split('\0').contains(mark))
            continue;
        found.insert(pid, parts);
    }
    return found;
}

// The id of a process of this test running the program `name` with exactly `arguments`, 0 when none.
inline qint64 processRunning(const QString &name, const QStringList &arguments)
{
    const QHash<qint64, QStringList> running = ourProcesses(name);
    for (auto it = running.begin(); it != running.end(); ++it)
        if (it.value() == arguments)
            return it.key();
    return 0;
}
