/*
 * Exercises the one-based vertex queue at its empty and full limits, and compares SortRadii with
 * std::sort on random tables.
 */
#include "VertexQueue.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <vector>

namespace {

TEST(VertexQueueTest, HeadStaysAtPositionOne)
{
    GraphState graph;
    Enqueue(graph, 3);
    Enqueue(graph, 5);
    Enqueue(graph, 2);
    EXPECT_EQ(Dequeue(graph), 3);
    EXPECT_EQ(graph.QueueLength, 2);
    // Removing 3 shifts the rest down a slot: 5 moves from index 2 to 1.
    EXPECT_EQ(graph.Queue[1], 5);
    EXPECT_EQ(graph.Queue[2], 2);
    EXPECT_TRUE(QueueNotEmpty(graph));
}

TEST(VertexQueueTest, EmptiesAndRefusesToOverflow)
{
    GraphState graph;
    Enqueue(graph, 7);
    EXPECT_EQ(Dequeue(graph), 7);
    EXPECT_FALSE(QueueNotEmpty(graph));
    // An empty queue yields 0, outside the vertex numbers 1 to MaxVertices, and its length must
    // not go negative.
    EXPECT_EQ(Dequeue(graph), 0);
    EXPECT_EQ(graph.QueueLength, 0);

    for (int v = 1; v <= MaxVertices; ++v)
        Enqueue(graph, v);
    EXPECT_THROW(Enqueue(graph, 1), std::length_error);
    EXPECT_EQ(graph.QueueLength, MaxVertices);
}

TEST(SortRadiiTest, AgreesWithStdSort)
{
    // The fixed seed repeats the same tables, so a reported run number can be reproduced.
    std::mt19937 random(11);
    for (int run = 0; run < 5000; ++run) {
        const int count = 1 + int(random() % MaxVertices);
        const int spread = 1 + int(random() % 6); // small spreads give many repeats
        VertexTable<int> radius{};
        for (int i = 1; i <= count; ++i)
            radius[i] = int(random() % spread);
        VertexTable<int> expected = radius;
        std::sort(expected.begin() + 1, expected.begin() + 1 + count);

        SortRadii(radius, 1, static_cast<std::int8_t>(count));
        // Whole tables are compared, so slot 0 and those past count must stay zero.
        ASSERT_EQ(radius, expected) << "run " << run;
    }
}

} // namespace
