#pragma once

#include "RunSummary.h"
#include "StepHistory.h"

#include <optional>
#include <string>
#include <vector>

// What a worksheet asks and its answer key: for each chosen source, the
// vertices in the order the traversal found them (with level and parent),
// the queue after each of its steps, and its radius; and what the whole run
// says about the graph.

struct FoundVertex {
    int Vertex = 0;
    int Level = 0;
    int Parent = 0; // 0 for the source

    bool operator==(const FoundVertex&) const = default;
};

struct TraversalKey {
    int Source = 0;
    std::vector<FoundVertex> Found;              // the source first
    std::vector<std::vector<int>> QueueAfterStep; // head first
    int Radius = 0;
};

struct WorksheetKey {
    std::vector<TraversalKey> Traversals; // one per chosen source, in the order chosen
    RunSummary Summary;                   // of the whole run, every source
};

// `history` holds the loaded graph; the key is worked out on a copy.
WorksheetKey MakeWorksheetKey(const StepHistory& history, const std::vector<int>& sources);

// The traversal from `source` as far as the history has come: what it found
// and the queue after each of its steps.
TraversalKey TraversalSoFar(const StepHistory& history, int source);

// "1,3": distinct vertices from 1 to vertexCount, in decimal digits only. On a bad list, nothing and
// the bad entry in `bad` (empty for an empty entry).
std::optional<std::vector<int>> SourcesFromText(const std::string& text, int vertexCount, std::string& bad);
