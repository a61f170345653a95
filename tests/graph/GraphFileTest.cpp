/*
 * Checks how graph files are read, refused and written. Accepted files are loaded over a state
 * full of traversal marks, to show what loading resets; refused ones must throw an IoError with
 * the right code and message and leave the state as it was. Some tests parse text from a string
 * stream, while others go through real files, folders, pipes, devices and links. The last tests
 * put a cap on how much is read and how long a hopeless file may take.
 */
#include "GraphFile.h"
#include "GraphTexts.h"
#include "IoError.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>
#include <string>
#include "PlatformSupport.h"
#include "TempFolder.h"

#ifndef _WIN32
#include <sys/stat.h>
#endif
#include <vector>

namespace fs = std::filesystem;

namespace {

// TEST_DATA_DIR must be defined as a string by the build; the fixture files are looked up there.
fs::path Fixture(const std::string& name)
{
    return fs::path(TEST_DATA_DIR) / name;
}

std::vector<TEdge> EdgesOf(const GraphState& graph)
{
    // Slot 0 of the edge table is unused: with three edges, slots 1 to 3 are copied. The slots
    // after them are left out, as they are not part of the graph.
    return {graph.Edges.begin() + 1, graph.Edges.begin() + 1 + graph.EdgeCount};
}

// A graph whose traversal has left marks in every table.
GraphState UsedGraph()
{
    GraphState graph;
    // Loading has to come first, because it would wipe the marks set below.
    LoadGraph(graph, Fixture("example.txt"));
    BuildAdjacency(graph);
    // From here on the values differ from those a fresh load gives, so a field that LoadGraph
    // forgets to reset shows up in the comparison.
    graph.StartVertex = 2;
    graph.NewRun = false;
    graph.Visited[3] = true;
    graph.Dist[3] = 1;
    graph.Level[3] = 1;
    graph.TreeEdge[1][3] = graph.TreeEdge[3][1] = true;
    graph.Queue[1] = 3;
    graph.QueueLength = 1;
    graph.ScanPos = 1;
    // Not reset by a load: ValidFileTest looks for this 2 afterwards.
    graph.Radius[1] = 2;
    return graph;
}


struct ValidCase {
    std::string file;
    int vertexCount;
    std::vector<TEdge> edges;

