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
    QPushButton* btnTryAgain;
    QPushButton* btnShowStep;
    QLabel* lblFeedback;
    QLabel* lblScore;
    QLabel* lblScoreByKind;

signals:
    // The typed answer, sent by Enter or Space.
    void answerTyped(const QString& text);
    // A key the field does not take (a letter, a sign) and no command wants.
    void refusedKey(const QString& text);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    const PredictionSession& session_;
    const Lesson& lesson_;
    int fieldQuestion_ = 0; // the session's question the field was last cleared for
};
