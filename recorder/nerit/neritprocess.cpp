/*
 * Spawns a child program, follows its progress reports and brings it to an end, with gentle means
 * first. start() sets up the descriptors and stores the new state only once the spawn has
 * succeeded. A reader thread turns report lines into the position, frame count and flags under
 * m_progressMutex, and the waitFor methods sleep on its condition variable. Exit status is
 * collected in reap() alone; its m_reaped flag keeps a later kill() from hitting a reused process
 * id. The process id, status and descriptors have no lock, so callers must take turns.
 */
#include "recorder/nerit/neritprocess.h"

#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <thread>

#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

extern char **environ;

namespace nerit {

Process::~Process()
{
    if (m_pid > 0 && !m_reaped) {
        ::kill(m_pid, SIGKILL);
        reap(true);
    }
    closeFds();
    // This must follow the kill: the reader returns only at the end of its pipe, which comes when
    // the child's end is closed.
    if (m_progressReader.joinable())
        m_progressReader.join();
}

void Process::readProgress(int fd)
{
    std::string pending;
    char chunk[1024];
    for (;;) {
        const ssize_t n = ::read(fd, chunk, sizeof chunk);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            break;
        // A read can stop in the middle of a line; the rest stays in pending until its newline
        // arrives.
        pending.append(chunk, static_cast<std::size_t>(n));
        std::size_t eol;
        while ((eol = pending.find('\n')) != std::string::npos) {
            const std::string line = pending.substr(0, eol);
            pending.erase(0, eol + 1);
            constexpr std::string_view timeKey = "out_time_us=";
            constexpr std::string_view frameKey = "frame=";
            if (line.compare(0, timeKey.size(), timeKey) == 0) {
                // atoll gives 0 for text that is not a number, such as N/A, and a 0 changes
                // neither the position nor m_writing.
                const std::int64_t us = std::atoll(line.c_str() + timeKey.size());
                std::lock_guard lock(m_progressMutex);
                if (us > m_positionUs)
                    m_positionUs = us;
                if (us > 0)
                    m_writing = true;
                // Only time lines wake the waiters; a new frame count is noticed at the next time
                // line or when a wait times out.
                m_progressChanged.notify_all();
            } else if (line.compare(0, frameKey.size(), frameKey) == 0) {
                const std::int64_t frames = std::atoll(line.c_str() + frameKey.size());
                std::lock_guard lock(m_progressMutex);
                if (frames > m_frames)
                    m_frames = frames;
            }
        }
    }
    ::close(fd);
    std::lock_guard lock(m_progressMutex);
    // Without this last wake-up, a waiter would sleep out its whole timeout after the child has
    // gone.
    m_progressEnded = true;
    m_progressChanged.notify_all();
}

bool Process::waitForOutput(int timeoutMs)
{
    std::unique_lock lock(m_progressMutex);
    m_progressChanged.wait_for(lock, std::chrono::milliseconds(timeoutMs),
                               [this] { return m_writing || m_progressEnded; });
    return m_writing;
}

bool Process::waitForPosition(std::int64_t microseconds, std::int64_t frames, int stallMs)
{
    std::unique_lock lock(m_progressMutex);
    auto reached = [&] { return m_positionUs >= microseconds && m_frames >= frames; };
    while (!reached() && !m_progressEnded) {
        // Each turn compares against a fresh snapshot, so stallMs limits the time without any
        // change and not the total wait.
        const std::int64_t position = m_positionUs;
        const std::int64_t written = m_frames;
        // A capture that falls behind still works through what it holds; one whose report stands
        // still has nothing more to give.
        if (!m_progressChanged.wait_for(lock, std::chrono::milliseconds(stallMs), [&] {
                return reached() || m_progressEnded || m_positionUs != position || m_frames != written;
            }))
            break;
    }
    return reached();
}

std::string Process::ffmpeg()
{
    const char *own = std::getenv("NERIT_FFMPEG");
    return own && *own ? std::string(own) : std::string("ffmpeg");
}

bool Process::start(const std::vector<std::string> &args, bool captureStdout, bool progressFd3)
{
    // The reader thread is joined only in the destructor, so an object started with progressFd3
    // cannot be started again, even after its child has ended.
    if (args.empty() || (m_pid > 0 && !m_reaped) || m_progressReader.joinable())
        return false;
    closeFds();

    int input[2] = {-1, -1};
    int output[2] = {-1, -1};
    int progress[2] = {-1, -1};
    if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, input) != 0)
        return false;
    if ((captureStdout && ::pipe2(output, O_CLOEXEC) != 0) || (progressFd3 && ::pipe2(progress, O_CLOEXEC) != 0)) {
        // The progress pipe is the last to be opened, so on this path it holds no descriptors to
        // close.
        for (int fd : {input[0], input[1], output[0], output[1]}) {
            if (fd >= 0)
                ::close(fd);
        }
        return false;
    }

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, input[1], STDIN_FILENO);
    if (captureStdout)
        posix_spawn_file_actions_adddup2(&actions, output[1], STDOUT_FILENO);
    else
        posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    if (progressFd3)
        posix_spawn_file_actions_adddup2(&actions, progress[1], 3);

    // The children must not inherit a signal mask from whichever host thread starts them.
    posix_spawnattr_t attr;
    posix_spawnattr_init(&attr);
    sigset_t none;
    sigemptyset(&none);
    posix_spawnattr_setsigmask(&attr, &none);
    sigset_t defaults;
    sigemptyset(&defaults);
    // Ignored signals stay ignored across exec. If the host ignores SIGTERM, the child would too,
    // and that step of finish() would have no effect.
    sigaddset(&defaults, SIGPIPE);
    sigaddset(&defaults, SIGINT);
    sigaddset(&defaults, SIGTERM);
    posix_spawnattr_setsigdefault(&attr, &defaults);
    posix_spawnattr_setflags(&attr, POSIX_SPAWN_SETSIGMASK | POSIX_SPAWN_SETSIGDEF);

    // The pointers refer to the strings in args, which outlive the spawn call.
    std::vector<char *> argv;
    argv.reserve(args.size() + 1);
    for (const std::string &arg : args)
        argv.push_back(const_cast<char *>(arg.c_str()));
    argv.push_back(nullptr);

    pid_t pid = -1;
    const int rc = ::posix_spawnp(&pid, argv[0], &actions, &attr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    posix_spawnattr_destroy(&attr);
    ::close(input[1]);
    // While the parent keeps a write end open, reading the other end never reports end of file.
    if (captureStdout)
        ::close(output[1]);
    if (progressFd3)
        ::close(progress[1]);
    if (rc != 0) {
        for (int fd : {input[0], output[0], progress[0]}) {
            if (fd >= 0)
                ::close(fd);
        }
        return false;
    }
    // These are reset without the lock, which is fine only because the reader thread does not
    // exist yet.
    m_writing = false;
    m_progressEnded = false;
    m_positionUs = 0;
    m_frames = 0;
    if (progressFd3)
        m_progressReader = std::thread([this, fd = progress[0]] { readProgress(fd); });
    m_pid = pid;
    m_reaped = false;
    m_status = -1;
    m_stdin = input[0];
    m_stdout = captureStdout ? output[0] : -1;
    return true;
}

