// "Проверь себя" through the window: the question before each step, answers
// by click, by typing and by Q, the verdict with its reason, and the score.

#include "ExplanationPanel.h"
#include "GraphPicture.h"
#include "MainActions.h"
#include "PredictionSession.h"
#include "FormWording.h"
#include "QuestionBox.h"
#include "WindowFixture.h"

#include <QAction>
#include <QLineEdit>

namespace {

// Shared by the two table rows whose wrong answer names a vertex already visited: 3 while it is
// still in the queue, and 1 after it has left.
const QString VisitedTwice = "Похоже, вершину отмечают, только когда она уходит из очереди; здесь её отмечают, как "
                             "только обнаружат, и второй раз не обнаруживают.";

// Lists: 1: 2 3 4 2; 2: 1 1 3 4 5; 3: 1 2; 4: 1 2; 5: 2.
const std::string SkippingGraph = "5 1 2 1 3 1 4 2 1 2 3 2 4 2 5";

// The helpers are public because the table's lambdas are not members and reach the window through
// a reference to this class.
class PredictionModeTest : public WindowTest {
public:
    // The answers of the table below act through these.
    using WindowTest::click;
    using WindowTest::window;

    void SetUp() override
    {
        // The base fixture is set up before anything uses the window. After the load and the
        // switch, every test starts at step 0 with questions on.
        WindowTest::SetUp();
        load(SkippingGraph);
        window->actions().predict->setChecked(true);
    }

    QuestionBox& box() { return *window->panel().questionBox; }
    int step() const { return window->lesson().history().step(); }

    void clickVertex(int vertex)
    {
        // The 5 is the vertex count of SkippingGraph, which places the circles, so this helper
        // fits that graph and not one of another size.
        QTest::mouseClick(window->form().im, Qt::LeftButton, {}, VertexPosition(vertex, 5, window->form().im->size()));
    }

    // setText replaces the whole content without key presses, and Return hands it in. Tests about
    // single keystrokes use keyClicks instead.
    void type(const QString& text)
    {
        box().edtAnswer->setText(text);
        QTest::keyClick(box().edtAnswer, Qt::Key_Return);
    }
};

// One row of the table: where to stand, what is asked there, how to answer rightly and wrongly,
// and the texts that must follow. The callbacks get the fixture, so a row can answer by click, by
// typing or by button.
struct AskCase {
    const char* name;
    int stepsBefore;
    QString question;
    std::function<void(PredictionModeTest&)> rightAnswer;
    std::function<void(PredictionModeTest&)> wrongAnswer;
    QString whyWhileOpen; // says why, not what is right
    QString explanation;  // the whole reason, once the step is shown
    QString mistake;      // the known mistake the wrong answer makes, said after the reason
    // Zero means that no second question follows. A value above zero also adds one to the number
    // of questions in the expected score.
    int level = 0; // a discovery's second question: the level of the vertex found

