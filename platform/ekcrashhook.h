#pragma once

#include <QString>

#include <csignal>

// Process-wide hook for faults nothing handles: it names the fault, starts the crash reporter
// detached with "/crash-dorvu" and that name, and lets the process end. Everything the handler
// needs is prepared at install time; the handler itself only makes async-signal-safe calls.
class EkCrashHook
{
public:
    // reporterPath: the crash reporter program; its folder becomes the reporter's working folder.
    static void install(const QString &reporterPath, const char *switchName = "/crash-dorvu");
    static bool isInstalled();
    // The calling thread's own alternate signal stack, so that a fault there (a stack overflow
    // above all) still reaches the handler. install() does it for its thread; every thread the
    // program starts calls it first. The stack is given back when the thread ends.
    static void prepareThread();
    // The folder of the running program, readable before the application object exists.
    static QString programFolder();

    // The exception name for a fault code of the historic table; unknown codes give "EXCEPTION_UNKNOWN".
    static const char *exceptionName(unsigned int code);
    // The name a POSIX signal (with its si_code) stands for.
    static const char *exceptionNameForSignal(int signo, int siCode);

    // Starts the reporter with the name; safe to call from a signal handler.
    static void startCrashReporter(const char *exceptionName);

private:
    static void unhandledExceptionFilter(int signo, siginfo_t *info, void *context);
    static void terminateHandler();
};
