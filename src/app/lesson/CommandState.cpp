/*
 * Derives the commands' availability from the lesson's facts alone, keeping no state between
 * calls.
 */
#include "CommandState.h"

CommandState CommandsFor(const LessonFacts& facts)
{
    const bool canGoOn = facts.hasGraph && !facts.finished;
    // With the timer running at the finish, step is false but autoRun stays true, so it can be
    // stopped.
    return {
        .step = canGoOn,
        .autoRun = canGoOn || facts.timerRunning,
        .stepBack = facts.canStepBack,
        .toEndOfTraversal = canGoOn,
        .toFinish = canGoOn,
        .goToTraversal = facts.hasGraph,
        .restart = facts.canStepBack,
        .graphCommands = facts.hasGraph,
        .headLeaves = facts.questionOpen,
        .answerKey = facts.hasGraph && !facts.predicting,
        .answerBooklet = !facts.predicting,
    };
}
