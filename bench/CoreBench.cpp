// Stepping, drawing and loading, each with the ratio to its reference.

#include "BfsStepper.h"
#include "GraphFile.h"
#include "GraphPicture.h"
#include "GraphTexts.h"
#include "IoError.h"
#include "QueueStrip.h"
#include "RatioReporter.h"

#include <QGuiApplication>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <random>

namespace fs = std::filesystem;

namespace {

// Times the graph core without a window: stepping a traversal, painting its pictures, and loading
// files both valid and malformed. The registered functions run inside main through a
// RatioReporter, which keeps each time by benchmark name so that main can print it against a goal
// or against the valid load. The stepping benchmark copies a loaded graph for each iteration and
// counts calls up to Finish, and main divides its time by that count. The loading ones share one
// loop that also checks whether the file was accepted or rejected as expected.
void BM_StepWholeRunK20(benchmark::State& state)
{
    const GraphState fresh = LoadedGraph(CompleteGraphText());
    std::int64_t calls = 0;
    for (auto _ : state) {
        GraphState graph = fresh;
        StepKind kind;
        do {
            kind = BfsStep(graph).Kind;
            ++calls;
        } while (kind != StepKind::Finish);
        benchmark::DoNotOptimize(graph.Radius);
    }
    state.counters["calls_per_run"] = double(calls) / double(state.iterations());
}
BENCHMARK(BM_StepWholeRunK20);

// The picture of K20 at the end of the traversal from vertex 1: every other
// vertex discovered at distance 1, every edge from 1 a tree edge.
void BM_DrawK20(benchmark::State& state)
{
    GraphState graph = LoadedGraph(CompleteGraphText());
    // Runs before the timed loop, so each iteration paints the same state: 21 of the 40 calls that
    // one source takes in K20.
    for (int call = 0; call < 21; ++call)
        BfsStep(graph);
    QImage picture = NewCanvas(QSize(481, 481));
    QImage strip = NewCanvas(QSize(721, 17));
    for (auto _ : state) {
        PaintGraph(picture, graph);
        PaintQueue(strip, graph);
    }
    benchmark::DoNotOptimize(picture.constBits());
}
BENCHMARK(BM_DrawK20)->Unit(benchmark::kMicrosecond);

class TempFile {
public:
    // A size no larger than the text leaves the file at its own length, so 0 means no padding; a
    // larger one extends it with NUL bytes.
    TempFile(const std::string& start, std::uintmax_t size)
        : path_(fs::temp_directory_path() / ("bench-" + std::to_string(counter_++) + ".txt"))
    {
        // The unnamed stream is destroyed at the end of this statement, so the text is flushed and
        // the file closed before it is resized.
        std::ofstream(path_, std::ios::binary) << start;
        if (size > start.size())
            fs::resize_file(path_, size);
    }
    ~TempFile() { fs::remove(path_); }
    const fs::path& path() const { return path_; }

private:
    // Gives each file of this process its own name.
    static inline int counter_ = 0;
    fs::path path_;
};

constexpr std::uintmax_t Huge = 300ull * 1024 * 1024;

void LoadRepeatedly(benchmark::State& state, const fs::path& file, bool expectError)
{
    // One graph serves all iterations, so later loads start from what the earlier ones left in it.
    GraphState graph;
    for (auto _ : state) {
        try {
            LoadGraph(graph, file);
            if (expectError)
                state.SkipWithError("a hostile file loaded");
        } catch (const IoError&) {
            if (!expectError)
                state.SkipWithError("the valid file was rejected");
        }
    }
}

void BM_LoadValid190Edges(benchmark::State& state)
{
    const TempFile file(CompleteGraphText(), 0);
    LoadRepeatedly(state, file.path(), false);
}
BENCHMARK(BM_LoadValid190Edges)->Unit(benchmark::kMicrosecond);

void BM_Reject300MBRandomBytes(benchmark::State& state)
{
    // The fixed seed gives the same bytes on every run, which keeps the timings comparable.
    std::mt19937 random(1);
    std::string start(4096, '\0');
    for (char& c : start)
        c = static_cast<char>(random());
    const TempFile file(start, Huge);
    LoadRepeatedly(state, file.path(), true);
}
BENCHMARK(BM_Reject300MBRandomBytes)->Unit(benchmark::kMicrosecond);

void BM_Reject300MBEdgePairs(benchmark::State& state)
{
    // Looks valid up to the 191st edge; the rest of the 300 MB is never read.
    std::string start = CompleteGraphText();
    // Each round adds five bytes, so the text ends at 65536 to 65540 bytes and NUL padding
    // follows.
    while (start.size() < 65536)
        start += "\r\n1 2";
    const TempFile file(start, Huge);
    LoadRepeatedly(state, file.path(), true);
}
BENCHMARK(BM_Reject300MBEdgePairs)->Unit(benchmark::kMicrosecond);

void BM_Reject300MBBlanks(benchmark::State& state)
{
    // The worst file there is: NUL bytes (blanks) that never end in a number,
    // read up to the size cap before the loader gives up.
    const TempFile file("", Huge);
    LoadRepeatedly(state, file.path(), true);
}
BENCHMARK(BM_Reject300MBBlanks)->Unit(benchmark::kMicrosecond);

void BM_RejectEndlessDevice(benchmark::State& state)
{
    // The device never reports an end of file, so this finishes only because the loader stops
    // reading by itself.
    LoadRepeatedly(state, "/dev/zero", true);
}
BENCHMARK(BM_RejectEndlessDevice)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char** argv)
{
    // Must come before the application object, which picks its platform plugin on construction; a
    // platform set by the caller is kept.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);

    // The keys must match the registered function names, since a missing key reads as 0.
    const double perCall = reporter.nanoseconds["BM_StepWholeRunK20"] / reporter.counters["BM_StepWholeRunK20:calls_per_run"];
    const double frame = reporter.nanoseconds["BM_DrawK20"];
    const double valid = reporter.nanoseconds["BM_LoadValid190Edges"];
    std::printf("\nstepper: %.1f ns per call, %.4f of the 1 us goal\n", perCall, perCall / 1000);
    // For example, 250000 ns prints as 250.0 us, 0.250 of the goal and 0.0150 of a 60 Hz frame.
    std::printf("drawing: %.1f us per frame, %.3f of the 1 ms goal, %.4f of a 60 Hz frame (16.7 ms)\n", frame / 1000,
                frame / 1e6, frame / 16.7e6);
    std::printf("loading: valid 190-edge file %.1f us\n", valid / 1000);
    for (const char* name :
         {"BM_Reject300MBRandomBytes", "BM_Reject300MBEdgePairs", "BM_Reject300MBBlanks", "BM_RejectEndlessDevice"})
        std::printf("  %s: %.1f us, %.2f times the valid load (goal <= 10)\n", name,
                    reporter.nanoseconds[name] / 1000, reporter.nanoseconds[name] / valid);
    return 0;
}
