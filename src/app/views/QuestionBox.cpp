#include "QuestionBox.h"

#include "Lesson.h"
#include "PredictionSession.h"
#include "QuestionWording.h"

#include <QHBoxLayout>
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
    QFont bold = lblQuestion->font();
    bold.setBold(true);
    lblQuestion->setFont(bold);
    layout->addWidget(lblQuestion);
    lblHint = NewText(this);
    layout->addWidget(lblHint);

    auto* row = new QHBoxLayout;
    edtAnswer = new QLineEdit(this);
    edtAnswer->setMaxLength(3);
    edtAnswer->setFixedWidth(48);
    row->addWidget(edtAnswer);
    btnHeadLeaves = new QPushButton(this);
    btnHeadLeaves->setAutoDefault(false);
    row->addWidget(btnHeadLeaves);
    row->addStretch(1);
    layout->addLayout(row);

    lblFeedback = NewText(this);
    layout->addWidget(lblFeedback);
    lblScore = NewText(this);
    layout->addWidget(lblScore);
    render();
}

void QuestionBox::render()
{
    setVisible(session_.enabled());
    Show(lblQuestion, QuestionWording::heading(session_));
    Show(lblHint, QuestionWording::howToAnswer(session_));
    Show(lblFeedback, QuestionWording::feedback(session_, lesson_.graph().VertexCount));
    Show(lblScore, QuestionWording::score(session_));
    edtAnswer->setPlaceholderText(QuestionWording::answerPlaceholder());
    btnHeadLeaves->setText(QuestionWording::headLeavesButton());

    const bool open = session_.questionOpen();
    // A field left from another question starts empty.
    if (!open || !edtAnswer->isEnabled())
        edtAnswer->clear();
    edtAnswer->setEnabled(open);
    btnHeadLeaves->setEnabled(open && session_.pending()->question.Kind == QuestionKind::NextEvent);
}
