/*
 * Builds the question box: question, hint, a row with the answer field and button, then feedback
 * and score. It handles no input itself; its child widgets are public for other code to fill and
 * connect.
 */
#include "QuestionBox.h"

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

} // namespace

QuestionBox::QuestionBox(QWidget* parent)
    : QFrame(parent)
{
    setObjectName(QStringLiteral("questionBox"));
    setFrameShape(QFrame::StyledPanel);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(6, 6, 6, 6);
    lblQuestion = NewText(this);
    // A changed copy of the font has no effect until it is set back on the label.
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
    // Inside a dialog, Enter typed in the answer field would otherwise press this button.
    btnHeadLeaves->setAutoDefault(false);
    row->addWidget(btnHeadLeaves);
    row->addStretch(1);
    layout->addLayout(row);

    lblFeedback = NewText(this);
    layout->addWidget(lblFeedback);
    lblScore = NewText(this);
    layout->addWidget(lblScore);
    // Gives the field and the button their first texts; the labels stay empty until someone sets
    // them.
    retranslate();
}

void QuestionBox::retranslate()
{
    edtAnswer->setPlaceholderText(tr("№"));
    btnHeadLeaves->setText(tr("Голова уходит (Q)"));
}
