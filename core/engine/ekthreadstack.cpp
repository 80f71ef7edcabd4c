/*
 * Tells the kernel to drop the calling thread's unused stack pages, from the low end of its stack
 * up to a margin below the current frame.
 */
#include "core/engine/ekthreadstack.h"

#include <cstdint>

#include <pthread.h>
#include <sys/mman.h>
#include <unistd.h>

void EkThreadStack::releaseUnused()
{
    pthread_attr_t attr;
    if (pthread_getattr_np(pthread_self(), &attr) != 0)
        return;
    void *stackLow = nullptr;
    size_t stackSize = 0;
    const int got = pthread_attr_getstack(&attr, &stackLow, &stackSize);
    pthread_attr_destroy(&attr);
    if (got != 0)
        return;
    const uintptr_t page = uintptr_t(sysconf(_SC_PAGESIZE));
    // Rounded up because madvise needs a page-aligned start: with 4096-byte pages, 5000 becomes
    // 8192.
    const uintptr_t low = (uintptr_t(stackLow) + page - 1) & ~(page - 1);
    // Below this frame only the red zone and madvise's own return address are used.
    const uintptr_t below = (uintptr_t(__builtin_frame_address(0)) - 512) & ~(page - 1);
    if (below <= low || below > uintptr_t(stackLow) + stackSize)
        return;
    madvise(reinterpret_cast<void *>(low), below - low, MADV_DONTNEED);
}
