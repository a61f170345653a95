#pragma once

#include <QTextEdit>

class StepHistory;

// Every step so far, one numbered line each. A step appends its line
// without laying out the others, and a step back cuts the lines after it,
// so a step costs the same at the end of a long run as at its start.
class StepLog : public QTextEdit {
    Q_OBJECT

public:
    explicit StepLog(QWidget* parent);

    // The lines of the history's steps up to its current one.
    void follow(const StepHistory& history);
    // Forgets every line, to word them again (in another language).
    void forget();
    QStringList lines() const;
    // The newest line at the bottom.
    void showNewest();

private:
    int logged_ = 0; // lines shown
};
