#pragma once

#include <QDockWidget>

class LegendView;
class PseudocodeView;
class QuestionBox;
class QLabel;
class QListWidget;
class QTabWidget;
class StepHistory;

// The panel beside the form: what the last step did, the neighbours of the
// vertex being expanded, every step so far, the finish summary and the
// legend of the pictures.
class ExplanationPanel : public QDockWidget {
    Q_OBJECT

public:
    // As tall as `height`, whatever it shows, so that the window keeps its size.
    ExplanationPanel(int height, QWidget* parent);

    // Shows the history's current moment; the log keeps one line per step
    // up to it.
    void showMoment(const StepHistory& history);
    void showHints(bool on);
    void retranslate();

    QTabWidget* tabs;
    QuestionBox* questionBox;
    QLabel* lblWhatHeading;
    QLabel* lblWhat;
    QLabel* lblNeighbours;
    QLabel* lblSummary;
    QLabel* lblLogHeading;
    QListWidget* log;
    LegendView* legend;
    PseudocodeView* algorithm;

private:
    void syncLog(const StepHistory& history);
};
