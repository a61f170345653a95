// A step of the program in the browser, timed in the page: K20 from the
// middle of the traversal from vertex 1, each step with the repaint of the
// window's pictures, panel and status line that follows it (as the desktop's
// BM_StepForwardAndRepaintK20). Says the figures on the console, where
// scripts/web.sh bench reads them.
#include "DocumentCommands.h"
#include "LessonLink.h"
#include "MainForm.h"
#include "Navigation.h"
#include "Prompts.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QTimer>

#include <algorithm>
#include <cstdio>
#include <memory>
#include <vector>

namespace {

// Asks nothing: no box is shown while the steps are timed.
class SilentPrompts : public Prompts {
public:
    void chooseFileToOpen(QWidget*, const QString&, const QString&, const QString&,
                          const std::function<void(const QString&)>&) override
    {
    }
    void showMessage(QWidget*, MessageIcon, const QString&, const QString& text) override
    {
        std::printf("message: %s\n", qPrintable(text));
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
    void askToSaveChanges(QWidget*, const std::function<void(SaveChoice)>&) override {}
    void confirmLoseScore(QWidget*, const QString&, const std::function<void()>& agreed) override { answer(agreed); }
    std::unique_ptr<ProgressBox> showProgress(QWidget*, const QString&, const std::function<void()>&) override
    {
        return {};
    }
};

QString CompleteGraphLink()
{
    QString edges;
    for (int u = 1; u <= MaxVertices; ++u)
        for (int v = u + 1; v <= MaxVertices; ++v)
            edges += QStringLiteral("%1%2-%3").arg(edges.isEmpty() ? "" : ",").arg(u).arg(v);
    return QStringLiteral("graph=20:") + edges;
}

void TimeSteps(TfrmMain& window)
{
    constexpr int Midway = 21;
    constexpr int Runs = 200;
    std::vector<double> milliseconds;
    for (int run = 0; run < Runs; ++run) {
        window.navigation().restart();
        for (int i = 0; i < Midway; ++i)
            window.btnStepClick();
        QCoreApplication::processEvents();
        QElapsedTimer timer;
        timer.start();
        window.btnStepClick();
        QCoreApplication::processEvents(); // the repaint the step asked for
        milliseconds.push_back(double(timer.nsecsElapsed()) / 1e6);
    }
    std::sort(milliseconds.begin(), milliseconds.end());
    std::printf("web step: median %.3f ms, quartiles %.3f to %.3f ms over %d steps\n", milliseconds[Runs / 2],
                milliseconds[Runs / 4], milliseconds[3 * Runs / 4], Runs);
}

} // namespace

int main(int argc, char* argv[])
{
    static int applicationArgc = argc; // the event loop outlives main in a browser
    auto* app = new QApplication(applicationArgc, argv);
    auto* prompts = new SilentPrompts;
    auto* window = new TfrmMain(*prompts);
    window->fillPage();
    window->documents().openLessonLink(ReadLessonLink(CompleteGraphLink()));
    QTimer::singleShot(500, window, [window] { TimeSteps(*window); });
    return app->exec();
}