    friend void PrintTo(const ValidCase& c, std::ostream* out) { *out << c.file; }
};

const std::vector<TEdge> ExampleEdges{{1, 3}, {2, 4}, {1, 2}};

class ValidFileTest : public testing::TestWithParam<ValidCase> {};

// The old graph has neighbour lists, queue entries and tree edges. Loading must clear them for all
// vertices up to MaxVertices, not just for those of the new graph, or a smaller graph would hide
// leftovers that a later, larger one meets.
TEST_P(ValidFileTest, LoadsTheGraphAndResetsTheTraversal)
{
    const ValidCase& c = GetParam();
    GraphState graph = UsedGraph();
    LoadGraph(graph, Fixture(c.file));

    EXPECT_EQ(graph.VertexCount, c.vertexCount);
    EXPECT_EQ(EdgesOf(graph), c.edges);
    EXPECT_EQ(graph.StartVertex, 0);
    EXPECT_EQ(graph.CurrentVertex, 1);
    EXPECT_TRUE(graph.NewRun);
    EXPECT_FALSE(graph.Finished);
    EXPECT_EQ(graph.QueueLength, 0);
    EXPECT_EQ(graph.ScanPos, 0);
    for (int v = 1; v <= MaxVertices; ++v) {
        // A zero in the first slot means an empty list. Loading leaves the lists empty;
        // BuildAdjacency fills them later.
        EXPECT_EQ(graph.Adjacency[v][0], 0) << "old neighbours of " << v << " left behind";
        EXPECT_EQ(graph.Level[v], 0);
        EXPECT_EQ(graph.Dist[v], 0);
        EXPECT_FALSE(graph.Visited[v]);
        EXPECT_EQ(graph.Queue[v], 0);
        for (int w = 1; w <= MaxVertices; ++w)
            EXPECT_FALSE(graph.TreeEdge[v][w]);
    }
    EXPECT_EQ(graph.Radius[1], 2) << "radii are only overwritten by traversals";
}

// The first seven files differ in layout but must give the same graph. Loops and repeated edges
// are valid input and stay in the list as written, neither merged nor turned round.
INSTANTIATE_TEST_SUITE_P(
    Layouts, ValidFileTest,
    testing::Values(ValidCase{"example.txt", 4, ExampleEdges},
                    ValidCase{"one-line.txt", 4, ExampleEdges},
                    ValidCase{"tabs-and-lf.txt", 4, ExampleEdges},
                    ValidCase{"cr-only.txt", 4, ExampleEdges},
                    ValidCase{"trailing-blanks.txt", 4, ExampleEdges},
                    ValidCase{"hexadecimal.txt", 4, ExampleEdges},
                    ValidCase{"ctrl-z.txt", 4, ExampleEdges},
                    ValidCase{"count-only.txt", 7, {}},
                    ValidCase{"self-loop.txt", 4, {{4, 4}}},
                    ValidCase{"repeated-edge.txt", 3, {{1, 2}, {1, 2}, {2, 1}}}),
    [](const auto& info) {
        std::string name = fs::path(info.param.file).stem().string();
        // googletest allows only letters, digits and underscores in these names, so "one-line.txt"
        // becomes one_line.
        std::replace(name.begin(), name.end(), '-', '_');
        return name;
    });

TEST(GraphFileTest, ExampleIsSixteenBytes)
{
    // The text expected below has 3 + 5 + 5 + 3 = 16 bytes with CR LF breaks and none at the end.
    // A checkout that turns CR LF into LF would shrink the fixture to 13 and fail here.
    EXPECT_EQ(fs::file_size(Fixture("example.txt")), 16u);
    EXPECT_EQ(FormatGraphText(4, ExampleEdges), "4\r\n1 3\r\n2 4\r\n1 2");
    EXPECT_EQ(FormatGraphText(7, {}), "7");
}

TEST(GraphFileTest, WrittenTextReadsBackToTheSameGraph)
{
    // All 190 edges of the complete graph on 20 vertices, each with its larger end first, so a
    // writer or reader that sorts the ends of an edge is caught.
    std::vector<TEdge> edges;
    for (int u = 1; u <= MaxVertices; ++u)
        for (int v = u + 1; v <= MaxVertices; ++v)
            edges.push_back({v, u});
    std::istringstream in(FormatGraphText(MaxVertices, edges));
    const GraphText text = ReadGraphText(in);
    EXPECT_EQ(text.VertexCount, MaxVertices);
    EXPECT_EQ(text.Edges, edges);
}

struct RejectedCase {
    std::string name;
    std::string bytes;
    int code;
    std::string detail; // a piece of the message the student must see

