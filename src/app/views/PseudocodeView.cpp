/*
 * Lists the algorithm's numbered lines and, under them, the variables. Each render first puts
 * every line back to its plain state, then marks the lines the last step touched and appends their
 * notes, so nothing carries over from the step shown before. The code and the variables share a
 * monospaced font derived from the panel's own, which is derived again whenever that changes.
 */
#include "PseudocodeView.h"

#include "Pseudocode.h"
#include "StepHistory.h"

#include <QFontDatabase>
#include <QLabel>
#include <QListWidget>
#include <QVBoxLayout>

namespace {

const QColor ExecutedColour(255, 236, 140);
const QColor FalseColour(222, 226, 232);

QString Numbered(int line, const QString& text)
{
    return QStringLiteral("%1 %2").arg(line, 2).arg(text);
}

} // namespace

namespace {

// Monospaced, a little smaller than the panel's text, whatever its size.
QFont CodeFont(const QFont& text)
{
    QFont mono = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    // A font set in points has no pixel size (-1), so points are converted at 96 per inch: 9
    // points give 12 pixels, and the code gets 11.
    const int size = text.pixelSize() > 0 ? text.pixelSize() : qRound(text.pointSizeF() * 4 / 3);
    mono.setPixelSize(std::max(1, qRound(size * 10.0 / 11)));
    return mono;
}

} // namespace

void PseudocodeView::changeEvent(QEvent* event)
{
    // An explicit size no longer follows the panel's, so it is set again here, once both widgets
    // exist.
    if (event->type() == QEvent::FontChange && code && lblVariables) {
        code->setFont(CodeFont(font()));
        lblVariables->setFont(code->font());
    }
    QWidget::changeEvent(event);
}

PseudocodeView::PseudocodeView(QWidget* parent)
    : QWidget(parent)
{
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(6, 6, 6, 6);
    code = new QListWidget(this);
    code->setFont(CodeFont(font()));
    code->setFocusPolicy(Qt::NoFocus);
    code->setSelectionMode(QAbstractItemView::NoSelection);
    code->setWordWrap(true);
    const QStringList lines = Pseudocode::lines();
    for (int i = 0; i < lines.size(); ++i)
        code->addItem(Numbered(i + 1, lines[i]));
    layout->addWidget(code, 1);

    lblHeading = new QLabel(this);
    QFont bold; // bold only: the size follows the panel's
    bold.setBold(true);
    lblHeading->setFont(bold);
    layout->addWidget(lblHeading);
    lblVariables = new QLabel(this);
    lblVariables->setWordWrap(true);
    lblVariables->setFont(code->font());
    layout->addWidget(lblVariables);
}

void PseudocodeView::clearHighlights()
{
    const QStringList lines = Pseudocode::lines();
    for (int i = 0; i < code->count(); ++i) {
        QListWidgetItem* item = code->item(i);
        // The text is rebuilt too, because render appends notes to it.
        item->setText(Numbered(i + 1, lines[i]));
        item->setBackground(QBrush());
        item->setData(Qt::UserRole, QVariant());
    }
}

void PseudocodeView::render(const StepHistory& history)
{
    lblHeading->setText(tr("Переменные"));
    clearHighlights();
    const int step = history.step();
    // Step 0 has no outcome: the pointer stays null and no line is marked.
    const StepOutcome* last = step > 0 ? &history.outcomeAt(step) : nullptr;
    if (last) {
        for (const Pseudocode::Highlight& highlight : Pseudocode::highlightsFor(*last)) {
            // Highlights count lines from 1, the list from 0.
            QListWidgetItem* item = code->item(highlight.line - 1);
            const bool executed = highlight.mark == Pseudocode::Mark::Executed;
            item->setBackground(executed ? ExecutedColour : FalseColour);
            // What the tests read: "executed" or "false".
            item->setData(Qt::UserRole, executed ? QStringLiteral("executed") : QStringLiteral("false"));
            if (!highlight.note.isEmpty())
                item->setText(item->text() + QStringLiteral("\n      ← ") + highlight.note);
        }
    }
    lblVariables->setText(Pseudocode::variables(last, history.state()).join(QLatin1Char('\n')));
}
