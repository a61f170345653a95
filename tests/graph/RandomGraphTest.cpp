/*
 * Follows a random graph from its entered texts to the file on disk: vertex count and density are
 * parsed, density becomes an edge count, edges are drawn, and the file is written and read back.
 * Several tests start two engines from the same seed, hand one to the file generator and draw from
 * the other directly, so the second predicts the file. That works only while the generator takes
 * nothing from its engine ahead of the edges. The failure tests check the error code and that no
 * file is left where one could have been.
 */
#include "GraphFile.h"
#include "IoError.h"
#include "RandomGraph.h"

#include <gtest/gtest.h>

#include <csignal>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include "PlatformSupport.h"
#include "TempFolder.h"

namespace fs = std::filesystem;

namespace {

struct EntryCase {
    std::string name;
    std::string text;
    // The two parsers have different ranges, 2 to 20 for the vertex count and 0 to 100 for the
    // density, so one text can suit one and not the other: "21" is refused as a count but is a
    // valid density.
    std::optional<int> vertexCount;
    std::optional<int> density;

    friend void PrintTo(const EntryCase& c, std::ostream* out) { *out << c.name; }
};

class EntryTest : public testing::TestWithParam<EntryCase> {};

TEST_P(EntryTest, AcceptsOnlyTheAllowedRange)
{
    EXPECT_EQ(VertexCountFromText(GetParam().text), GetParam().vertexCount);
    EXPECT_EQ(DensityFromText(GetParam().text), GetParam().density);
}

// Rows sit on both sides of each bound. Hexadecimal is accepted by these two parsers: "$14" is 20
// and suits both, "0x64" is 100 and suits only the density. The parts of a numbered graph, tested
// further down, are stricter.
INSTANTIATE_TEST_SUITE_P(Cases, EntryTest,
                         testing::Values(EntryCase{"one", "1", std::nullopt, 1},
                                         EntryCase{"two", "2", 2, 2},
                                         EntryCase{"twenty", "20", 20, 20},
                                         EntryCase{"twenty_one", "21", std::nullopt, 21},
                                         EntryCase{"zero", "0", std::nullopt, 0},
                                         EntryCase{"hundred", "100", std::nullopt, 100},
                                         EntryCase{"hundred_one", "101", std::nullopt, std::nullopt},
                                         EntryCase{"minus_one", "-1", std::nullopt, std::nullopt},
                                         EntryCase{"empty", "", std::nullopt, std::nullopt},
                                         EntryCase{"letters", "abc", std::nullopt, std::nullopt},
                                         EntryCase{"trailing_space", "6 ", std::nullopt, std::nullopt},
                                         EntryCase{"leading_space", " 6", 6, 6},
                                         EntryCase{"hexadecimal", "$14", 20, 20},
                                         EntryCase{"hexadecimal_0x", "0x64", std::nullopt, 100}),
                         [](const auto& info) { return info.param.name; });

struct CountCase {
    int vertexCount;
    int density;
    int edges;

