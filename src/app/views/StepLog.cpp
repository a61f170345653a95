#include "StepLog.h"

#include "PaintedInBands.h"
#include "ShapedGlyphs.h"
#include "StepHistory.h"
#include "StepWording.h"

#include <QAbstractTextDocumentLayout>
#include <QScrollBar>
#include <QTextDocument>
#include <QtMath>
#include <QTextBlock>
#include <QTextCursor>

StepLog::StepLog(QWidget* parent)
    : QTextEdit(parent)
{
    setReadOnly(true);
    setAcceptRichText(false);
    // Always there, so that the lines wrap the same way however the log
    // came to its length.
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    PaintInBands(*verticalScrollBar());
    setUndoRedoEnabled(false);
    setFocusPolicy(Qt::NoFocus);
    KeepShapedGlyphs(*document());
    // The newest line stays in view when the log's room changes too, as it
    // does when the table of a traversal's end comes and goes above it.
    connect(verticalScrollBar(), &QScrollBar::rangeChanged, this, &StepLog::showNewest);
}

void StepLog::follow(const StepHistory& history)
{
    const int step = history.step();
    if (logged_ > step) {
        // Everything after the line of this step goes, in one cut.
        QTextCursor cut(document());
        cut.beginEditBlock();
        if (step > 0)
            cut.setPosition(document()->findBlockByNumber(step).position() - 1);
        cut.movePosition(QTextCursor::End, QTextCursor::KeepAnchor);
        cut.removeSelectedText();
        cut.endEditBlock();
        logged_ = step;
    }
    if (logged_ < step) {
        QTextCursor end(document());
        // One edit: the new lines are laid out once, at its end.
        end.beginEditBlock();
        end.movePosition(QTextCursor::End);
        for (int k = logged_ + 1; k <= step; ++k) {
            if (k > 1)
                end.insertBlock();
            end.insertText(tr("%1. %2").arg(k).arg(StepWording::sentence(history.outcomeAt(k), history.stateAt(k))));
        }
        end.endEditBlock();
        logged_ = step;
    }
    showNewest();
}

void StepLog::forget()
{
    clear();
    logged_ = 0;
}

QStringList StepLog::lines() const
{
    return logged_ == 0 ? QStringList() : toPlainText().split(QLatin1Char('\n'));
}

QSize StepLog::minimumSizeHint() const
{
    // Five lines at least, whatever takes the room above (a traversal's
    // table, the score at its end): the page scrolls rather than the log
    // shrink to a line.
    const int lines = 5;
    const int margins = 2 * (frameWidth() + qCeil(document()->documentMargin()));
    return {QTextEdit::minimumSizeHint().width(), lines * fontMetrics().lineSpacing() + margins};
}

void StepLog::showNewest()
{
    // The last line at the bottom, whatever was shown before; the log is laid
    // out to its end first, as it may not be yet after many lines at once.
    document()->documentLayout()->documentSize();
    QScrollBar* bar = verticalScrollBar();
    bar->setValue(bar->maximum());
}
