// The window's moves through a traversal of the complete graph K20, each
// with the ratio to its reference.

#include "GraphTexts.h"
#include "MainForm.h"
#include "AutoRun.h"
#include "DocumentCommands.h"
#include "AdjacencyView.h"
#include "ExplanationPanel.h"
#include "FormView.h"
#include "Lesson.h"
#include "Navigation.h"
#include "PredictionSession.h"
#include "StatusLine.h"
#include "TreeView.h"
#include "ViewOptions.h"
#include "Prompts.h"
#include "RatioReporter.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QSlider>
#include <QTimer>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <fstream>
#include <functional>
#include <map>
#include <memory>

#include <sys/resource.h>

namespace {

// Hands out one file name; no box is ever shown.
class SilentPrompts : public Prompts {
public:
    QString file;

    void chooseFileToOpen(QWidget*, const QString&, const QString&, const QString&,
                          const std::function<void(const QString&)>& chosen) override
    {
        answer([&] { chosen(file); });
    }
    void showMessage(QWidget*, MessageIcon, const QString&, const QString& text) override
    {
        std::fprintf(stderr, "message: %s\n", qPrintable(text));
    }
    void askNumber(QWidget*, const QString&, const QString&, int, int, int, const std::function<void(int)>&) override {}
    void chooseFileToSave(QWidget*, const QString&, const QString&, const QString&, const QString&,
                          const std::function<void(const SaveTarget&)>&) override
    {
    }
    void askRandomGraph(QWidget*, const RandomGraphFields&, const std::function<void(const RandomGraphFields&)>&) override
    {
    }
    void askClassSet(QWidget*, const ClassSetFields&, const std::function<void(const ClassSetFields&)>&) override {}
    void askToSaveChanges(QWidget*, const std::function<void(SaveChoice)>& answered) override
    {
        answer([&] { answered(SaveChoice::Discard); });
    }
    void confirmLoseScore(QWidget*, const QString&, const std::function<void()>& agreed) override { answer(agreed); }
    std::unique_ptr<ProgressBox> showProgress(QWidget*, const QString&, const std::function<void()>&) override
    {
        return {};
    }
};

struct K20Window {
    K20Window()
    {
        prompts.file = folder.filePath(QStringLiteral("k20.txt"));
        std::ofstream(prompts.file.toStdString(), std::ios::binary) << CompleteGraphText();
        window.btnLoadFileClick();
    }

