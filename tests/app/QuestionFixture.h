#pragma once

// A shown window in prediction mode with a question open, and the student's
// ways to answer it from the keyboard.

#include "ExplanationPanel.h"
#include "MainActions.h"
#include "QuestionBox.h"
#include "WindowFixture.h"

#include <QAction>
#include <QLineEdit>

class QuestionWindowTest : public WindowTest {
public:
    // Table rows look through these.
    using WindowTest::window;

    void SetUp() override
    {
        WindowTest::SetUp();
        window->show();
        ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    }

    // The question before step `stepsBefore` + 1, in prediction mode.
    void prepare(const std::string& graph, int stepsBefore)
    {
        load(graph);
        for (int i = 0; i < stepsBefore; ++i)
            click(window->form().btnStep);
        window->actions().predict->setChecked(true);
        click(window->form().btnStep);
        ASSERT_TRUE(window->prediction().questionOpen());
    }

    QuestionBox& box() { return *window->panel().questionBox; }
    QLineEdit* field() { return box().edtAnswer; }
    int step() const { return window->lesson().step(); }
    // Typed into the answer field, then Return.
    void answer(const QString& text)
    {
        field()->setText(text);
        QTest::keyClick(field(), Qt::Key_Return);
    }
};
