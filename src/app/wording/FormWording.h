#pragma once

#include "GraphTitle.h"

#include <QCoreApplication>
#include <QString>

#include <vector>

class Lesson;
class PredictionSession;
class StepHistory;

// The graphs that come with the program, each by its file and its title.
struct ExampleGraph {
    const char* file;
    QString title;
};

// The window's words that follow the lesson: its title, the caption under
// the control panel, the status line, the names of graphs.
class FormWording {
    Q_DECLARE_TR_FUNCTIONS(FormWording)

public:
    static QString applicationTitle();
    // The settings file could not be read: where its copy will be kept.
    static QString settingsDamaged(const QString& copyPath);

    // The caption `lblNote`: the traversal under way, or the diameter at the
    // finish. Before the first step it is hidden, with the first words it
    // will show.
    static QString note(const StepHistory& history);
    static QString autoButton(bool running);
    // The words at the two ends of the queue strip, with the marks on.
    static QString queueHead();
    static QString queueTail();

    static QString graphTitle(const GraphTitle& title);
    static QString status(const Lesson& lesson, const PredictionSession& prediction);
    static QString score(const PredictionSession& prediction);

    static std::vector<ExampleGraph> examples();
    // In a browser Выход cannot close the page.
    static QString closeTheTab();
    // A larger zoom was asked for than the screen has room for.
    static QString zoomCapped(int percent);
    // In a browser a dropped file arrives without its name.
    static QString dropInBrowser();
};
