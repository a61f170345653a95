#pragma once

#include <QImage>
#include <QString>

class StepHistory;

// What the screen draws over the picture at a moment, as the window shows it.
struct PictureMarks {
    bool hints = false;
    bool nextStepHidden = false; // prediction mode: nothing that tells the next step
    int picked = 0;              // the vertex picked in edge mode, 0: none
    QString headWord;            // the queue strip's words, translated
    QString tailWord;
};

// The picture of the history's moment (alone, or with the queue strip in
// its place below it, as on the form), with the marks the screen shows, at
// the given device pixel ratio.
QImage MomentImage(const StepHistory& history, const PictureMarks& marks, bool withStrip, qreal devicePixelRatio);