    // This suite has no name generator, so its tests are only numbered and this text is what
    // identifies a failing row.
    friend void PrintTo(const CountCase& c, std::ostream* out)
    {
        *out << c.vertexCount << " vertices at " << c.density << "%";
    }
};

class EdgeCountTest : public testing::TestWithParam<CountCase> {};

TEST_P(EdgeCountTest, RoundsHalfToEven)
{
    EXPECT_EQ(EdgeCountForDensity(GetParam().vertexCount, GetParam().density), GetParam().edges);
}

// The count is the density's share of n(n-1)/2 pairs, and an exact half goes to the even
// neighbour. 5 vertices have 10 pairs, and 25% is 2.5, giving 2; 3 vertices have 3 pairs, and 50%
// is 1.5, also giving 2. Other fractions round to the nearest: 20 vertices at 99% is 188.1, giving
// 188.
INSTANTIATE_TEST_SUITE_P(Cases, EdgeCountTest,
                         testing::Values(CountCase{6, 40, 6}, CountCase{5, 25, 2}, CountCase{3, 50, 2},
                                         CountCase{20, 100, 190}, CountCase{20, 0, 0}, CountCase{2, 50, 0},
                                         CountCase{2, 51, 1}, CountCase{7, 50, 10}, CountCase{20, 1, 2},
                                         CountCase{4, 25, 2}, CountCase{20, 99, 188}));

TEST(RandomGraphTest, DrawsDistinctPairsSmallerFirst)
{
    RandomEngine random(1);
    for (int n = MinRandomVertices; n <= MaxVertices; ++n) {
        // Asking for as many edges as there are pairs leaves no slack: together with the range and
        // duplicate checks below, each pair has to come out exactly once.
        const auto edges = DrawRandomEdges(n, PairCount(n), random);
        ASSERT_EQ(edges.size(), std::size_t(PairCount(n)));
        std::set<std::pair<int, int>> seen;
        for (const TEdge& edge : edges) {
            EXPECT_LT(edge.U, edge.V);
            EXPECT_GE(edge.U, 1);
            EXPECT_LE(edge.V, n);
            // insert() returns false in `second` when the pair is already in the set.
            EXPECT_TRUE(seen.insert({edge.U, edge.V}).second) << edge.U << " " << edge.V << " twice";
        }
    }
}

TEST(RandomGraphTest, EveryPairIsEquallyLikelyInEveryPosition)
{
    // 5 vertices, 3 of 10 pairs: each pair should come first in a tenth of
    // the runs and be drawn at all in three tenths.
    RandomEngine random(2024);
    // With the seed fixed, the counts repeat from run to run, so the tolerances below cannot fail
    // by chance now and then.
    constexpr int runs = 100000;
    std::map<std::pair<int, int>, int> first;
    std::map<std::pair<int, int>, int> anywhere;
    for (int run = 0; run < runs; ++run) {
        const auto edges = DrawRandomEdges(5, 3, random);
        ++first[{edges[0].U, edges[0].V}];
        for (const TEdge& edge : edges)
            ++anywhere[{edge.U, edge.V}];
    }
    // A pair that never came first would have no entry, and the loop below would pass over it in
    // silence. Ten entries here also prove ten in `anywhere`, since the first edge of each run is
    // counted there too.
    ASSERT_EQ(first.size(), 10u);
    // Expected is 10000 with a standard deviation of about 95 (the root of 100000 * 0.1 * 0.9), so
    // 600 is some six deviations: wide enough for chance, narrow enough to show a skewed draw.
    for (const auto& [pair, count] : first)
        EXPECT_NEAR(count, runs / 10, 600) << pair.first << "-" << pair.second;
    // Here 30000 is expected with a deviation of about 145, so 900 is again some six deviations.
    for (const auto& [pair, count] : anywhere)
        EXPECT_NEAR(count, runs * 3 / 10, 900) << pair.first << "-" << pair.second;
}

TEST(RandomGraphTest, SeededRunWritesTheExpectedBytes)
{
    TempFolder folder("random");
    RandomEngine random(42);
    RandomEngine replay(42);
    const fs::path file = GenerateRandomGraphFile(folder.path(), 6, 40, random);
    EXPECT_EQ(file.filename(), "random1.txt");

    // 6 vertices have 15 pairs, and 40% of them is the 6 edges drawn here. `replay` has the same
    // seed as `random` and has not been used yet, so it yields the edges that went into the file.
    const auto edges = DrawRandomEdges(6, 6, replay);
    std::string expected = "6";
    // The line break goes in front of each edge, not after it, so the file ends without one.
    for (const TEdge& edge : edges)
        expected += "\r\n" + std::to_string(edge.U) + " " + std::to_string(edge.V);
    EXPECT_EQ(ReadWholeFile(file), expected);
    // Checks the expectation itself: six edges mean six line breaks, so an empty draw cannot make
    // the comparison above pass.
    EXPECT_EQ(std::count(expected.begin(), expected.end(), '\n'), 6);
}

TEST(RandomGraphTest, DensityZeroWritesTheCountAlone)
{
    TempFolder folder("random");
    RandomEngine random(3);
    // Line breaks come only with edges, so with none the file is the single digit, with nothing
    // after it.
    EXPECT_EQ(ReadWholeFile(GenerateRandomGraphFile(folder.path(), 9, 0, random)), "9");
}

TEST(RandomGraphTest, WrittenFileLoadsBackAsTheSameGraph)
{
    TempFolder folder("random");
    RandomEngine random(5);
    RandomEngine replay(5);
    const fs::path file = GenerateRandomGraphFile(folder.path(), 20, 100, random);
    GraphState graph;
    LoadGraph(graph, file);
    EXPECT_EQ(graph.VertexCount, 20);
    // Must hold before the slice below is taken, as that reads 190 elements.
    ASSERT_EQ(graph.EdgeCount, 190);
    const auto edges = DrawRandomEdges(20, 190, replay);
    // Loaded edges start at index 1, so the 190 edges fill 1 to 190 and the end iterator is
    // begin() + 191. The vectors are compared in order, so loading must keep the order of the draw
    // as well.
    EXPECT_EQ(std::vector<TEdge>(graph.Edges.begin() + 1, graph.Edges.begin() + 191), edges);
}

TEST(RandomGraphTest, TakesTheFirstFreeNumber)
{
    RandomEngine random(9);
    {
        TempFolder folder("random");
        folder.touch("random1.txt");
        folder.touch("random2.txt");
        EXPECT_EQ(GenerateRandomGraphFile(folder.path(), 3, 50, random).filename(), "random3.txt");
        // The file that already had the number must keep its contents: a used number is skipped,
        // not overwritten.
        EXPECT_EQ(ReadWholeFile(folder.path() / "random1.txt"), "keep");
    }
    {
        TempFolder folder("random");
        folder.touch("random2.txt");
        // A gap is filled before the numbering goes on: with only 2 taken, the first call gets 1
        // and the second, finding 1 and 2 in use, gets 3.
        EXPECT_EQ(GenerateRandomGraphFile(folder.path(), 3, 50, random).filename(), "random1.txt");
        EXPECT_EQ(GenerateRandomGraphFile(folder.path(), 3, 50, random).filename(), "random3.txt");
        EXPECT_EQ(ReadWholeFile(folder.path() / "random2.txt"), "keep");
    }
}

TEST(RandomGraphTest, NeverFollowsALinkOverAnotherFile)
{
    // A dangling link named random1.txt is not "existing" to a plain test,
    // but creating through it would write somewhere else.
    if (OnWindows)
        GTEST_SKIP() << "links need rights on Windows that a test cannot count on";
    TempFolder folder("random");
    // elsewhere.txt is never created, so the link dangles. fs::exists follows links and would
    // report random1.txt as absent.
    fs::create_symlink(folder.path() / "elsewhere.txt", folder.path() / "random1.txt");
    RandomEngine random(4);
    EXPECT_EQ(GenerateRandomGraphFile(folder.path(), 3, 100, random).filename(), "random2.txt");
    // exists() on the target shows that nothing was written through the link, even if the returned
    // name was right.
    EXPECT_FALSE(fs::exists(folder.path() / "elsewhere.txt"));
}

TEST(RandomGraphTest, UnwritableFolderGivesAClearErrorAndNoFile)
{
    if (RunningAsRoot())
        GTEST_SKIP() << "root writes into read-only folders; the failed-write test covers the clean-up";
    if (OnWindows)
        GTEST_SKIP() << "the standard library cannot make a folder read-only on Windows";
    TempFolder folder("random");
    // Read and execute stay on, so the folder can still be listed at the end of the test; only
    // creating files in it is refused.
    fs::permissions(folder.path(), fs::perms::owner_read | fs::perms::owner_exec);
    RandomEngine random(1);
    try {
        GenerateRandomGraphFile(folder.path(), 5, 50, random);
        FAIL() << "wrote into a read-only folder";
    } catch (const IoError& error) {
        EXPECT_EQ(error.code(), AccessDenied) << error.what();
    }
    EXPECT_TRUE(folder.names().empty());
}

TEST(RandomGraphTest, MissingFolderGivesAClearError)
{
    TempFolder folder("random");
    RandomEngine random(1);
    try {
        GenerateRandomGraphFile(folder.path() / "gone", 5, 50, random);
        FAIL() << "wrote into a missing folder";
    } catch (const IoError& error) {
        EXPECT_EQ(error.code(), PathNotFound) << error.what();
        // The message has to name the file that was tried. A missing folder has no numbers in use,
        // so that is the first one.
        EXPECT_NE(std::string(error.what()).find("random1.txt"), std::string::npos);
    }
}

#if !defined(_WIN32) && !defined(__EMSCRIPTEN__)
// A write that fails half-way, as on a full disk: the file-size limit makes
// the system refuse bytes past the first few, even for root.

TEST(RandomGraphTest, FailedWriteLeavesNothingBehind)
{
    TempFolder folder("random");
    RandomEngine random(8);
    {
        // 190 edges take at least 5 bytes each, line break included, so the file would need over
        // 950 bytes and is sure to hit a limit of 16. The inner block ends the limit's lifetime
        // before the folder is examined.
        FileSizeLimit limit(16);
        try {
            GenerateRandomGraphFile(folder.path(), 20, 100, random);
            // ADD_FAILURE records the failure and carries on, where FAIL would return, so the
            // check for leftovers still runs.
            ADD_FAILURE() << "a failed write was reported as success";
        } catch (const IoError& error) {
            EXPECT_EQ(error.code(), DiskWriteError) << error.what();
            // The wording looked for is Russian for "no space".
            EXPECT_NE(std::string(error.what()).find("нет места"), std::string::npos) << error.what();
        }
    }
    EXPECT_TRUE(folder.names().empty());
}
#endif // Windows has no file-size limit to make a write fail half-way, and node ignores it

// A numbered random graph is the same on every machine and every build: the
// edges below were worked out apart from this program, by a separate
// implementation of mt19937 and of the documented draw. A change of library
// or platform that changes a graph fails here.
struct NumberedCase {
    int vertexCount;
    int density;
    // The full 32-bit range is valid; the rows include both 0 and 4294967295.
    std::uint32_t number;
    std::string edges; // as the file lists them, after the vertex count

