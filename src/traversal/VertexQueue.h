#pragma once

#include "GraphState.h"

#include <cstdint>

// The traversal queue of the graph state: positions 1 to QueueLength in
// order of entry, head always at position 1, so the vertex being expanded
// is Queue[1] and the queue strip reads the queue from the left.

void Enqueue(GraphState& graph, int vertex);

// Removes and returns the head; every later entry moves one position
// forward. An empty queue gives 0 and stays empty.
int Dequeue(GraphState& graph);

bool QueueNotEmpty(const GraphState& graph);

// Quicksort of radius[low..high], ascending, middle element as pivot.
void SortRadii(VertexTable<int>& radius, std::int8_t low, std::int8_t high);
