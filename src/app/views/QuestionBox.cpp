#include "QuestionBox.h"

#include "Lesson.h"
#include "PredictionSession.h"
#include "QuestionWording.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QRegularExpressionValidator>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

QLabel* NewText(QWidget* parent)
{
    auto* label = new QLabel(parent);
    label->setWordWrap(true);
    return label;
}

// An empty line takes no room, so the box looks the same whichever way it
// came to say what it says.
void Show(QLabel* label, const QString& text)
{
    label->setText(text);
    label->setVisible(!text.isEmpty());
}

} // namespace

QuestionBox::QuestionBox(const PredictionSession& session, const Lesson& lesson, QWidget* parent)
    : QFrame(parent)
    , session_(session)
    , lesson_(lesson)
{
    setObjectName(QStringLiteral("questionBox"));
    setFrameShape(QFrame::StyledPanel);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(6, 6, 6, 6);
    lblQuestion = NewText(this);
    QFont bold; // bold only: the size follows the panel's
    bold.setBold(true);
    lblQuestion->setFont(bold);
    layout->addWidget(lblQuestion);
    lblHint = NewText(this);
    layout->addWidget(lblHint);

    auto* row = new QHBoxLayout;
    edtAnswer = new QLineEdit(this);
    // Digits only. A vertex or a distance has at most two, but a third
    // typed is kept, so that the answer is refused with a hint rather than
    // cut to what the student did not mean.
    edtAnswer->setMaxLength(4);
    edtAnswer->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]*")), edtAnswer));
    edtAnswer->setFixedWidth(48);
    edtAnswer->installEventFilter(this);
    row->addWidget(edtAnswer);
    btnHeadLeaves = new QPushButton(this);
    btnHeadLeaves->setAutoDefault(false);
    row->addWidget(btnHeadLeaves);
    row->addStretch(1);
    layout->addLayout(row);
    connect(edtAnswer, &QLineEdit::returnPressed, this, [this] { emit answerTyped(edtAnswer->text()); });

    auto* choice = new QHBoxLayout;
    btnTryAgain = new QPushButton(this);
    btnShowStep = new QPushButton(this);
    for (QPushButton* button : {btnTryAgain, btnShowStep}) {
        button->setAutoDefault(true);
        button->installEventFilter(this);
        choice->addWidget(button);
    }
    choice->addStretch(1);
    layout->addLayout(choice);

    lblFeedback = NewText(this);
    layout->addWidget(lblFeedback);
    lblScore = NewText(this);
    layout->addWidget(lblScore);
    lblScoreByKind = NewText(this);
    layout->addWidget(lblScoreByKind);
    render();
}

void QuestionBox::render()
{
    setVisible(session_.enabled());
    const StepHistory& history = lesson_.history();
    Show(lblQuestion, QuestionWording::heading(session_, lesson_.graph()));
    Show(lblHint, QuestionWording::howToAnswer(session_, lesson_.finished()));
    Show(lblFeedback, QuestionWording::feedback(session_, lesson_.graph()));
    Show(lblScore, QuestionWording::score(session_));
    // At the end of each traversal and at the finish: the score by kind.
    const bool traversalEnded = history.step() > 0 && (history.outcomeAt(history.step()).RadiusRecorded
                                                       || history.finished());
    QStringList summary;
    if (session_.enabled() && traversalEnded)
        for (const QString& part : {QuestionWording::scoreByKind(session_.score()),
                                    QuestionWording::mistakesMade(session_.mistakes())})
            if (!part.isEmpty())
                summary << part;
    Show(lblScoreByKind, summary.join(QLatin1Char('\n')));
    edtAnswer->setPlaceholderText(QuestionWording::answerPlaceholder(session_));
    btnHeadLeaves->setText(QuestionWording::headLeavesButton());
    btnTryAgain->setText(QuestionWording::tryAgainButton());
    btnShowStep->setText(QuestionWording::showStepButton());
    // Each is pressed by its own key (R, S) or, with the focus on it, by
    // Return or Space: the focus frame says which one that is. (A new text
    // sets the button's shortcut to its mnemonic, so the key comes after.)
    btnTryAgain->setShortcut(QKeySequence(Qt::Key_R));
    btnShowStep->setShortcut(QKeySequence(Qt::Key_S));

    const bool answering = session_.questionOpen() && !session_.choosing();
    // Every question and every new try starts with an empty field.
    if (!answering || session_.asked() != fieldQuestion_)
        edtAnswer->clear();
    fieldQuestion_ = session_.asked();
    edtAnswer->setEnabled(answering);
    btnHeadLeaves->setEnabled(answering && session_.pending()->question.Kind == QuestionKind::NextEvent);
    btnTryAgain->setVisible(session_.choosing());
    btnShowStep->setVisible(session_.choosing());
}

// The field keeps only the keys it needs (digits, Backspace, Delete, Enter,
// and Space or Escape on typed text); every other key goes to the window's
// commands, so Q, the arrows, Home, End, A and the rest work from here too.
bool QuestionBox::eventFilter(QObject* watched, QEvent* event)
{
    if ((watched == btnTryAgain || watched == btnShowStep) && event->type() == QEvent::ShortcutOverride) {
        // Space and Return press the button with the focus, not Шаг.
        const auto* key = static_cast<QKeyEvent*>(event);
        if (key->modifiers() == Qt::NoModifier
            && (key->key() == Qt::Key_Space || key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter))
            event->accept();
        return false;
    }
    if (watched != edtAnswer || (event->type() != QEvent::ShortcutOverride && event->type() != QEvent::KeyPress))
        return QFrame::eventFilter(watched, event);
    const auto* key = static_cast<QKeyEvent*>(event);
    const bool typed = !edtAnswer->text().isEmpty();
    const bool fieldKey = key->modifiers() == Qt::NoModifier
                          && ((key->key() >= Qt::Key_0 && key->key() <= Qt::Key_9) || key->key() == Qt::Key_Backspace
                              || key->key() == Qt::Key_Delete || key->key() == Qt::Key_Return
                              || key->key() == Qt::Key_Enter || key->key() == Qt::Key_Escape
                              || (key->key() == Qt::Key_Space && typed));
    if (event->type() == QEvent::ShortcutOverride) {
        if (fieldKey)
            event->accept();
        else
            event->ignore();
        return true; // decided here, whatever the field would say
    }
    switch (key->key()) {
    case Qt::Key_Escape:
        // Clears what was typed; the question stays open, the program too.
        edtAnswer->clear();
        return true;
    case Qt::Key_Space:
        emit answerTyped(edtAnswer->text());
        return true;
    default:
        break;
    }
    if (!fieldKey && !key->text().isEmpty() && key->text().at(0).isPrint()) {
        emit refusedKey(key->text());
        return true;
    }
    return QFrame::eventFilter(watched, event);
}
