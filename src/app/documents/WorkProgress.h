#pragma once

#include <atomic>

// How far a long piece of work (a worksheet, a class set, slides, an
// animation) has come, and whether the user called it off: written by the
// work on its own thread, read by the window on its.
struct WorkProgress {
    std::atomic<int> done{0};
    std::atomic<int> total{1};
    std::atomic<bool> cancelled{false};

    // Counts one more part done; false when the work is to stop.
    bool advance()
    {
        done.fetch_add(1);
        return !cancelled.load();
    }
};

// Thrown by work that stops because it was called off: nothing is written.
struct WorkCancelled {};