    QTemporaryDir folder;
    SilentPrompts prompts;
    TfrmMain window{prompts};
};

// Midway through the traversal from vertex 1: a step forward there and back.
constexpr int Midway = 21;

// Times the step from Midway, and what `after` adds to it, going back to
// the start between the runs.
void TimeStepFromMidway(benchmark::State& state, K20Window& k20, const std::function<void()>& after = {})
{
    for (auto _ : state) {
        state.PauseTiming();
        k20.window.navigation().restart();
        for (int i = 0; i < Midway; ++i)
            k20.window.btnStepClick();
        state.ResumeTiming();
        k20.window.btnStepClick();
        if (after)
            after();
    }
}

void BM_StepForwardAndRepaintK20(benchmark::State& state)
{
    K20Window k20;
    TimeStepFromMidway(state, k20);
}
BENCHMARK(BM_StepForwardAndRepaintK20)->Unit(benchmark::kMicrosecond);

void BM_StepBackAndRepaintK20(benchmark::State& state)
{
    K20Window k20;
    for (int i = 0; i <= Midway; ++i)
        k20.window.btnStepClick();
    for (auto _ : state) {
        k20.window.navigation().stepBack();
        state.PauseTiming();
        k20.window.btnStepClick();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_StepBackAndRepaintK20)->Unit(benchmark::kMicrosecond);

void BM_JumpToFinishK20(benchmark::State& state)
{
    std::size_t bytes = 0;
    for (auto _ : state) {
        state.PauseTiming();
        auto k20 = std::make_unique<K20Window>(); // a fresh history: the jump records every step
        state.ResumeTiming();
        k20->window.navigation().toFinish();
        state.PauseTiming();
        bytes = k20->window.lesson().history().bytes();
        k20.reset();
        state.ResumeTiming();
    }
    state.counters["history_bytes"] = double(bytes);
}
BENCHMARK(BM_JumpToFinishK20)->Unit(benchmark::kMillisecond)->Iterations(20);

// A step forward at 200 %: the parts the step changed are painted again,
// smoothed, at four times the pixels.
void BM_StepForwardAndRepaintK20At200(benchmark::State& state)
{
    K20Window k20;
    k20.window.form().setZoom(2);
    TimeStepFromMidway(state, k20);
}
BENCHMARK(BM_StepForwardAndRepaintK20At200)->Unit(benchmark::kMicrosecond);

// The student drags the window's edge: each new size lays out the form and
// the panel again and paints both pictures afresh at the new zoom.
void BM_ResizeWindowOneStep(benchmark::State& state)
{
    K20Window k20;
    for (int i = 0; i <= Midway; ++i)
        k20.window.btnStepClick();
    k20.window.show();
    const QSize at100 = k20.window.size();
    bool larger = false;
    for (auto _ : state) {
        larger = !larger;
        k20.window.resize(at100 * (larger ? 1.25 : 1.1));
    }
}
BENCHMARK(BM_ResizeWindowOneStep)->Unit(benchmark::kMillisecond);

// A step with the panel shown, its log and the layout that follows in the
// event loop, early and late in the run: the cost must not grow with the
// number of steps already logged.
// Times one step forward from step `at` in the shown window, with the
// layout and painting that follow in the event loop.
void TimeShownStepFrom(benchmark::State& state, K20Window& k20, int at)
{
    for (int i = 0; i < at; ++i)
        k20.window.btnStepClick();
    QApplication::processEvents();
    for (auto _ : state) {
        k20.window.btnStepClick();
        QApplication::processEvents();
        state.PauseTiming();
        k20.window.navigation().stepBack();
        QApplication::processEvents();
        state.ResumeTiming();
    }
}

void BM_StepWithPanelAtStep(benchmark::State& state)
{
    K20Window k20;
    k20.window.show();
    TimeShownStepFrom(state, k20, int(state.range(0)));
}
// Both are discoveries in the middle of a traversal: the step that ends a
// traversal shows its table of what it found, and costs more at any point.
BENCHMARK(BM_StepWithPanelAtStep)->Arg(50)->Arg(770)->Unit(benchmark::kMicrosecond);

// Every step of one traversal of K20 (40 steps) in the shown window, each
// with the layout and painting that follow: the second traversal, from step
// 41, and the last, from step 761. The steps of a whole traversal are alike
// early and late in the run, where single steps differ in their sentences.
void BM_TraversalWithPanel(benchmark::State& state)
{
    constexpr int StepsPerTraversal = 40;
    K20Window k20;
    k20.window.show();
    const int before = (int(state.range(0)) - 1) * StepsPerTraversal;
    for (auto _ : state) {
        state.PauseTiming();
        k20.window.lesson().goTo(before);
        QApplication::processEvents();
        state.ResumeTiming();
        for (int i = 0; i < StepsPerTraversal; ++i) {
            k20.window.btnStepClick();
            QApplication::processEvents();
        }
    }
}
BENCHMARK(BM_TraversalWithPanel)->Arg(2)->Arg(20)->Unit(benchmark::kMillisecond);

// The step of BM_StepForwardAndRepaintK20 with what the Дерево tab adds:
// the tree by levels painted afresh and the lists worded again.
void BM_StepWithTreeTabK20(benchmark::State& state)
{
    K20Window k20;
    TreeView& tree = *k20.window.panel().tree;
    tree.resize(246, 260);
    TimeStepFromMidway(state, k20, [&] {
        benchmark::DoNotOptimize(tree.picture());
        k20.window.panel().adjacency->render();
    });
}
BENCHMARK(BM_StepWithTreeTabK20)->Unit(benchmark::kMicrosecond);

// BM_StepWithPanelAtStep/50 with the Дерево tab open: what the student's
// screen costs more with the tree and the lists in view.
void BM_StepWithTreeTabShownK20(benchmark::State& state)
{
    K20Window k20;
    k20.window.show();
    k20.window.panel().tabs->setCurrentIndex(1);
    TimeShownStepFrom(state, k20, 50);
}
BENCHMARK(BM_StepWithTreeTabShownK20)->Unit(benchmark::kMicrosecond);

double CpuSeconds()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    const auto seconds = [](timeval t) { return double(t.tv_sec) + double(t.tv_usec) / 1e6; };
    return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

// The share of a core used while Авто steps K20 every 100 ms with the
// panel shown, for `seconds` from step `from`.
double AutoRunCpuShare(int from, int seconds)
{
    K20Window k20;
    k20.window.show();
    k20.window.form().tbTime->setValue(100);
    k20.window.lesson().goTo(from);
    QApplication::processEvents();
    k20.window.btnAutoClick();
    const double cpu = CpuSeconds();
    QElapsedTimer wall;
    wall.start();
    QEventLoop loop;
    QTimer::singleShot(seconds * 1000, &loop, &QEventLoop::quit);
    loop.exec();
    const double share = (CpuSeconds() - cpu) / (double(wall.nsecsElapsed()) / 1e9);
    k20.window.btnAutoClick();
    return share;
}

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);

