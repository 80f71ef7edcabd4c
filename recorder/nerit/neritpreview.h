#pragma once

#include <atomic>
#include <cstdint>
#include <thread>

namespace nerit {

// Shows a camera's live picture in the recorder's preview window: reads raw BGRX frames of a fixed
// size from a capture process's output and puts them, scaled to the window, on the X server over a
// connection of its own. It always drains the frames, also without a window, so that the capture
// never stalls on a full pipe.
class Preview
{
public:
    static constexpr int FrameWidth = 320;
    static constexpr int FrameHeight = 240;

    Preview(int frameFd, std::uint64_t window);
    ~Preview();
    Preview(const Preview &) = delete;
    Preview &operator=(const Preview &) = delete;

    // The window's size changed: fit the picture anew.
    void refit() { m_refit = true; }
    std::uint64_t framesShown() const { return m_shown; }

private:
    void run();

    int m_fd;
    std::uint64_t m_window;
    std::atomic<bool> m_refit{true};
    std::atomic<std::uint64_t> m_shown{0};
    std::thread m_thread;
};

} // namespace nerit
