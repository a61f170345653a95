#pragma once

#include "BfsStepper.h"

// Prediction: before a step is shown, the student says what it will do.
// The expected answer is what the stepper does on a copy of the state; the
// judgement says why a wrong answer is wrong, in facts the student can
// check on the screen.

enum class QuestionKind {
    None,      // a start step: nothing to predict
    NextEvent, // a discovery or a dequeue: which vertex is found, or the head leaves
    Radius,    // the dequeue that empties the queue: the source's radius
    Diameter,  // the finish
    Level,     // after a discovery predicted right: the level the vertex gets
};

struct Question {
    QuestionKind Kind = QuestionKind::None;
    int Vertex = 0; // the head (NextEvent), the source (Radius) or the vertex found (Level)
};

Question QuestionFor(const StepOutcome& next);
// The second question of a discovery: the level of the vertex it finds.
Question LevelQuestionFor(const StepOutcome& next);

struct Answer {
    enum class Kind { Vertex, HeadLeaves, Number };
    Kind Kind = Kind::Vertex;
    int Value = 0; // the vertex or the number
};

enum class Reason {
    Right,
    AlreadyVisited,   // the named vertex is visited already
    NotANeighbour,    // the named vertex is not in the head's list
    LaterInList,      // an unvisited neighbour, but another comes first
    HeadHasNeighbour, // "the head leaves", but it still finds a vertex
    HeadIsDone,       // a vertex named, but the head has no unvisited neighbour left
    WrongNumber,      // a radius or diameter that is not the one measured
};

struct Judgement {
    Reason Why = Reason::Right;
    bool right() const { return Why == Reason::Right; }
    int Head = 0;     // the vertex being expanded
    int Expected = 0; // the vertex found next (NextEvent), or the right number
    int Answered = 0; // the vertex or number the student gave
    int Farthest = 0; // Radius: the vertex whose distance it is
};

// `before` is the state the step starts from, `next` what the step does.
// A step that asks nothing (a start) has no wrong answer.
Judgement Judge(const GraphState& before, const StepOutcome& next, const Answer& answer);
// The level question's judgement: the vertex found gets its finder's level
// plus one.
Judgement JudgeLevel(const GraphState& before, const StepOutcome& next, const Answer& answer);
