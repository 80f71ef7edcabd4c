// Faults on request, for the crash hook's tests: the hook must name each and start the reporter.
#include "platform/ekcrashhook.h"

#include <QCoreApplication>
#include <QThread>

#include <cstring>
#include <stdexcept>

namespace {
volatile int g_zero = 0;
volatile int *g_null = nullptr;

// Deep enough to run out of any thread's stack; the frame's bytes are used so that it stays.
__attribute__((noinline)) int recurse(int depth)
{
    volatile char frame[4096];
    frame[0] = char(depth);
    if (depth == g_zero - 1)
        return 0;
    return recurse(depth + 1) + frame[0];
}
}

int main(int argc, char *argv[])
{
    EkCrashHook::install(EkCrashHook::programFolder() + QStringLiteral("/lomby"));
    QCoreApplication app(argc, argv);
    const char *mode = argc > 1 ? argv[1] : "";
    auto fault = [mode] {
        if (!std::strcmp(mode, "segv"))
            *g_null = 1;
        else if (!std::strcmp(mode, "fpe"))
            g_zero = 10 / g_zero;
        else if (!std::strcmp(mode, "throw"))
            throw std::runtime_error("nobody catches this");
        else if (!std::strcmp(mode, "abort"))
            std::abort();
        else if (!std::strcmp(mode, "overflow"))
            g_zero = recurse(0);
    };
    if (argc > 2 && !std::strcmp(argv[2], "thread")) {
        // As every thread the program starts does.
        QThread *thread = QThread::create([fault] {
            EkCrashHook::prepareThread();
            fault();
        });
        thread->start();
        thread->wait();
    } else {
        fault();
    }
    return 0;
}
