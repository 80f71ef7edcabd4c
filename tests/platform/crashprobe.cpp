// Faults on request, for the crash hook's tests: the hook must name each and start the reporter.
#include "platform/ekcrashhook.h"

#include <QCoreApplication>
#include <QThread>

#include <cstring>
#include <stdexcept>

namespace {
volatile int g_zero = 0;
volatile int *g_null = nullptr;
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
    };
    if (argc > 2 && !std::strcmp(argv[2], "thread")) {
        QThread *thread = QThread::create(fault);
        thread->start();
        thread->wait();
    } else {
        fault();
    }
    return 0;
}
