#include "platform/ekcrashhook.h"

#include <QDir>
#include <QFileInfo>

#include <atomic>
#include <cstdlib>
#include <cstring>
#include <exception>
#include <pthread.h>
#include <sys/mman.h>
#include <sys/syscall.h>
#include <unistd.h>

extern char **environ;

namespace {

struct CodeName
{
    unsigned int code;
    const char *name;
};

constexpr CodeName kNames[] = {
    {0x80000002u, "EXCEPTION_DATATYPE_MISALIGNMENT"},
    {0x80000003u, "EXCEPTION_BREAKPOINT"},
    {0x80000004u, "EXCEPTION_SINGLE_STEP"},
    {0xC0000005u, "EXCEPTION_ACCESS_VIOLATION"},
    {0xC0000006u, "EXCEPTION_IN_PAGE_ERROR"},
    {0xC000001Du, "EXCEPTION_ILLEGAL_INSTRUCTION"},
    {0xC0000025u, "EXCEPTION_NONCONTINUABLE_EXCEPTION"},
    {0xC0000026u, "EXCEPTION_INVALID_DISPOSITION"},
    {0xC000008Cu, "EXCEPTION_ARRAY_BOUNDS_EXCEEDED"},
    {0xC000008Du, "EXCEPTION_FLT_DENORMAL_OPERAND"},
    {0xC000008Eu, "EXCEPTION_FLT_DIVIDE_BY_ZERO"},
    {0xC000008Fu, "EXCEPTION_FLT_INEXACT_RESULT"},
    {0xC0000090u, "EXCEPTION_FLT_INVALID_OPERATION"},
    {0xC0000091u, "EXCEPTION_FLT_OVERFLOW"},
    {0xC0000092u, "EXCEPTION_FLT_STACK_CHECK"},
    {0xC0000093u, "EXCEPTION_FLT_UNDERFLOW"},
    {0xC0000094u, "EXCEPTION_INT_DIVIDE_BY_ZERO"},
    {0xC0000095u, "EXCEPTION_INT_OVERFLOW"},
    {0xC0000096u, "EXCEPTION_PRIV_INSTRUCTION"},
    {0xC00000FDu, "EXCEPTION_STACK_OVERFLOW"},
};

constexpr char kUnknown[] = "EXCEPTION_UNKNOWN";
constexpr int kSignals[] = {SIGSEGV, SIGBUS, SIGILL, SIGFPE, SIGABRT};

// Built at install time: the handler must not allocate.
char *g_reporterPath = nullptr;
char *g_workingDir = nullptr;
char *g_switch = nullptr;
std::atomic<bool> g_installed{false};
std::atomic_flag g_reported = ATOMIC_FLAG_INIT;
alignas(16) char g_altStack[64 * 1024];
constexpr size_t kThreadAltStackBytes = 64 * 1024;

// Owns a thread's alternate stack; the stack is switched off before it is freed. Mapped rather
// than allocated: its pages cost memory only once a signal is handled on them, which matters with
// a thread per task and a thousand tasks.
struct ThreadAltStack
{
    void *memory = nullptr;
    ~ThreadAltStack()
    {
        if (!memory)
            return;
        stack_t off;
        std::memset(&off, 0, sizeof off);
        off.ss_flags = SS_DISABLE;
        sigaltstack(&off, nullptr);
        munmap(memory, kThreadAltStackBytes);
    }
};
thread_local ThreadAltStack t_altStack;

char *duplicate(const QByteArray &text)
{
    char *copy = static_cast<char *>(std::malloc(size_t(text.size()) + 1));
    std::memcpy(copy, text.constData(), size_t(text.size()) + 1);
    return copy;
}

} // namespace

const char *EkCrashHook::exceptionName(unsigned int code)
{
    for (const CodeName &entry : kNames) {
        if (entry.code == code)
            return entry.name;
    }
    return kUnknown;
}