    friend void PrintTo(const RejectedCase& c, std::ostream* out) { *out << c.name; }
};

class RejectedFileTest : public testing::TestWithParam<RejectedCase> {};

// Comparing the whole state with its copy shows that a fault late in the file, after many good
// edges, leaves no half-loaded graph behind.
TEST_P(RejectedFileTest, FailsWithItsCodeAndLeavesTheStateAlone)
{
    const RejectedCase& c = GetParam();
    TempFolder folder("graphfile");
    const fs::path file = folder.write("graph.txt", c.bytes);
    GraphState graph = UsedGraph();
    const GraphState before = graph;
    try {
        LoadGraph(graph, file);
        // FAIL returns from the test without throwing, so the handler below sees only errors from
        // the loader.
        FAIL() << "loaded a file that must be rejected";
    } catch (const IoError& error) {
        EXPECT_EQ(error.code(), c.code) << error.what();
        EXPECT_NE(std::string(error.what()).find(c.detail), std::string::npos) << error.what();
    }
    EXPECT_EQ(graph, before);
}

INSTANTIATE_TEST_SUITE_P(
    Content, RejectedFileTest,
    testing::Values(
        RejectedCase{"empty", "", NoVertexCount, "нет количества вершин"},
        RejectedCase{"blanks_only", " \r\n\t \r\n", NoVertexCount, "нет количества вершин"},
        RejectedCase{"letter_in_number", "3\r\n1 2\r\n2 1a", InvalidNumber,
                     "Ошибка ввода-вывода 106: \"1a\" — не целое число (строка 3, позиция 3)"},
        RejectedCase{"comma", "3\r\n1,2", InvalidNumber, "\"1,2\""},
        RejectedCase{"binary", "\x89PNG\r\n\x1a\n", InvalidNumber, "\"\\x89PNG\""},
        RejectedCase{"beyond_int32", "3\r\n1 2147483648", InvalidNumber,
                     "\"2147483648\" — слишком большое число: целое не больше 2147483647 (строка 2, позиция 3)"},
        RejectedCase{"below_int32", "3\r\n-2147483649", InvalidNumber, "\"-2147483649\" — слишком малое число: целое не меньше -2147483648 (строка 2, позиция 1)"},
        RejectedCase{"hex_beyond_int32", "3\r\n$100000000", InvalidNumber, "слишком большое число"},
        RejectedCase{"mark_in_the_middle", "3\r\n1 \xEF\xBB\xBF" "2", InvalidNumber,
                     "\"\\xEF\\xBB\\xBF2\" — не целое число (строка 2, позиция 3)"},
        RejectedCase{"two_marks", "\xEF\xBB\xBF\xEF\xBB\xBF" "3", InvalidNumber, "\"\\xEF\\xBB\\xBF" "3\" — не целое число (строка 1, позиция 1)"},
        RejectedCase{"control_byte", "3\r\n1\x7F 2", InvalidNumber, "\"1\\x7F\""},
        RejectedCase{"long_token", "3\r\n1 " + std::string(70, '1'), InvalidNumber, "…"},
        RejectedCase{"count_zero", "0", VertexCountOutOfRange, "количество вершин 0"},
        RejectedCase{"count_21", "21\r\n1 2", VertexCountOutOfRange, "количество вершин 21"},
        RejectedCase{"count_negative", "-4", VertexCountOutOfRange, "-4"},
        RejectedCase{"vertex_zero", "3\r\n0 1", VertexOutOfRange, "номер вершины 0 не от 1 до 3 (строка 2, позиция 1)"},
        RejectedCase{"vertex_negative", "3\r\n1 -2", VertexOutOfRange, "-2"},
        RejectedCase{"vertex_beyond_count", "3\r\n1 2\r\n3 4", VertexOutOfRange, "(строка 3, позиция 3)"},
        RejectedCase{"odd_count", "3\r\n1 2\r\n3", EdgeWithoutEnd, "(строка 3, позиция 1)"},
        RejectedCase{"odd_count_with_trailing_break", "3\r\n1 2\r\n3\r\n", EdgeWithoutEnd, "вершины 3"},
        // A CR, then blanks or control bytes, then an LF: two line breaks.
        RejectedCase{"cr_control_lf", "3 \r\x02\n2", EdgeWithoutEnd, "(строка 3, позиция 1)"},
        RejectedCase{"cr_blank_lf", "3\r \n1 2\r\t\n3", EdgeWithoutEnd, "(строка 5, позиция 1)"},
        RejectedCase{"cr_lf_then_lf", "3\r\n\n1 2 3", EdgeWithoutEnd, "(строка 3, позиция 5)"},
        RejectedCase{"edge_191", CompleteGraphText() + "\r\n1 1", TooManyEdges, "больше 190"},
        RejectedCase{"neighbours_21", RepeatedEdges(2, "1 2", 21), TooManyNeighbours, "у вершины 1 больше 20"},
        RejectedCase{"self_loops_count_twice", RepeatedEdges(2, "1 1", 10) + "\r\n1 2", TooManyNeighbours, "вершины 1"}),
    [](const auto& info) { return info.param.name; });

// A graph that ends exactly where the file may end at the most.
std::string GraphFillingTheCap(std::size_t size)
{
    const std::string start = "3\r\n1 2";
    const std::string end = "2 3";
    // The start takes 6 bytes and the end 3, so size - 9 blanks go between them. The size must be
    // at least 9, or the unsigned subtraction wraps round.
    return start + std::string(size - start.size() - end.size(), ' ') + end;
}

struct SizeCase {
    std::string name;
    std::string bytes;
    int code; // 0: loads

