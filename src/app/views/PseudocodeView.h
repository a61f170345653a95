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

    // The lines the history's last step ran, and the variables now, in the
    // language now in use.
    void render(const StepHistory& history);

    QListWidget* code = nullptr;
    QLabel* lblHeading;
    QLabel* lblVariables = nullptr;

protected:
    void changeEvent(QEvent* event) override;

private:
    void clearHighlights();
};
