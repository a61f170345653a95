// Moving through the recorded traversal: step back, the jumps, and showing
// any recorded moment exactly as stepping there by hand left the window.
#include "MainForm.h"

#include "ImageView.h"
#include "GraphPicture.h"
#include "PredictionMode.h"
#include "Prompts.h"

#include <QLabel>
#include <QTableWidget>
#include <QTimer>

#include <algorithm>

void TfrmMain::stepBack()
{
    stopTimer();
    prediction_->dropQuestion();
    history_.stepBack();
    showMoment();
}

void TfrmMain::runToEndOfTraversal()
{
    jumpTo(history_.endOfCurrentTraversal());
}

void TfrmMain::runToFinish()
{
    jumpTo(history_.totalSteps());
}

void TfrmMain::goToTraversal()
{
    const int count = graph().VertexCount;
    const auto source = prompts_.askNumber(this, tr("Перейти к обходу"),
                                           tr("Обход из вершины (от 1 до %1):").arg(count), 1, count,
                                           std::clamp(graph().StartVertex, 1, count));
    if (source)
        jumpTo(history_.startOfTraversalFrom(*source));
}

void TfrmMain::restart()
{
    jumpTo(0);
    prediction_->resetScore();
    updateCommands();
}

void TfrmMain::jumpTo(int step)
{
    stopTimer();
    prediction_->dropQuestion();
    if (step < 0)
        return;
    history_.goTo(step);
    showMoment();
}

void TfrmMain::stopTimer()
{
    if (tmrAuto->isActive())
        btnAutoClick();
}

// Shows the current moment of the history exactly as stepping there by hand
// would have left the window.
void TfrmMain::showMoment()
{
    const int step = history_.step();
    restoreCanvas();
    DrawQueue();
    showRadiusRows();
    lblNote->setVisible(step > 0);
    if (step == 0)
        lblNote->setText(noteAtLoad_);
    else
        lblNote->setText(tr("Обход из вершины №%1").arg(graph().StartVertex));
    setSteppingEnabled(true);
    if (history_.finished())
        showFinish(history_.outcomeAt(step));
    updateCommands();
}

// The canvas is never cleared between the steps of one traversal, so what it
// shows depends on what was painted before. Within a traversal every paint
// covers the same disks and rings, and an edge only ever turns from red to
// blue; so painting the moment the canvas was last cleared, then the moment
// itself, gives exactly the pixels that painting every step in between gives.
void TfrmMain::restoreCanvas()
{
    int cleared = history_.step();
    while (cleared > 0 && history_.outcomeAt(cleared).Kind != StepKind::Start)
        --cleared;
    ClearCanvas(im->canvas(), cleared == 0 ? Qt::black : Qt::white);
    PaintGraph(im->canvas(), history_.stateAt(cleared));
    if (cleared != history_.step())
        PaintGraph(im->canvas(), graph());
    im->update();
}

void TfrmMain::showRadiusRows()
{
    clearRadiusRows();
    for (int step = 1; step <= history_.step(); ++step) {
        const StepOutcome& outcome = history_.outcomeAt(step);
        if (outcome.RadiusRecorded)
            appendRadiusRow(outcome.Source, outcome.Radius);
    }
}
