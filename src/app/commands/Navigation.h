#pragma once

class AutoRun;
class CommandRunner;
class Lesson;
class PredictionSession;
class ViewOptions;

// Moving through the lesson: a step (in prediction mode, its question
// first), the timer's tick, a step back, the jumps and starting over. Every
// move other than a step stops a running timer.
class Navigation {
public:
    Navigation(Lesson& lesson, PredictionSession& prediction, AutoRun& autoRun, ViewOptions& options,
               CommandRunner& runner);

    void step();
    void tick();
    void toggleAuto();
    void stepBack();
    void toEndOfTraversal();
    void toFinish();
    void goToTraversal();
    void restart();
    void setPrediction(bool on);
    // The tree path to a vertex the traversal has reached, on both pictures
    // and in the panel; false, and nothing changed, for any other vertex.
    bool showPathTo(int vertex);
    // Escape: false when no path was shown.
    bool hidePath();

private:
    void askedForStep(bool byStudent);

    Lesson& lesson_;
    PredictionSession& prediction_;
    AutoRun& autoRun_;
    ViewOptions& options_;
    CommandRunner& runner_;
};