    friend void PrintTo(const SizeCase& c, std::ostream* out) { *out << c.name; }
};

class FileSizeTest : public testing::TestWithParam<SizeCase> {};

TEST_P(FileSizeTest, ReadingStopsAtTheCap)
{
    const SizeCase& c = GetParam();
    std::istringstream in(c.bytes);
    try {
        const GraphText text = ReadGraphText(in);
        // A case that should have been refused but loads fails here, since its code is not 0.
        EXPECT_EQ(c.code, 0) << "loaded";
        EXPECT_EQ(text.VertexCount, 3);
    } catch (const IoError& error) {
        EXPECT_EQ(error.code(), c.code) << error.what();
        if (c.code == FileTooLarge) {
            EXPECT_NE(std::string(error.what()).find("файл больше любого файла графа"), std::string::npos);
        }
    }
}

// The first two cases sit on either side of the cap: the last digit is the last byte allowed, then
// one byte beyond it. Blanks and line breaks count towards the cap like other bytes. The graph
// before Ctrl-Z loads although twice the cap follows, because reading ends at that byte.
INSTANTIATE_TEST_SUITE_P(
    Sizes, FileSizeTest,
    testing::Values(SizeCase{"graph_ending_at_the_cap", GraphFillingTheCap(MaxGraphFileBytes), 0},
                    SizeCase{"graph_ending_one_past_the_cap", GraphFillingTheCap(MaxGraphFileBytes + 1), FileTooLarge},
                    SizeCase{"blanks_just_over_the_cap", std::string(MaxGraphFileBytes + 1, ' '), FileTooLarge},
                    SizeCase{"line_breaks_over_the_cap", "3" + std::string(MaxGraphFileBytes, '\n'), FileTooLarge},
                    SizeCase{"nul_bytes_over_the_cap", "3" + std::string(MaxGraphFileBytes, '\0'), FileTooLarge},
                    SizeCase{"ctrl_z_then_two_mebibytes", "3 1 2\x1A" + std::string(2 * MaxGraphFileBytes, 'x'), 0},
                    SizeCase{"byte_order_mark", "\xEF\xBB\xBF" "3\r\n1 2", 0}),
    [](const auto& info) { return info.param.name; });

TEST(GraphFileTest, PositionsCountFromAfterTheByteOrderMark)
{
    std::istringstream in("\xEF\xBB\xBF" "3\r\n1 x");
    try {
        ReadGraphText(in);
        FAIL() << "read a letter as a number";
    } catch (const IoError& error) {
        EXPECT_NE(std::string(error.what()).find("\"x\" — не целое число (строка 2, позиция 3)"), std::string::npos)
            << error.what();
    }
}

TEST(GraphFileTest, ColumnsCountThroughLongRunsOfBlanks)
{
    // The fast path over runs of blanks must count each of them.
    for (const std::size_t blanks : {0u, 1u, 15u, 16u, 17u, 100u, 70000u}) {
        // A tab counts as one position, not as a jump to a tab stop: after 16 tabs the y is at
        // position 17.
        std::istringstream in("3\r\n" + std::string(blanks, '\t') + "y");
        try {
            ReadGraphText(in);
            // Unlike FAIL, this does not return, so the remaining lengths are still tried.
            ADD_FAILURE() << "read a letter as a number";
        } catch (const IoError& error) {
            const std::string where = "(строка 2, позиция " + std::to_string(blanks + 1) + ")";
            EXPECT_NE(std::string(error.what()).find(where), std::string::npos) << error.what();
        }
    }
}

TEST(GraphFileTest, TokenIsTheWholeRunOfNonBlankBytes)
{
    // 40 zeros and a 2 are one number, 2, not a zero and then a 2.
    std::istringstream in("3\r\n1 " + std::string(40, '0') + "2");
    // Cut after the zeros, the token would give the edge 1-0, and vertex 0 is refused.
    const GraphText text = ReadGraphText(in);
    EXPECT_EQ(text.Edges, (std::vector<TEdge>{{1, 2}}));
}

TEST(GraphFileTest, TwentyNeighboursStillLoad)
{
    // The last count that fits; the neighbours_21 case above has one edge more.
    std::istringstream in(RepeatedEdges(2, "1 2", 20));
    EXPECT_EQ(ReadGraphText(in).Edges.size(), 20u);
}

TEST(GraphFileTest, OpenFailuresCarryTheSystemCode)
{
    TempFolder folder("graphfile");
    GraphState graph = UsedGraph();
    const GraphState before = graph;
    std::string form;
    // Returns 0 when the file loads, as no error was thrown, and keeps the form of the latest
    // error for the check on folders.
    const auto codeOf = [&](const fs::path& path) {
        try {
            LoadGraph(graph, path);
        } catch (const IoError& error) {
            form = error.form();
            return error.code();
        }
        return 0;
    };
    const fs::path plainFile = folder.write("plain.txt", "1");
    EXPECT_EQ(codeOf(folder.path() / "missing.txt"), FileNotFound);
    // Here the parent of the name is a plain file, not a folder, so the path itself is wrong;
    // above, only the last name was missing.
    EXPECT_EQ(codeOf(plainFile / "inside.txt"), PathNotFound);
    EXPECT_EQ(codeOf(folder.path()), AccessDenied);
    // Reads the form left by the call just above; another codeOf call in between would replace it.
    EXPECT_NE(form.find("это папка"), std::string::npos) << form << ": a folder is named as one on every system";
    EXPECT_EQ(graph, before);
}

TEST(GraphFileTest, OnlyOrdinaryFilesAreRead)
{
    TempFolder folder("graphfile");
#ifdef _WIN32
    // Device names open a device in any folder.
    const std::vector<fs::path> notFiles = {"NUL", "CON", folder.path() / "nul.txt", folder.path() / "CON"};
#elif defined(__EMSCRIPTEN__)
    // node's file layer, under the WebAssembly build's tests, reports a
    // named pipe as an ordinary file; a browser has neither.
    const std::vector<fs::path> notFiles = {"/dev/zero", "/dev/null"};
#else
    // Opening a pipe for reading normally waits for a writer, and none ever comes here, so a
    // loader that opens before it looks at the file type would hang the test.
    const fs::path pipe = folder.path() / "pipe.txt";
    ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
    const std::vector<fs::path> notFiles = {pipe, "/dev/zero", "/dev/null"};
#endif
    for (const fs::path& path : notFiles) {
        GraphState graph = UsedGraph();
        const GraphState before = graph;
        try {
            LoadGraph(graph, path); // must neither block nor read for ever
            ADD_FAILURE() << "read " << path;
        } catch (const IoError& error) {
            EXPECT_EQ(error.code(), AccessDenied) << error.what();
            EXPECT_NE(std::string(error.what()).find("не обычный файл"), std::string::npos) << error.what();
        }
        EXPECT_EQ(graph, before);
    }
    if (OnWindows)
        return; // links need rights there that a test cannot count on
    const fs::path link = folder.path() / "link.txt";
    // The target comes first, then the link. The file type must be taken from what the link points
    // to, not from the link itself.
    fs::create_symlink(folder.write("plain.txt", "2 1 2"), link);
    GraphState graph;
    LoadGraph(graph, link);
    EXPECT_EQ(graph.VertexCount, 2) << "a link to an ordinary file is fine";
}

TEST(GraphFileTest, NamesInMessagesShowTheirInvisibleBytes)
{
    TempFolder folder("graphfile");
    try {
        GraphState graph;
        // The file does not exist; the load fails just to get a message with the name in it. The
        // expected text holds the escapes spelled out as visible characters, not the bytes
        // themselves.
        LoadGraph(graph, folder.path() / "g\x01\xFF.txt");
        FAIL() << "loaded a missing file";
    } catch (const IoError& error) {
        // Windows names are UTF-16: the byte 0xFF is the letter ÿ there.
        const std::string shown = OnWindows ? "\"g\\x01ÿ.txt\"" : "\"g\\x01\\xFF.txt\"";
        EXPECT_NE(std::string(error.what()).find(shown), std::string::npos) << error.what();
    }
}

TEST(GraphFileTest, UnreadableFileIsAccessDenied)
{
    if (RunningAsRoot())
        GTEST_SKIP() << "root reads any file, so permissions cannot be taken away here";
    if (OnWindows)
        GTEST_SKIP() << "the standard library's permissions only mark a file read-only on Windows";
    TempFolder folder("graphfile");
    const fs::path file = folder.write("secret.txt", "1");
    // Taken away only after the file is written, since writing needs the permission.
    fs::permissions(file, fs::perms::none);
    GraphState graph;
    try {
        LoadGraph(graph, file);
        FAIL() << "read a file without read permission";
    } catch (const IoError& error) {
        EXPECT_EQ(error.code(), AccessDenied);
    }
}

// A 300 MB file of which only the start holds data; the rest is a hole the
// loader must never reach.
fs::path HugeFile(const TempFolder& folder, const std::string& start)
{
    const fs::path file = folder.write("huge.txt", start);
    // Growing a file this way fills it with zero bytes, which many file systems do not store, so
    // the test needs little disk space.
    fs::resize_file(file, 300ull * 1024 * 1024);
    return file;
}

TEST(GraphFileTest, HugeFilesAreRejectedAtTheirFirstFault)
{
    TempFolder folder("graphfile");
    // The expected code depends on the bytes drawn, and the fixed seed draws the same ones in each
    // run.
    std::mt19937 random(7);
    std::string noise(4096, '\0');
    for (char& c : noise)
        c = static_cast<char>(random());
    // The 21st repeat already breaks the neighbour limit, long before the 191st edge or the end of
    // the data.
    const std::string pairs = RepeatedEdges(20, "3 4", 2000);

    // The int conversions give both pairs the same type, which a braced list in a range-for needs.
    for (const auto& [start, code] : {std::pair{noise, int(InvalidNumber)}, std::pair{pairs, int(TooManyNeighbours)}}) {
        const fs::path file = HugeFile(folder, start);
        GraphState graph;
        // Started after the file is made, so that only the load is timed.
        const auto began = std::chrono::steady_clock::now();
        try {
            LoadGraph(graph, file);
            ADD_FAILURE() << "loaded a 300 MB file";
        } catch (const IoError& error) {
            EXPECT_EQ(error.code(), code) << error.what();
        }
        // Reading all 300 MB in this time would take 1200 MB a second, so a loader that reads to
        // the end before judging is likely to miss it.
        EXPECT_LT(std::chrono::steady_clock::now() - began, std::chrono::milliseconds(250));
    }
}

} // namespace
