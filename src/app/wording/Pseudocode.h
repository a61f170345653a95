#pragma once

#include "BfsStepper.h"

#include <QCoreApplication>
#include <QString>
#include <QStringList>

#include <vector>

// The algorithm as the program runs it, in a few lines a student could turn
// into code, and which of its lines each kind of step executes.
class Pseudocode {
    Q_DECLARE_TR_FUNCTIONS(Pseudocode)

public:
    static QStringList lines();

    enum class Mark {
        Executed,       // the line ran
        ConditionFalse, // the line's test ran and came out false
    };
    struct Highlight {
        int line; // from 1
        Mark mark;
        QString note; // what the false test was about, if anything
    };

    // The lines the step executed, in line order.
    static std::vector<Highlight> highlightsFor(const StepOutcome& step);

    // The variables of the pseudocode at this moment, a line each.
    static QStringList variables(const StepOutcome* lastStep, const GraphState& state);

private:
    static QString falseNote(int line, const StepOutcome& step);
};