    friend void PrintTo(const NumberedCase& c, std::ostream* out)
    {
        *out << c.vertexCount << "," << c.density << "," << c.number;
    }
};

class NumberedGraphTest : public testing::TestWithParam<NumberedCase> {};

TEST_P(NumberedGraphTest, GivesTheSameEdgesEverywhere)
{
    const NumberedCase& c = GetParam();
    RandomEngine engine = EngineForGraphNumber(c.number);
    std::string listed;
    for (const TEdge& edge : DrawRandomEdges(c.vertexCount, EdgeCountForDensity(c.vertexCount, c.density), engine)) {
        if (!listed.empty())
            listed += ' ';
        listed += std::to_string(edge.U);
        listed += ' ';
        listed += std::to_string(edge.V);
    }
    EXPECT_EQ(listed, c.edges);

    TempFolder folder("random");
    // The draw above has already advanced `engine`, so the file needs a fresh engine made from the
    // same number to start from the same place.
    RandomEngine again = EngineForGraphNumber(c.number);
    const fs::path file = GenerateRandomGraphFile(folder.path(), c.vertexCount, c.density, again);
    GraphState written;
    LoadGraph(written, file);
    EXPECT_EQ(written.VertexCount, c.vertexCount);
    EXPECT_EQ(written.EdgeCount, EdgeCountForDensity(c.vertexCount, c.density)) << "the file holds the same graph";
}

// The lengths follow the rounding rule: 10 vertices at 30% is 13.5 of 45 pairs, giving 14 edges,
// and 20 vertices at 5% is 9.5 of 190, giving 10. Numbers 4711 and 4712 with the same count and
// density show that neighbouring numbers give unrelated lists. Edges are listed in drawing order,
// so a change of order fails too.
INSTANTIATE_TEST_SUITE_P(
    Cases, NumberedGraphTest,
    testing::Values(NumberedCase{2, 100, 0, "1 2"}, NumberedCase{5, 50, 4711, "3 5 1 4 2 5 4 5 1 3"},
                    NumberedCase{10, 30, 4711, "4 9 5 7 5 6 3 10 1 5 2 5 1 8 5 9 2 6 2 9 7 8 6 10 8 9 4 5"},
                    NumberedCase{10, 30, 4712, "4 5 2 6 6 8 3 9 6 9 1 8 9 10 2 3 3 5 2 9 3 6 2 10 1 9 1 2"},
                    NumberedCase{20, 5, 4294967295u, "14 17 5 11 11 15 12 20 4 17 3 7 7 11 2 14 5 19 2 13"},
                    NumberedCase{7, 0, 1, ""},
                    NumberedCase{6, 100, 123456789, "4 6 1 2 1 3 4 5 1 4 2 3 2 6 2 5 3 6 1 6 3 5 1 5 2 4 5 6 3 4"}));

TEST(NumberedGraphTest, TheNumberIsDigitsUpToTheLargest32BitValue)
{
    // An empty pair of braces means the text is refused. Leading zeros do not change the number,
    // and 4294967296 has to be refused, not wrapped round to 0.
    const std::vector<std::pair<std::string, std::optional<std::uint32_t>>> cases = {
        {"0", 0u},           {"4711", 4711u},      {"004711", 4711u}, {"4294967295", 4294967295u},
        {"4294967296", {}},  {"99999999999", {}},  {"", {}},          {"-1", {}},
        {"+5", {}},          {"12a", {}},          {" 12", {}},       {"1e3", {}},
    };
    for (const auto& [text, expected] : cases)
        EXPECT_EQ(GraphNumberFromText(text), expected) << "\"" << text << "\"";
}

// The three parts of a numbered graph share one spelling, decimal digits,
// and a bad part is named.
TEST(RandomGraphTest, NumberedGraphPartsAreDecimalDigitsOnly)
{
    struct Case {
        std::string count, density, number;
        std::optional<GraphIdPart> bad;
    };
    // Each refused row has just one bad part, so the result does not depend on the order in which
    // the parts are checked. "0x10" and "$10" are refused here although DensityFromText takes
    // hexadecimal.
    const std::vector<Case> cases = {
        {"5", "30", "3", {}},
        {"05", "030", "0003", {}},
        {"20", "100", "4294967295", {}},
        {" 5", "30", "3", GraphIdPart::VertexCount},
        {"+5", "30", "3", GraphIdPart::VertexCount},
        {"0x5", "30", "3", GraphIdPart::VertexCount},
        {"1", "30", "3", GraphIdPart::VertexCount},
        {"21", "30", "3", GraphIdPart::VertexCount},
        {"5", "0x10", "3", GraphIdPart::Density},
        {"5", "$10", "3", GraphIdPart::Density},
        {"5", "101", "3", GraphIdPart::Density},
        {"5", "-0", "3", GraphIdPart::Density},
        {"5", "30", " 3", GraphIdPart::Number},
        {"5", "30", "4294967296", GraphIdPart::Number},
        {"5", "30", "", GraphIdPart::Number},
    };
    for (const Case& c : cases) {
        GraphIdPart bad = GraphIdPart::Number;
        if (c.bad == GraphIdPart::Number)
            bad = GraphIdPart::VertexCount; // so that naming the number is seen
        const auto id = RandomGraphIdFromText(c.count, c.density, c.number, bad);
        const std::string shown = c.count + "," + c.density + "," + c.number;
        EXPECT_EQ(id.has_value(), !c.bad) << shown;
        if (c.bad) {
            EXPECT_EQ(bad, *c.bad) << shown;
        } else if (id) {
            // The text made in memory must equal the file byte for byte. The unnamed TempFolder
            // lives until the end of the full expression, so it still exists while ReadWholeFile
            // reads from it; keeping only the path for a later statement would outlive it.
            EXPECT_EQ(NumberedGraphText(*id),
                      ReadWholeFile(GenerateNumberedGraphFile(TempFolder("numbered").path(), *id)))
                << shown;
        }
    }
}

} // namespace