    const double forward = reporter.nanoseconds["BM_StepForwardAndRepaintK20"] / 1000;
    const double back = reporter.nanoseconds["BM_StepBackAndRepaintK20"] / 1000;
    const double jump = reporter.nanoseconds["BM_JumpToFinishK20/iterations:20"] / 1000;
    const double bytes = reporter.counters["BM_JumpToFinishK20/iterations:20:history_bytes"];
    const double zoomed = reporter.nanoseconds["BM_StepForwardAndRepaintK20At200"] / 1000;
    const double resize = reporter.nanoseconds["BM_ResizeWindowOneStep"] / 1000;
    std::printf("\nstep forward + repaint + panel + status: %.0f us, %.2f of the 0.5 ms goal\n", forward, forward / 500);
    std::printf("step back + repaint + panel + status: %.0f us, %.2f of the 2 ms goal, %.2f times a step forward\n", back,
                back / 2000, back / forward);
    std::printf("jump to the finish (801 steps recorded): %.1f ms, %.2f of the 100 ms goal\n", jump / 1000,
                jump / 100000);
    std::printf("step forward + repaint at 200 %%: %.2f ms, %.2f of the 4 ms goal, %.2f times the step at 100 %% "
                "(goal <= 4)\n",
                zoomed / 1000, zoomed / 4000, zoomed / forward);
    std::printf("window resized by one step: %.2f ms, %.2f of the 16 ms goal (one frame)\n", resize / 1000,
                resize / 16000);
    const double early = reporter.nanoseconds["BM_StepWithPanelAtStep/50"] / 1000;
    const double late = reporter.nanoseconds["BM_StepWithPanelAtStep/770"] / 1000;
    std::printf("step with the panel at step 770: %.0f us, at step 50: %.0f us, ratio %.2f\n", late, early,
                late / early);
    const double firstRun = reporter.nanoseconds["BM_TraversalWithPanel/2"] / 40000;
    const double lastRun = reporter.nanoseconds["BM_TraversalWithPanel/20"] / 40000;
    std::printf("mean step with the panel over the last traversal (steps 761-800): %.0f us, over the second "
                "(steps 41-80): %.0f us, ratio %.2f (goal <= 1.1)\n",
                lastRun, firstRun, lastRun / firstRun);
    const double tree = reporter.nanoseconds["BM_StepWithTreeTabK20"] / 1000;
    std::printf("step forward + both pictures + lists + panel: %.0f us, %.2f of the 0.8 ms goal (0.5 ms + 0.3 ms), "
                "%.0f us more than the step alone\n",
                tree, tree / 800, tree - forward);
    const double shownTree = reporter.nanoseconds["BM_StepWithTreeTabShownK20"] / 1000;
    std::printf("step with the window shown, Дерево tab: %.0f us, Пояснения tab: %.0f us, %.0f us more "
                "(%.2f of the 0.3 ms allowed)\n",
                shownTree, early, shownTree - early, (shownTree - early) / 300);
    constexpr int AutoSeconds = 20;
    const double first = AutoRunCpuShare(0, AutoSeconds);
    const double last = AutoRunCpuShare(801 - 10 * AutoSeconds - 10, AutoSeconds);
    std::printf("Авто at 100 ms with the panel, share of a core: first %d s %.1f %%, last %d s %.1f %% "
                "(goal <= 2 %%), ratio of the last to the goal %.2f\n",
                AutoSeconds, 100 * first, AutoSeconds, 100 * last, last / 0.02);
    std::printf("history of a whole run: %.2f MiB, %.2f of the 16 MiB goal\n", bytes / 1048576, bytes / (16 << 20));
    return 0;
}
