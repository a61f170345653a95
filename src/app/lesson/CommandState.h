#pragma once

// What every command may do now: one pure function of where the lesson
// stands, so that the menus, the keys and the form's buttons cannot
// disagree.
struct LessonFacts {
    bool hasGraph = false;
    bool finished = false;
    bool canStepBack = false;
    bool timerRunning = false;
    bool questionOpen = false;
    bool predicting = false; // prediction mode is on

    bool operator==(const LessonFacts&) const = default;
};

struct CommandState {
    bool step = false;         // also the Step button
    bool autoRun = false;      // also the Auto button; it stops a running timer
    bool stepBack = false;
    bool toEndOfTraversal = false;
    bool toFinish = false;
    bool goToTraversal = false;
    bool restart = false;
    bool graphCommands = false; // save, pictures, protocol, copy, edits of the graph
    bool headLeaves = false;    // an answer to the open question
    bool answerKey = false;     // the worksheet, slides and animation, which answer every question
    bool answerBooklet = false; // a class set's, of graphs of its own: it needs no graph, but answers too

    bool operator==(const CommandState&) const = default;
};

CommandState CommandsFor(const LessonFacts& facts);
