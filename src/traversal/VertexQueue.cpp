/*
 * Keeps the traversal queue packed from position 1 by shifting entries on removal, and sorts a
 * range of radii in place by recursive quicksort.
 */
#include "VertexQueue.h"

#include <stdexcept>
#include <utility>

void Enqueue(GraphState& graph, int vertex)
{
    // One traversal enqueues each vertex once, so a full queue means the
    // state was broken elsewhere; refuse rather than write past the table.
    if (graph.QueueLength >= MaxVertices)
        throw std::length_error("the traversal queue is full");
    // The length grows first because positions count from 1: the first vertex goes to Queue[1].
    ++graph.QueueLength;
    graph.Queue[graph.QueueLength] = vertex;
}

int Dequeue(GraphState& graph)
{
    if (graph.QueueLength <= 0)
        return 0;
    const int head = graph.Queue[1];
    for (int position = 2; position <= graph.QueueLength; ++position)
        graph.Queue[position - 1] = graph.Queue[position];
    --graph.QueueLength;
    return head;
}

bool QueueNotEmpty(const GraphState& graph)
{
    return graph.QueueLength > 0;
}

void SortRadii(VertexTable<int>& radius, std::int8_t low, std::int8_t high)
{
    // Held by value, since the swaps below may move the middle element.
    const int pivot = radius.at((low + high) / 2);
    int i = low;
    int j = high;
    do {
        while (radius[i] < pivot)
            ++i;
        while (radius[j] > pivot)
            --j;
        // Equality counts too: when both indices meet on one element, they must step past each
        // other to end the loop.
        if (i <= j) {
            std::swap(radius[i], radius[j]);
            ++i;
            --j;
        }
    } while (i <= j);
    if (low < j)
        SortRadii(radius, low, static_cast<std::int8_t>(j));
    if (i < high)
        SortRadii(radius, static_cast<std::int8_t>(i), high);
}
