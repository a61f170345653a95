#pragma once

#include <QWidget>

class QLabel;
class QListWidget;
class StepHistory;

// The pseudocode with the lines of the last step highlighted, and the
// values of its variables at this moment.
class PseudocodeView : public QWidget {
    Q_OBJECT

public:
    explicit PseudocodeView(QWidget* parent = nullptr);

    void showMoment(const StepHistory& history);
    void retranslate();

    QListWidget* code;
    QLabel* lblHeading;
    QLabel* lblVariables;

private:
    void clearHighlights();
};
