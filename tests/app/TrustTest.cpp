// Prediction mode as a student meets it: nothing on screen gives the answer
// to an open question, the answer field keeps only digits and leaves every
// other key to the window, Escape never ends the lesson, the special cases
// are worded truthfully, and closing asks before the answers are lost.

#include "ExplanationPanel.h"
#include "WrappedText.h"
#include "FormWording.h"
#include "GraphPicture.h"
#include "LevelColors.h"
#include "MainActions.h"
#include "PseudocodeView.h"
#include "QuestionBox.h"
#include "QuestionFixture.h"

#include <QAction>
#include <QLineEdit>

namespace {

// Lists: 1: 2 3 4 2; 2: 1 1 3 4 5; 3: 1 2; 4: 1 2; 5: 2.
const std::string Skipping = "5 1 2 1 3 1 4 2 1 2 3 2 4 2 5";

// Tests of prediction mode share the helpers of QuestionWindowTest. As used here, prepare loads a
// graph, goes forward the given number of steps and leaves a question open about the next one,
// while answer gives an answer to the open question. After prepare(Skipping, 1) vertex 1 is in the
// queue and the question is about step 2, where 2 is found.
class TrustTest : public QuestionWindowTest {};

// In the mode every step is a question, asked now or at the next press: the
// marks that tell what the next step will do stay hidden while a question is
// open, and also between a verdict and the next question, where they would
// answer it before it is asked. They return with the mode switched off.
TEST_F(TrustTest, NothingOnScreenTellsTheNextStepInTheMode)
{
    window->actions().showHints->setChecked(true);
    load(Skipping);
    // Steps 1 to 4 start at 1 and find 2, 3 and 4; at step 5 vertex 1 leaves the queue.
    for (int i = 0; i < 5; ++i) // head 2, whose list is 1 1 3 4 5: only 5 is new
        click(window->form().btnStep);
    // Kept from before the mode is switched on, to show later that an open question leaves the
    // variables of the current step as they were.
    const QStringList variables = window->panel().algorithm()->lblVariables->text().split('\n');
    const QPoint five = VertexPosition(5, 5, window->form().im->size());
    const QPoint insideDisk = five + QPoint(7, 0); // beside the number, inside the hollow mark
    // Run at three moments that must all hide the same things. The words and the arrow would each
    // give the answer away, while the bare list of neighbours has to stay, since the student works
    // the answer out from it.
    const auto expectHidden = [&](const std::string& when) {
        const QString neighbours = window->panel().lblNeighbours->text();
        for (const char* mark : {"новая", "посещена", "в очереди", "→"})
            EXPECT_FALSE(neighbours.contains(QString::fromUtf8(mark))) << when << ": " << neighbours.toStdString();
        EXPECT_FALSE(neighbours.isEmpty()) << when << ": the list order stays";
        // Once 5 is visited its disk may take the colour of its level, so the pixel tells
        // something only before that.
        if (!window->lesson().graph().Visited[5]) {
            EXPECT_EQ(window->form().im->shownImage().pixelColor(insideDisk), LevelColor(0))
                << when << ": no unvisited mark";
        }
    };
    // These two checks show that the marks were there to begin with; without them the checks for
    // hidden marks could pass on a picture that never had any.
    ASSERT_EQ(window->form().im->shownImage().pixelColor(insideDisk), QColor(Qt::white)) << "hollow outside the mode";
    ASSERT_TRUE(window->panel().lblNeighbours->text().contains("5 — новая")) << "marked outside the mode";

    window->actions().predict->setChecked(true);
    expectHidden("the mode on, no question yet");
    click(window->form().btnStep);
    ASSERT_TRUE(window->prediction().questionOpen());
    expectHidden("a question open");
    // The list of 2 with nothing but the numbers, in the order of the file and with the double
    // neighbour 1 kept.
    EXPECT_TRUE(window->panel().lblNeighbours->text().endsWith("1\n1\n3\n4\n5"));
    EXPECT_EQ(window->panel().algorithm()->lblVariables->text().split('\n'), variables) << "the state before the step";

    // Finding a vertex asks two things, which vertex and then its level: 5 is found from 2, which
    // is on level 1, so its level is 2. Only after both answers is step 6 taken.
    answer("5");
    answer("2");
    ASSERT_EQ(step(), 6);
    ASSERT_FALSE(window->prediction().questionOpen());
    expectHidden("after the verdict, before the next question"); // 2 leaves the queue next

    window->actions().predict->setChecked(false);
    EXPECT_TRUE(window->panel().lblNeighbours->text().contains("посещена")) << "the marks return";
}

// The field has the focus; each key does what it does anywhere in the window.
struct KeyCase {
    const char* name;
    int stepsBefore;
    QKeyCombination key;
    QString typed; // in the field before the key
    // Runs right after the key and looks at what the window did, not at what the field received.
    std::function<void(TrustTest&)> check;