const char *EkCrashHook::exceptionNameForSignal(int signo, int siCode)
{
    switch (signo) {
    case SIGSEGV:
        return exceptionName(0xC0000005u);
    case SIGBUS:
        // A mapped page that could not be read in is what a bus error means here.
        return siCode == BUS_ADRALN ? exceptionName(0x80000002u) : exceptionName(0xC0000006u);
    case SIGILL:
        return (siCode == ILL_PRVOPC || siCode == ILL_PRVREG) ? exceptionName(0xC0000096u)
                                                              : exceptionName(0xC000001Du);
    case SIGFPE:
        switch (siCode) {
        case FPE_INTDIV: return exceptionName(0xC0000094u);
        case FPE_INTOVF: return exceptionName(0xC0000095u);
        case FPE_FLTDIV: return exceptionName(0xC000008Eu);
        case FPE_FLTOVF: return exceptionName(0xC0000091u);
        case FPE_FLTUND: return exceptionName(0xC0000093u);
        case FPE_FLTRES: return exceptionName(0xC000008Fu);
        case FPE_FLTINV: return exceptionName(0xC0000090u);
        case FPE_FLTSUB: return exceptionName(0xC000008Cu);
        default: return exceptionName(0xC0000090u);
        }
    case SIGTRAP:
        return exceptionName(0x80000003u);
    default:
        return kUnknown;
    }
}

void EkCrashHook::startCrashReporter(const char *name)
{
    if (!g_reporterPath || g_reported.test_and_set())
        return;
    // A raw fork: the C library's fork runs at-fork handlers that may take locks the crashed
    // thread still holds.
    const long pid = syscall(SYS_fork);
    if (pid == 0) {
        setsid();
        if (g_workingDir && chdir(g_workingDir) != 0) {
            // The reporter still starts; only its working folder is off.
        }
        char *const argv[] = {g_reporterPath, g_switch, const_cast<char *>(name), nullptr};
        execve(g_reporterPath, argv, environ);
        _exit(127);
    }
}

void EkCrashHook::unhandledExceptionFilter(int signo, siginfo_t *info, void *)
{
    startCrashReporter(exceptionNameForSignal(signo, info ? info->si_code : 0));
    // End the way the fault would have ended us, so a parent still sees the signal.
    struct sigaction action;
    std::memset(&action, 0, sizeof action);
    action.sa_handler = SIG_DFL;
    sigemptyset(&action.sa_mask);
    sigaction(signo, &action, nullptr);
    sigset_t pending;
    sigemptyset(&pending);
    sigaddset(&pending, signo);
    pthread_sigmask(SIG_UNBLOCK, &pending, nullptr);
    raise(signo);
    _exit(128 + signo);
}

void EkCrashHook::terminateHandler()
{
    // An exception nothing caught has no fault code of its own.
    startCrashReporter(kUnknown);
    signal(SIGABRT, SIG_DFL);
    std::abort();
}

void EkCrashHook::install(const QString &reporterPath, const char *switchName)
{
    if (g_installed.exchange(true))
        return;
    const QFileInfo info(reporterPath);
    g_reporterPath = duplicate(QFile::encodeName(info.absoluteFilePath()));
    g_workingDir = duplicate(QFile::encodeName(info.absolutePath()));
    g_switch = duplicate(QByteArray(switchName));

    stack_t stack;
    std::memset(&stack, 0, sizeof stack);
    stack.ss_sp = g_altStack;
    stack.ss_size = sizeof g_altStack;
    sigaltstack(&stack, nullptr);

    struct sigaction action;
    std::memset(&action, 0, sizeof action);
    action.sa_sigaction = &EkCrashHook::unhandledExceptionFilter;
    action.sa_flags = SA_SIGINFO | SA_ONSTACK;
    sigemptyset(&action.sa_mask);
    for (int signo : kSignals)
        sigaction(signo, &action, nullptr);
    std::set_terminate(&EkCrashHook::terminateHandler);
}

void EkCrashHook::prepareThread()
{
    if (t_altStack.memory)
        return;
    stack_t current;
    if (sigaltstack(nullptr, &current) == 0 && !(current.ss_flags & SS_DISABLE))
        return; // the main thread's, or one set by someone else
    void *memory = mmap(nullptr, kThreadAltStackBytes, PROT_READ | PROT_WRITE,
                        MAP_PRIVATE | MAP_ANONYMOUS | MAP_NORESERVE | MAP_STACK, -1, 0);
    if (memory == MAP_FAILED)
        return;
    stack_t stack;
    std::memset(&stack, 0, sizeof stack);
    stack.ss_sp = memory;
    stack.ss_size = kThreadAltStackBytes;
    if (sigaltstack(&stack, nullptr) != 0) {
        munmap(memory, kThreadAltStackBytes);
        return;
    }
    t_altStack.memory = memory;
}

QString EkCrashHook::programFolder()
{
    return QFileInfo(QFileInfo(QStringLiteral("/proc/self/exe")).canonicalFilePath()).absolutePath();
}

bool EkCrashHook::isInstalled()
{
    return g_installed.load();
}
