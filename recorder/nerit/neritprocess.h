#pragma once

#include <sys/types.h>

#include <condition_variable>
#include <cstdint>
#include <functional>
#include <mutex>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

namespace nerit {

// One ffmpeg run, started from an argument list (never a shell). Its standard input is a socket,
// so that "q" can be sent without a dead child's closed end raising SIGPIPE in the host program.
class Process
{
public:
    Process() = default;
    ~Process();
    Process(const Process &) = delete;
    Process &operator=(const Process &) = delete;

    // args[0] is the program, looked up on PATH. With `captureStdout` the child's standard output
    // is a pipe read through stdoutFd(); otherwise it goes to /dev/null. With `progressFd3` the
    // child's descriptor 3 is a pipe for ffmpeg's "-progress pipe:3", read by a thread of its own.
    bool start(const std::vector<std::string> &args, bool captureStdout, bool progressFd3 = false);
    // Waits until ffmpeg reports written output (needs progressFd3); false when it ended first or
    // the time ran out.
    bool waitForOutput(int timeoutMs);
    // Waits until ffmpeg reports its output written up to `microseconds` and, when `frames` is not
    // 0, that many frames of its first picture (needs progressFd3). Gives up when it ended, or when
    // its report stood still for `stallMs`; true when the position was reached.
    bool waitForPosition(std::int64_t microseconds, std::int64_t frames, int stallMs);
    bool isRunning();
    int stdoutFd() const { return m_stdout; }
    // Asks ffmpeg to finish its files ("q"), then escalates to SIGTERM and SIGKILL when it does
    // not end in time. Returns the exit code, or -1 when it did not exit normally.
    int finish(int graceMs = 15000);
    // Waits for the child to end by itself; -1 on timeout or abnormal end.
    int wait(int timeoutMs);

    // Runs to the end, handing each line of standard output to `onLine`; returns the exit code.
    static int run(const std::vector<std::string> &args,
                   const std::function<void(std::string_view)> &onLine = {});
    // The program every capture runs: "ffmpeg" unless NERIT_FFMPEG names another.
    static std::string ffmpeg();

private:
    bool reap(bool block);
    void closeFds();

    void readProgress(int fd);

    std::thread m_progressReader;
    std::mutex m_progressMutex;
    std::condition_variable m_progressChanged;
    bool m_writing = false;
    bool m_progressEnded = false;
    std::int64_t m_positionUs = 0;
    std::int64_t m_frames = 0;
    pid_t m_pid = -1;
    int m_stdin = -1;
    int m_stdout = -1;
    int m_status = -1;
    bool m_reaped = true;
};

} // namespace nerit
