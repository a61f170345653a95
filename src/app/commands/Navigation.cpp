/*
 * Moves the lesson along its run on behalf of the menus and the timer. Steps from either go
 * through askedForStep() to the prediction session, which may open a question; jumps stop the
 * timer and go straight to the lesson. A shown path is kept in ViewOptions as its target vertex,
 * with 0 for none.
 */
#include "Navigation.h"

#include "AnswersGuard.h"
#include "AutoRun.h"
#include "CommandRunner.h"
#include "Lesson.h"
#include "PredictionSession.h"
#include "PromptWording.h"
#include "Prompts.h"
#include "TraversalTree.h"
#include "ViewOptions.h"

#include <algorithm>

Navigation::Navigation(Lesson& lesson, PredictionSession& prediction, AutoRun& autoRun, ViewOptions& options,
                       CommandRunner& runner)
    : lesson_(lesson)
    , prediction_(prediction)
    , autoRun_(autoRun)
    , options_(options)
    , runner_(runner)
{
}

void Navigation::step()
{
    askedForStep(true);
}

// In prediction mode the timer waits for each answer: it only paces the
// questions and the steps they reveal.
void Navigation::tick()
{
    askedForStep(false);
}

void Navigation::askedForStep(bool byStudent)
{
    hidePath();
    prediction_.step(byStudent);
    // A question is read in the panel.
    if (prediction_.questionOpen())
        options_.setPanelShown(true);
}

void Navigation::toggleAuto()
{
    autoRun_.toggle();
}

void Navigation::stepBack()
{
    autoRun_.stop();
    lesson_.stepBack();
}

void Navigation::toEndOfTraversal()
{
    autoRun_.stop();
    lesson_.goToEndOfTraversal();
}

void Navigation::toFinish()
{
    autoRun_.stop();
    lesson_.goToFinish();
}

void Navigation::goToTraversal()
{
    const int count = lesson_.graph().VertexCount;
    // The clamp keeps the suggested number in range: with 6 vertices, a start of 0 is offered as 1
    // and a start of 9 as 6. It needs at least one vertex in the graph. The timer is stopped only
    // once a number is given.
    runner_.prompts().askNumber(&runner_.window(), PromptWording::goToTraversalCaption(),
                                PromptWording::goToTraversalLabel(count), 1, count,
                                std::clamp(lesson_.graph().StartVertex, 1, count), [this](int source) {
                                    autoRun_.stop();
                                    lesson_.goToTraversalFrom(source);
                                });
}

void Navigation::restart()
{
    // All three steps wait for consent, so a student who declines keeps the place, the timer and
    // the score.
    WhenAnswersMayGo(runner_, prediction_, ScoreLoss::Restart, [this] {
        autoRun_.stop();
        lesson_.goTo(0);
        prediction_.resetScore();
    });
}

void Navigation::setPrediction(bool on)
{
    if (on)
        options_.setPanelShown(true);
    prediction_.setEnabled(on);
}

bool Navigation::showPathTo(int vertex)
{
    // An empty path means there is nothing to show; a path already shown then stays.
    if (TreePathTo(lesson_.graph(), vertex).empty())
        return false;
    options_.showPathTo(vertex);
    return true;
}

bool Navigation::hidePath()
{
    // Read before clearing, so the caller learns whether a path was there to hide.
    const bool shown = options_.pathTarget() != 0;
    options_.showPathTo(0);
    return shown;
}
