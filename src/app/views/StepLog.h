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

    // The log takes the room the paragraphs above it leave, down to five
    // lines; it asks for no more, or the page would outgrow the
    // panel and its newest lines would fall below the panel's edge.
    QSize sizeHint() const override { return minimumSizeHint(); }
    QSize minimumSizeHint() const override;

private:
    int logged_ = 0; // lines shown
};