    friend void PrintTo(const AskCase& c, std::ostream* out) { *out << c.name; }
};

class AskTest : public PredictionModeTest, public testing::WithParamInterface<AskCase> {};

// A wrong answer explains itself and may be tried again; a right one shows
// the step (after a discovery, once its level is said too). Stepping back
// and answering again adds nothing: each question counts once.
TEST_P(AskTest, AsksJudgesExplainsAndShowsTheStep)
{
    const AskCase& c = GetParam();
    // Questions are off while walking to the starting point, so these steps neither ask nor count
    // towards the score checked at the end.
    window->prediction().setEnabled(false);
    for (int i = 0; i < c.stepsBefore; ++i)
        click(window->form().btnStep);
    window->prediction().setEnabled(true);

    click(window->form().btnStep);
    EXPECT_EQ(box().lblQuestion->text(), c.question);
    EXPECT_EQ(step(), c.stepsBefore) << "the step waits for the answer";
    c.wrongAnswer(*this);
    EXPECT_EQ(step(), c.stepsBefore) << "a wrong answer may be tried again";
    // The mistake follows the reason after one blank; a row without a known mistake adds nothing,
    // not even the blank.
    const QString mistake = c.mistake.isEmpty() ? QString() : " " + c.mistake;
    EXPECT_EQ(box().lblFeedback->text(), "Неверно. " + c.whyWhileOpen + mistake);
    // isVisibleTo asks about visibility relative to the box, so it works although the window
    // itself is not shown here.
    EXPECT_TRUE(box().btnTryAgain->isVisibleTo(&box()) && box().btnShowStep->isVisibleTo(&box()));
    EXPECT_FALSE(box().edtAnswer->isEnabled());
    box().btnTryAgain->click();
    EXPECT_EQ(box().lblQuestion->text(), c.question);
    EXPECT_TRUE(box().lblFeedback->text().isEmpty()) << "no verdict under a question";
    c.rightAnswer(*this);
    if (c.level > 0) {
        EXPECT_EQ(step(), c.stepsBefore) << "the level is asked first";
        // nextOutcome() tells what the coming step will do, so the vertex found is known here
        // while the step is still held back.
        EXPECT_EQ(box().lblQuestion->text(),
                  QStringLiteral("Какой уровень получит вершина %1?").arg(window->lesson().history().nextOutcome().Discovered));
        EXPECT_EQ(box().edtAnswer->placeholderText(), "число");
        type(QString::number(c.level));
    }
    EXPECT_EQ(step(), c.stepsBefore + 1) << "the right answer shows the step";
    EXPECT_EQ(box().lblQuestion->text(), "Верно!");
    // Kept as a value from before the step back, to be compared with the record after the second
    // visit.
    const ProtocolAnswer first = window->prediction().records().at(step());
    // Step is optional, so it is asserted before the lines below read through it.
    ASSERT_TRUE(first.Step);
    // One wrong try and one right one. The verdict is RightLater, which the score does not count
    // as right.
    EXPECT_EQ(first.Step->Tries, 2);
    EXPECT_EQ(first.Step->Verdict, AnswerVerdict::RightLater);

    window->navigation().stepBack();
    click(window->form().btnStep);
    // The second visit answers wrongly on purpose and has the step shown. If it were recorded,
    // both the record and the score below would change.
    c.wrongAnswer(*this);
    box().btnShowStep->click();
    EXPECT_EQ(step(), c.stepsBefore + 1) << "or the step is shown";
    // Once the step is shown, the "Неверно." prefix is gone and the reason may name the right
    // answer, which the text under the open question held back.
    EXPECT_EQ(box().lblFeedback->text(), c.explanation + mistake) << "with the whole reason";
    EXPECT_EQ(window->prediction().records().at(step()), first) << "the first visit's record stands";
    // A row with a level expects 1 of 2: the discovery was right only at the second try, the level
    // at once. The other rows expect 0 of 1. The comparison yields 0 or 1 and serves as the
    // number.
    EXPECT_EQ(FormWording::score(window->prediction()), QStringLiteral("Верно %1 из %2").arg(c.level > 0).arg(1 + (c.level > 0)));
}

// Step 1 starts at vertex 1, steps 2 to 4 discover 2, 3 and 4, and at step 5 vertex 1 leaves.
// Vertex 2 then discovers 5 at step 6, with level 2, and leaves at step 7. Vertices 3 and 4
// follow, and at step 10 vertex 5 leaves, where the radius is asked instead. Five traversals of 10
// steps make 50, so the diameter belongs to step 51. Each stepsBefore is one less than the step
// asked about.
INSTANTIATE_TEST_SUITE_P(
    Steps, AskTest,
    testing::Values(
        AskCase{"discovery_by_click", 1, "Что произойдёт дальше?", [](auto& t) { t.clickVertex(2); },
                [](auto& t) { t.clickVertex(4); },
                "Нет: вершина 4 тоже непосещённый сосед вершины 1, но в её списке раньше стоит другой.",
                "Нет: вершина 4 тоже непосещённый сосед вершины 1, но в её списке раньше стоит 2.",
                "Похоже, порядок списка соседей пропущен: голова обнаруживает соседей строго по порядку своего "
                "списка.",
                1},
        AskCase{"discovery_typed", 5, "Что произойдёт дальше?", [](auto& t) { t.type("5"); },
                [](auto& t) { t.type("3"); },
                "Нет: вершина 3 уже посещена.",
                "Нет: вершина 3 уже посещена; следующий непосещённый сосед вершины 2 в её списке — 5.", VisitedTwice,
                2},
        AskCase{"discovery_but_head_leaves_said", 5, "Что произойдёт дальше?", [](auto& t) { t.clickVertex(5); },
                [](auto& t) { t.box().btnHeadLeaves->click(); },
                "Нет: у вершины 2 ещё есть непосещённый сосед.",
                "Нет: у вершины 2 ещё есть непосещённый сосед — 5; его она и обнаружит.",
                "Похоже, голову выпускают из очереди раньше времени: она уходит, только когда обнаружит всех "
                "своих непосещённых соседей.",
                2},
        AskCase{"dequeue_by_the_strip_head", 4, "Что произойдёт дальше?",
                [](auto& t) { QTest::mouseClick(t.window->form().im2, Qt::LeftButton, {}, QPoint(10, 8)); },
                [](auto& t) { t.clickVertex(5); },
                "Нет: вершина 5 не будет обнаружена на этом шаге.",
                "Нет: у вершины 1 больше нет непосещённых соседей, поэтому она уходит из очереди.",
                "Похоже, голову держат в очереди слишком долго: когда у неё не осталось непосещённых соседей, "
                "она уходит."},
        AskCase{"dequeue_by_the_button", 6, "Что произойдёт дальше?",
                [](auto& t) { t.box().btnHeadLeaves->click(); }, [](auto& t) { t.clickVertex(1); },
                "Нет: вершина 1 не будет обнаружена на этом шаге.",
                "Нет: у вершины 2 больше нет непосещённых соседей, поэтому она уходит из очереди.", VisitedTwice},
        AskCase{"radius", 9, "Каков радиус вершины 1?", [](auto& t) { t.type("2"); }, [](auto& t) { t.type("1"); },
                "Нет: радиус — расстояние от вершины 1 до самой дальней вершины, которую она достигает.",
                "Нет: радиус вершины 1 равен 2 — это расстояние до вершины 5, найденной последней.",
                "Похоже, назван уровень первой найденной вершины; радиус — это наибольший уровень."},
        AskCase{"diameter", 50, "Каков диаметр графа?", [](auto& t) { t.type("2"); }, [](auto& t) { t.type("4"); },
                "Нет: диаметр — наибольший из радиусов в таблице.",
                "Нет: диаметр равен 2 — наибольший из радиусов в таблице.",
                "" /* 4 is no radius in the table: no known mistake fits */}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(PredictionModeTest, StartStepsAskNothing)
{
    // The first step only puts the start vertex in the queue, so there is nothing to predict.
    click(window->form().btnStep);
    EXPECT_EQ(step(), 1);
    EXPECT_FALSE(window->prediction().questionOpen());
}

TEST_F(PredictionModeTest, WhatIsNoAnswerIsRefusedWithAHint)
{
    // The first click makes the start step; the second opens the question and leaves the step at
    // 1.
    click(window->form().btnStep);
    click(window->form().btnStep);
    ASSERT_TRUE(window->prediction().questionOpen());
    // All rows act on the same open question. "002" is refused although it reads as 2, and "x" and
    // "-" draw the hint at the keystroke, without Return. The two clicks miss a vertex circle and
    // the head's cell, and the last row presses Step while the question waits.
    const struct {
        std::function<void()> act;
        QString hint;
    } refusals[] = {
        {[&] { type("0"); }, "Введите номер вершины от 1 до 5 (или Q, если голова уйдёт из очереди)."},
        {[&] { type("6"); }, "Введите номер вершины от 1 до 5 (или Q, если голова уйдёт из очереди)."},
        {[&] { type("002"); }, "Введите номер вершины от 1 до 5 (или Q, если голова уйдёт из очереди)."},
        {[&] { QTest::keyClicks(box().edtAnswer, "x"); }, "Введите номер вершины от 1 до 5 (или Q, если голова уйдёт из очереди)."},
        {[&] { QTest::keyClicks(box().edtAnswer, "-"); }, "Введите номер вершины от 1 до 5 (или Q, если голова уйдёт из очереди)."},
        {[&] { QTest::mouseClick(window->form().im, Qt::LeftButton, {}, QPoint(240, 240)); },
         "Щёлкните внутри круга вершины."},
        {[&] { QTest::mouseClick(window->form().im2, Qt::LeftButton, {}, QPoint(45, 8)); },
         "Голова очереди — первая клетка полосы слева."},
        {[&] { click(window->form().btnStep); }, "Сначала ответьте на вопрос."},
    };
    for (const auto& refusal : refusals) {
        refusal.act();
        EXPECT_EQ(box().lblFeedback->text(), refusal.hint);
        EXPECT_EQ(step(), 1);
        EXPECT_TRUE(window->prediction().questionOpen());
    }
    EXPECT_TRUE(prompts.messages.empty()) << "never an error box";
    // A refused input is no wrong answer, so it must not spoil the score.
    EXPECT_EQ(window->prediction().answered(), 0);
}

TEST_F(PredictionModeTest, QAnswersThatTheHeadLeaves)
{
    // Stepping the lesson directly goes past the questions. After four steps vertex 1 has no
    // unvisited neighbour left, so the right answer is that the head leaves.
    for (int i = 0; i < 4; ++i)
        window->lesson().stepForward();
    window->show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    click(window->form().btnStep);
    ASSERT_TRUE(window->prediction().questionOpen());
    // The focus is on the picture, not in the answer field, so Q has to work without being typed
    // as text.
    window->form().im->setFocus();
    QTest::keyClick(window->form().im, Qt::Key_Q);
    EXPECT_EQ(step(), 5);
    // Right at the first try, and a departure has no level question, so one question in all.
    EXPECT_EQ(FormWording::score(window->prediction()), "Верно 1 из 1");
    window->close();
}

TEST_F(PredictionModeTest, SwitchedOffMidQuestionTheStepIsShown)
{
    click(window->form().btnStep);
    click(window->form().btnStep);
    ASSERT_TRUE(window->prediction().questionOpen());
    // Switching off lets the waiting step through, from 1 to 2, and the unanswered question is not
    // counted.
    window->actions().predict->setChecked(false);
    EXPECT_EQ(step(), 2);
    EXPECT_FALSE(window->prediction().questionOpen());
    EXPECT_TRUE(box().isHidden());
    EXPECT_EQ(window->prediction().answered(), 0);
}

TEST_F(PredictionModeTest, TheTimerWaitsForEachAnswer)
{
    // The start step asks nothing, so it is made by hand and the timer's first tick already meets
    // a question.
    click(window->form().btnStep);
    // At one millisecond, the 30 ms waits below leave time for many ticks, so a timer that ignored
    // the question would be caught.
    window->autoRun().tmrAuto->setInterval(1);
    click(window->form().btnAuto);
    ASSERT_TRUE(QTest::qWaitFor([&] { return window->prediction().questionOpen(); }, 2000));
    QTest::qWait(30);
    EXPECT_EQ(step(), 1) << "no step without an answer";
    // Vertex 2 is right, but the discovery is complete only once its level is given too.
    clickVertex(2);
    QTest::qWait(30);
    EXPECT_EQ(step(), 1) << "nor without the level of the vertex found";
    type("1");
    EXPECT_EQ(step(), 2);
    // The timer carries on by itself after the answer and stops at the next question, with step 2
    // still showing.
    ASSERT_TRUE(QTest::qWaitFor([&] { return window->prediction().questionOpen(); }, 2000));
    EXPECT_EQ(step(), 2);
    click(window->form().btnAuto);
}

TEST_F(PredictionModeTest, ScoreShowsInTheStatusBarAndResets)
{
    click(window->form().btnStep);
    click(window->form().btnStep);
    clickVertex(2);
    type("1");
    // Vertex 2 and its level 1 were both right. The next discovery is vertex 3, so clicking 5 is
    // wrong, which makes 2 of 3.
    click(window->form().btnStep);
    clickVertex(5);
    box().btnShowStep->click();
    // The status line may hold other text before the score, so just its end is compared.
    EXPECT_TRUE((&window->statusLine())->text().endsWith("Проверь себя: Верно 2 из 3")) << (&window->statusLine())->text().toStdString();
    EXPECT_EQ(box().lblScore->text(), "Счёт: Верно 2 из 3");
    window->navigation().toEndOfTraversal();
    EXPECT_EQ(window->prediction().answered(), 3) << "jumps leave the score alone";
    window->navigation().restart();
    EXPECT_EQ(window->prediction().answered(), 0) << "Заново resets it";
    click(window->form().btnStep);
    click(window->form().btnStep);
    // Leaves one answer given and the level question open, so the load has both to clear.
    clickVertex(2);
    load("2 1 2", "other.txt");
    EXPECT_EQ(window->prediction().answered(), 0) << "a load resets it";
}

TEST_F(PredictionModeTest, ShownStatesEqualPlainStepping)
{
    // Whatever is answered, every step is shown, none skipped or changed.
    StepHistory plain;
    // A second history starts from the same load state and is stepped without any questions, as
    // the reference for the window.
    plain.reset(window->lesson().history().stateAt(0));
    int answers = 0;
    while (!window->lesson().history().finished()) {
        // At a start step no question opens, so the inner loop is skipped and the step is already
        // made.
        click(window->form().btnStep);
        // Wrong answers are tried again once, then the step is shown.
        for (int tries = 0; window->prediction().questionOpen() && tries < 8; ++tries) {
            // choosing() holds after a wrong answer, while the box offers to try again or show the
            // step. The counter runs over answers and presses alike: wrong at 0, try again at 1,
            // wrong at 2, show the step at 3. The limit of 8 keeps a question that will not close
            // from hanging the test.
            if (window->prediction().choosing()) {
                (tries < 3 ? box().btnTryAgain : box().btnShowStep)->click();
                continue;
            }
            // Answers run 1, 2, 3, 4, 5 and round again, without regard to what is right, so right
            // and wrong ones mix.
            type(QString::number(1 + answers++ % 5));
            if (window->prediction().questionOpen() && !window->prediction().choosing()
                && window->prediction().hint() != PredictionSession::Hint::None)
                box().btnHeadLeaves->click(); // a number was refused where a vertex or Q fits
        }
        ASSERT_FALSE(window->prediction().questionOpen());
        plain.stepForward();
        // Compared after every step, so a difference is reported at the step where it first
        // appears.
        ASSERT_EQ(window->lesson().graph(), plain.state()) << "at step " << step();
    }
    int steps = 0;
    for (const auto& [step, answer] : window->prediction().records())
        steps += answer.Step.has_value();
    // Five traversals of 10 steps and the diameter step make 51; without the five starts, 46
    // records hold an answer to a step question.
    EXPECT_EQ(steps, 51 - 5) << "every step but the five starts asked once";
}

} // namespace

namespace {

TEST_F(PredictionModeTest, TheWindowKeepsItsSizeWhileAsking)
{
    window->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
    // Read after the window is exposed, since its size may still change before that.
    const QSize size = window->size();
    click(window->form().btnStep);
    click(window->form().btnStep);
    ASSERT_TRUE(window->prediction().questionOpen());
    // Layout changes are carried out through posted events; without this call a growing window
    // would not show yet.
    QApplication::processEvents();
    EXPECT_EQ(window->size(), size);
    EXPECT_EQ(window->form().zoom(), 1) << "nor does the form change its size";
    window->close();
}

} // namespace