// Returns true when there is no child left to wait for, also if none was started. An exit code is
// kept in m_status; death by a signal leaves -1 there.
bool Process::reap(bool block)
{
    if (m_pid <= 0 || m_reaped)
        return true;
    int status = 0;
    for (;;) {
        const pid_t r = ::waitpid(m_pid, &status, block ? 0 : WNOHANG);
        if (r == m_pid) {
            m_reaped = true;
            m_status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
            return true;
        }
        if (r == 0)
            return false;
        if (errno == EINTR)
            continue;
        // Someone else reaped it; it is gone all the same.
        m_reaped = true;
        m_status = -1;
        return true;
    }
}

bool Process::isRunning()
{
    return m_pid > 0 && !reap(false);
}

int Process::wait(int timeoutMs)
{
    if (m_pid <= 0)
        return -1;
    // The child is polled every 10 ms, and at least once even with a timeout of 0.
    const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
    while (!reap(false)) {
        if (std::chrono::steady_clock::now() >= end)
            return -1;
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return m_status;
}

int Process::finish(int graceMs)
{
    if (m_pid <= 0)
        return -1;
    // The shutdown lets the child read end of input right after the "q", while the descriptor
    // itself stays open until closeFds().
    if (!m_reaped && m_stdin >= 0) {
        ::send(m_stdin, "q", 1, MSG_NOSIGNAL);
        ::shutdown(m_stdin, SHUT_WR);
    }
    // wait() returns -1 both on timeout and for a child killed by a signal; m_reaped tells the two
    // apart, so only a living child is signalled.
    if (!reap(false) && wait(graceMs) < 0 && !m_reaped) {
        // ffmpeg also closes its files on SIGTERM; SIGKILL is the last resort.
        ::kill(m_pid, SIGTERM);
        if (wait(5000) < 0 && !m_reaped) {
            ::kill(m_pid, SIGKILL);
            reap(true);
        }
    }
    closeFds();
    return m_status;
}

void Process::closeFds()
{
    // Setting both to -1 makes a second call harmless. The progress pipe is not closed here
    // because readProgress() owns it.
    if (m_stdin >= 0)
        ::close(m_stdin);
    if (m_stdout >= 0)
        ::close(m_stdout);
    m_stdin = -1;
    m_stdout = -1;
}

int Process::run(const std::vector<std::string> &args, const std::function<void(std::string_view)> &onLine)
{
    Process process;
    if (!process.start(args, true))
        return -1;
    std::string pending;
    char chunk[4096];
    for (;;) {
        const ssize_t n = ::read(process.m_stdout, chunk, sizeof chunk);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            break;
        pending.append(chunk, static_cast<std::size_t>(n));
        std::size_t eol;
        while ((eol = pending.find('\n')) != std::string::npos) {
            // The view points into pending and is valid only during the call, since the line is
            // erased right after it.
            if (onLine)
                onLine(std::string_view(pending).substr(0, eol));
            pending.erase(0, eol + 1);
        }
    }
    // Output that does not end in a newline still counts: "a\nb" gives the lines "a" and "b".
    if (!pending.empty() && onLine)
        onLine(pending);
    // Reaping comes after the output is drained; a blocking wait before that could hang on a child
    // stuck writing to a full pipe.
    process.reap(true);
    process.closeFds();
    return process.m_status;
}

} // namespace nerit
