/*
 * Prepares the environment, settings store and command line for benchmarks that start the real
 * program through QProcess, and offers a bare spawn for those that measure a child themselves. The
 * environment is set for this process, and children inherit it.
 */
#include "bench/benchprogram.h"

#include "tests/support/testutil.h"

#include <fcntl.h>
#include <spawn.h>
#include <unistd.h>

#include <QProcess>
#include <QProcessEnvironment>
#include <QSettings>
#include <QString>
#include <QStringList>
#include <QtGlobal>

void BenchProgram::prepareEnvironment()
{
    if (qEnvironmentVariableIsEmpty("DISPLAY"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    if (geteuid() == 0)
        qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
}

void BenchProgram::quietStore(QSettings &store)
{
    store.clear();
    TestUtil::keepStoreOnMachine(store);
}

QStringList BenchProgram::programCommand(QProcess &process, const QString &program)
{
    // setProcessEnvironment replaces the whole environment, so the copy keeps PATH, the display
    // and the XDG folders.
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("DORVU_TEST_WINDOW_ACTION"), QStringLiteral("stdin"));
    process.setProcessEnvironment(env);
    const QString log = qEnvironmentVariable("DORVU_BENCH_LOG");
    process.setStandardErrorFile(log.isEmpty() ? QProcess::nullDevice() : log, QIODevice::Append);
    process.setStandardOutputFile(QProcess::nullDevice());
    // An unset wrapper gives an empty list, leaving the program as the first word; "perf record -g
    // --" puts four words before it.
    QStringList command = QProcess::splitCommand(qEnvironmentVariable("DORVU_BENCH_WRAP"));
    command << program;
    return command;
}

pid_t BenchProgram::spawnSilenced(const std::vector<std::string> &args)
{
    std::vector<char *> argv;
    for (const std::string &a : args)
        argv.push_back(const_cast<char *>(a.c_str()));
    // The array must end in a null pointer. Its entries point into args, which outlives the call.
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // These take effect in the child, so the caller's own output stays as it is.
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    pid_t pid = 0;
    const int spawned = posix_spawnp(&pid, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    // The spawn call returns an error number, 0 for success. The caller has to wait for the
    // returned pid.
    return spawned == 0 ? pid : -1;
}
