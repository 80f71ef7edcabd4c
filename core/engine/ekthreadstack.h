#pragma once

// The stack pages a task thread keeps. With a thread per task, the pages that one deep call
// touched (name resolution and connection set-up, a torrent's parsing) stayed resident in every
// thread for as long as it ran.
class EkThreadStack
{
public:
    // Gives back the calling thread's stack pages below the caller's frame; they come back zeroed
    // when the stack grows into them again. Only where nothing below the caller is alive: from the
    // thread's event loop, or from its run() between calls.
    static void releaseUnused();
};
