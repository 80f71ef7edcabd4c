// Plays the updater's answer for the update-check tests: attaches to the notice segment of its own
// folder, as the updater does, and writes the number given on its command line.
#include <cstring>

#include <QCoreApplication>
#include <QSharedMemory>

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    if (argc < 2)
        return 2;
    bool ok = false;
    const qint32 value = QByteArray(argv[1]).toInt(&ok);
    if (!ok)
        return 2;
    QSharedMemory segment(QCoreApplication::applicationDirPath() + QStringLiteral("updaterNotifyMemory"));
    if (!segment.attach(QSharedMemory::ReadWrite))
        return 1;
    if (!segment.lock())
        return 1;
    std::memcpy(segment.data(), &value, sizeof value);
    segment.unlock();
    segment.detach();
    return 0;
}
