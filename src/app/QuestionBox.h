#pragma once

#include <QFrame>

class QLabel;
class QLineEdit;
class QPushButton;

// Where prediction mode asks its question and says how the answer went:
// at the top of the explanation panel, shown only in that mode.
class QuestionBox : public QFrame {
    Q_OBJECT

public:
    explicit QuestionBox(QWidget* parent = nullptr);
    void retranslate();

    QLabel* lblQuestion;
    QLabel* lblHint;
    QLineEdit* edtAnswer;
    QPushButton* btnHeadLeaves;
    QLabel* lblFeedback;
    QLabel* lblScore;
};
