#pragma once

#include <QFrame>

class Lesson;
class PredictionSession;
class QLabel;
class QLineEdit;
class QPushButton;

// Where prediction mode asks its question and says how the answer went:
// at the top of the explanation panel, shown only in that mode. It shows
// the session's state; what is typed or clicked here is passed on.
class QuestionBox : public QFrame {
    Q_OBJECT

public:
    QuestionBox(const PredictionSession& session, const Lesson& lesson, QWidget* parent = nullptr);

    // Shows the session as it is now, in the language now in use.
    void render();

    QLabel* lblQuestion;
    QLabel* lblHint;
    QLineEdit* edtAnswer;
    QPushButton* btnHeadLeaves;
    QLabel* lblFeedback;
    QLabel* lblScore;

private:
    const PredictionSession& session_;
    const Lesson& lesson_;
};