    friend void PrintTo(const KeyCase& c, std::ostream* out) { *out << c.name; }
};

class FieldKeyTest : public TrustTest, public testing::WithParamInterface<KeyCase> {};

TEST_P(FieldKeyTest, ReachesTheWindow)
{
    const KeyCase& c = GetParam();
    prepare(Skipping, c.stepsBefore);
    field()->setFocus();
    // The key is sent to the field itself, and the test is about a field that has the focus, so a
    // missing focus must stop it here.
    ASSERT_TRUE(field()->hasFocus());
    field()->setText(c.typed);
    QTest::keyClick(field(), c.key.key(), c.key.keyboardModifiers());
    c.check(*this);
    EXPECT_TRUE(window->isVisible()) << "no key in the field ends the program";
    // A key that is refused has to be answered inside the question box, not with a message box
    // over the window.
    EXPECT_TRUE(prompts.messages.empty());
}

// The step numbers follow from Skipping. After four steps 1 has no new neighbour left, so it
// leaves at step 5. The whole traversal has one start, four finds and five departures, hence the
// 10 after End.
INSTANTIATE_TEST_SUITE_P(
    Keys, FieldKeyTest,
    testing::Values(
        KeyCase{"q_says_the_head_leaves", 4, Qt::Key_Q, "",
                [](auto& t) { EXPECT_EQ(t.step(), 5) << "vertex 1 leaves: right"; }},
        KeyCase{"space_checks_the_typed_answer", 1, Qt::Key_Space, "2",
                [](auto& t) { EXPECT_EQ(t.window->prediction().pending()->question.Kind, QuestionKind::Level); }},
        KeyCase{"space_on_an_empty_field_asks_for_the_answer", 1, Qt::Key_Space, "",
                [](auto& t) { EXPECT_EQ(t.box().lblFeedback->text(), "Сначала ответьте на вопрос."); }},
        KeyCase{"left_steps_back", 3, Qt::Key_Left, "",
                [](auto& t) {
                    EXPECT_EQ(t.step(), 2);
                    EXPECT_FALSE(t.window->prediction().questionOpen());
                }},
        KeyCase{"home_starts_over", 3, Qt::Key_Home, "", [](auto& t) { EXPECT_EQ(t.step(), 0); }},
        KeyCase{"end_runs_to_the_end_of_the_traversal", 1, Qt::Key_End, "", [](auto& t) { EXPECT_EQ(t.step(), 10); }},
        KeyCase{"ctrl_end_runs_to_the_finish", 1, Qt::ControlModifier | Qt::Key_End, "",
                [](auto& t) { EXPECT_TRUE(t.window->lesson().finished()); }},
        KeyCase{"a_starts_the_timer", 1, Qt::Key_A, "",
                [](auto& t) {
                    // The check also stops the timer, so that it does not go on stepping while the
                    // rest of the test runs.
                    EXPECT_TRUE(t.window->autoRun().running());
                    t.window->autoRun().stop();
                }},
        KeyCase{"ctrl_p_leaves_the_mode_and_shows_the_step", 1, Qt::ControlModifier | Qt::Key_P, "",
                [](auto& t) {
                    // Switching the mode off with a question open takes the step that was asked
                    // about, from 1 to 2, and does not drop it.
                    EXPECT_FALSE(t.window->prediction().enabled());
                    EXPECT_EQ(t.step(), 2);
                }},
        KeyCase{"escape_clears_the_field", 1, Qt::Key_Escape, "4",
                [](auto& t) {
                    EXPECT_TRUE(t.field()->text().isEmpty());
                    EXPECT_TRUE(t.window->prediction().questionOpen());
                }},
        KeyCase{"escape_on_an_empty_field_keeps_the_question", 1, Qt::Key_Escape, "",
                [](auto& t) { EXPECT_TRUE(t.window->prediction().questionOpen()); }},
        KeyCase{"a_letter_gets_a_hint", 1, Qt::Key_X, "",
                [](auto& t) {
                    EXPECT_EQ(t.box().lblFeedback->text(),
                              "Введите номер вершины от 1 до 5 (или Q, если голова уйдёт из очереди).");
                    EXPECT_TRUE(t.field()->text().isEmpty());
                }}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(TrustTest, AfterAWrongAnswerTheFocusIsOnTryingAgain)
{
    // The right answer is 2, the first neighbour of 1, so 4 is judged wrong and the box offers a
    // choice: try again or see the step.
    prepare(Skipping, 1);
    answer("4");
    ASSERT_TRUE(window->prediction().choosing());
    EXPECT_EQ(QApplication::focusWidget(), box().btnTryAgain);
    // A focused button takes Space as a press, so here the key does not mean what it means in the
    // field.
    QTest::keyClick(box().btnTryAgain, Qt::Key_Space);
    EXPECT_FALSE(window->prediction().choosing());
    EXPECT_EQ(QApplication::focusWidget(), field()) << "and then back in the field";
}

// A number longer than any answer is refused with a hint, never cut to a
// shorter one and judged as what the student did not type.
TEST_F(TrustTest, ANumberTooLongIsRefusedNotCut)
{
    prepare(Skipping, 1);
    // The graph has 5 vertices. Cut to its first digit either text would become 1, a number of the
    // graph, and would be judged.
    for (const char* typed : {"123", "12"}) {
        // A refused text stays in the field, so it has to be cleared or the next digits would be
        // added to it.
        field()->clear();
        QTest::keyClicks(field(), QString::fromLatin1(typed));
        EXPECT_EQ(field()->text(), typed) << "every digit typed is shown";
        QTest::keyClick(field(), Qt::Key_Return);
        EXPECT_FALSE(window->prediction().verdict()) << typed << " is no vertex of the graph: not judged";
        EXPECT_EQ(box().lblFeedback->text(), "Введите номер вершины от 1 до 5 (или Q, если голова уйдёт из очереди).");
        EXPECT_TRUE(window->prediction().questionOpen());
    }
    // The right vertex leads on to the question about its level, which has its own limit of two
    // digits and its own hint.
    answer("2");
    ASSERT_TRUE(window->prediction().questionOpen()) << "the level of 2";
    answer("100");
    EXPECT_FALSE(window->prediction().records().at(2).Level) << "the level is not judged";
    EXPECT_EQ(box().lblFeedback->text(), "Введите число из одной или двух цифр.");
    field()->clear();
    // QLineEdit checks the result of insert() against its validator, which it does not do for
    // setText(), so this shows that a mixed text is refused as a whole and not reduced to "1".
    field()->insert(QStringLiteral("a1"));
    EXPECT_EQ(field()->text(), "") << "what is not digits is not taken";
}

// The last traversal's radius is 0 and the graph has two components.
const std::string IsolatedThree = "3 1 2";

struct WordingCase {
    const char* name;
    std::string graph;
    int stepsBefore;
    QString question;
    QString wrong;
    // The reason shown while another try is still possible. It must not name the right number; the
    // texts expected in ShownStepsGiveTheWholeReason do.
    QString whyWhileOpen;
    QString rightVerdict;

    friend void PrintTo(const WordingCase& c, std::ostream* out) { *out << c.name; }
};

class WordingTest : public TrustTest, public testing::WithParamInterface<WordingCase> {};

TEST_P(WordingTest, SaysWhatIsTrue)
{
    const WordingCase& c = GetParam();
    prepare(c.graph, c.stepsBefore);
    EXPECT_EQ(box().lblQuestion->text(), c.question);
    answer(c.wrong);
    EXPECT_EQ(box().lblFeedback->text(), "Неверно. " + c.whyWhileOpen);
    // Leads from the choice after a wrong answer back to answering the same question, which the
    // following checks rely on.
    box().btnTryAgain->click();
    EXPECT_TRUE(box().lblFeedback->text().isEmpty()) << "a new try clears the verdict";
    EXPECT_EQ(field()->placeholderText(), "число");
    box().btnShowStep->click(); // not offered while answering
    EXPECT_TRUE(window->prediction().questionOpen());
    // The right answer is read from the step about to be taken: the finish asks for the diameter,
    // and the other cases ask for a radius.
    answer(QString::number(window->lesson().history().nextOutcome().Kind == StepKind::Finish
                               ? window->lesson().history().nextOutcome().Diameter
                               : window->lesson().history().nextOutcome().Radius));
    EXPECT_EQ(box().lblFeedback->text(), c.rightVerdict);
}

// In the graph "3 1 2" the traversals take 4, 4 and 2 steps, with radii 1, 1 and 0. After 9 steps
// the radius of 3 is asked, after 10 the diameter; it is 1, and the wrong 2 is the sum of the
// radii. In the last graph 2 is the number of vertices reached from 1, while both are at distance
// 1.
INSTANTIATE_TEST_SUITE_P(
    Cases, WordingTest,
    testing::Values(
        WordingCase{"disconnected_diameter", IsolatedThree, 10, "Каков наибольший радиус в таблице?", "2",
                    "Нет: посмотрите, какой радиус в таблице наибольший. Похоже, радиусы сложены; диаметр — "
                    "наибольший из них, а не сумма.",
                    "Вы ответили правильно. Но граф несвязный: его настоящий диаметр бесконечен."},
        WordingCase{"isolated_radius", IsolatedThree, 9, "Каков радиус вершины 3?", "1",
                    "Нет: радиус — расстояние от вершины 3 до самой дальней вершины, которую она достигает.",
                    "Вы ответили правильно."},
        WordingCase{"several_farthest", "3 1 2 1 3", 5, "Каков радиус вершины 1?", "2",
                    "Нет: радиус — расстояние от вершины 1 до самой дальней вершины, которую она достигает. "
                    "Похоже, посчитаны достигнутые вершины; радиус — это наибольший уровень, расстояние до самой "
                    "дальней.",
                    "Вы ответили правильно."}),
    [](const auto& info) { return std::string(info.param.name); });

// Once the step is shown, the whole reason, true for these graphs.
TEST_F(TrustTest, ShownStepsGiveTheWholeReason)
{
    const struct {
        std::string graph;
        int stepsBefore;
        QString wrong;
        QString reason;
    } cases[] = {
        {IsolatedThree, 10, "2",
         "Нет: наибольший радиус в таблице равен 1. Граф несвязный, поэтому его настоящий диаметр бесконечен. "
         "Похоже, радиусы сложены; диаметр — наибольший из них, а не сумма."},
        {IsolatedThree, 9, "1", "Нет: радиус вершины 3 равен 0 — из неё не достичь ни одной другой вершины."},
        {"3 1 2 1 3", 5, "2",
         "Нет: радиус вершины 1 равен 1 — это расстояние до самых дальних вершин, одна из них — 3. "
         "Похоже, посчитаны достигнутые вершины; радиус — это наибольший уровень, расстояние до самой дальней."},
    };
    for (const auto& c : cases) {
        // The pass before left the mode on. Switching it off first lets each case start with a
        // fresh load and its own question.
        window->actions().predict->setChecked(false);
        prepare(c.graph, c.stepsBefore);
        answer(c.wrong);
        // Showing the step gives up the question, so from here on the reason may name the right
        // number.
        box().btnShowStep->click();
        EXPECT_EQ(box().lblFeedback->text(), c.reason);
    }
}

TEST_F(TrustTest, TheLogSaysOneOfTheFarthest)
{
    load("3 1 2 1 3");
    window->navigation().toEndOfTraversal();
    // From 1 both 2 and 3 are at distance 1, so the text must not call 3 the only farthest vertex.
    EXPECT_TRUE(window->panel().lblWhat->text().endsWith("вершина 3 одна из самых дальних."))
        << window->panel().lblWhat->text().toStdString();
}

TEST_F(TrustTest, EachTraversalEndsWithTheScoreByKind)
{
    prepare("2 1 2", 1);
    // Step 2 finds vertex 2 on level 1: one question about a find and one about a level, both
    // right at once.
    answer("2");
    answer("1");
    // Stops at the step that records a radius, the last of the traversal. Here that is step 4.
    while (!window->lesson().history().outcomeAt(step()).RadiusRecorded) {
        click(window->form().btnStep);
        // At step 3 vertex 1 leaves the queue: the number typed does not settle that question, so
        // it is still open and the button below answers it. At step 4 the question is about the
        // radius, and the number closes it. This is why only one departure is counted, though two
        // vertices leave.
        if (window->prediction().questionOpen())
            answer(QString::number(window->lesson().history().nextOutcome().Radius));
        if (window->prediction().questionOpen())
            box().btnHeadLeaves->click();
    }
    EXPECT_EQ(box().lblScoreByKind->text(),
              "Счёт по видам вопросов:\n"
              "открытия вершин: задано 1, верно сразу 1, после повтора 0, показано 0, неверно 0\n"
              "уходы из очереди: задано 1, верно сразу 1, после повтора 0, показано 0, неверно 0\n"
              "уровни: задано 1, верно сразу 1, после повтора 0, показано 0, неверно 0\n"
              "радиусы: задано 1, верно сразу 1, после повтора 0, показано 0, неверно 0");
    // This step starts the traversal from 2, and the table of the finished one must go.
    click(window->form().btnStep);
    EXPECT_TRUE(box().lblScoreByKind->text().isEmpty()) << "only at a traversal's end";
}

TEST_F(TrustTest, ClosingAsksBeforeTheAnswersAreLost)
{
    prepare(Skipping, 1);
    // A question is open but has no answer yet, so the window closes without asking.
    window->close();
    EXPECT_EQ(prompts.scoreQuestions, 0) << "nothing answered, nothing to lose";
    // Closing only hid the window; it is shown again so that the same lesson can go on.
    window->show();
    click(window->form().btnStep);
    answer("2");
    // The fake prompt now counts the question but never calls back, which is how a refusal looks
    // to the window.
    prompts.loseScore = false;
    window->form().btnExit->click();
    EXPECT_EQ(prompts.scoreQuestions, 1);
    EXPECT_TRUE(window->isVisible()) << "the student called it off";
    prompts.loseScore = true;
    // The first refusal must not be remembered: the other way out asks again, and this time the
    // agreement closes the window.
    window->actions().exit->trigger();
    EXPECT_EQ(prompts.scoreQuestions, 2);
    EXPECT_FALSE(window->isVisible());
}

} // namespace
