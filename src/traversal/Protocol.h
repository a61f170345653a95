#pragma once

#include "StepHistory.h"

#include <map>
#include <string>

// The run as a table for a teacher: CSV in UTF-8, a header row, then one row
// a step: step,kind,source,vertex,from,skipped,queue,radius,diameter.
// kind is start, discover, dequeue or finish; vertex is the vertex found
// (discover) or the head that left (dequeue); skipped lists the visited
// neighbours passed over and queue the queue after the step, each as
// numbers separated by spaces; radius only where one was recorded, diameter
// only at the finish.

// What a student answered before a step, in prediction mode.
struct ProtocolAnswer {
    std::string Answer; // the vertex, "head" for the head leaving, or the number
    bool Right = false;
};

// Rows for steps 1 to `lastStep` (recorded in the history). With answers,
// two more columns: answer and verdict (right or wrong), empty where the
// step asked nothing.
std::string FormatProtocol(const StepHistory& history, int lastStep,
                           const std::map<int, ProtocolAnswer>* answers = nullptr);
