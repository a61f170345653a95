// Prediction mode as a tutor: each known mistake typed into the window is
// named in the verdict and in the protocol; the summary counts them; every
// key at a choice does what its button says; and nothing that would lose
// the answers goes ahead unasked.

#include "ExplanationPanel.h"
#include "WrappedText.h"
#include "MainActions.h"
#include "QuestionBox.h"
#include "StepLog.h"
#include "QuestionFixture.h"

#include <QAction>
#include <QDeadlineTimer>
#include <QFile>
#include <QLineEdit>

namespace {

class TutorTest : public QuestionWindowTest {
public:
    using WindowTest::click;
    using WindowTest::prompts;

    // "Q" by the button, as a student says the head leaves; a number typed.
    void answer(const QString& text)
    {
        if (text == "Q")
            box().btnHeadLeaves->click();
        else
            QuestionWindowTest::answer(text);
    }

    void answerRight()
    {
        const PredictionSession::Pending& pending = *window->prediction().pending();
        const GraphState& graph = window->lesson().graph();
        switch (pending.question.Kind) {
        case QuestionKind::Level:
            answer(QString::number(JudgeLevel(graph, pending.next, {}).Expected));
            break;
        case QuestionKind::NextEvent:
            answer(pending.next.Kind == StepKind::Discovery ? QString::number(pending.next.Discovered) : "Q");
            break;
        default:
            answer(QString::number(Judge(graph, pending.next, {}).Expected));
            break;
        }
    }

    // A cell of the saved protocol: the row of `step`, the column named.
    QString protocolCell(int step, const QString& column)
    {
        const QString name = folder.path() + "/p.csv";
        prompts.saveAnswers.push_back(name);
        window->actions().saveProtocol->trigger();
        QFile file(name);
        if (!file.open(QIODevice::ReadOnly))
            return "(no protocol)";
        const QStringList rows = QString::fromUtf8(file.readAll()).split("\r\n");
        const int at = rows.front().split(',').indexOf(column);
        if (at < 0 || step >= rows.size())
            return "(no such cell)";
        return rows[step].split(',').value(at);
    }
};

const std::string Star = "5 1 2 1 3 1 4 1 5"; // from 1: found 2..5, then each leaves
const std::string Path = "4 1 2 2 3 3 4";     // radii 3, 2, 2, 3
const std::string Branch = "4 1 2 1 3 2 4";   // 4 hangs from 2
const std::string Apart = "5 1 2 1 3 4 5";    // 4-5 apart from 1
const std::string Broom = "6 1 2 1 3 1 4 2 5"; // 5 hangs from 2, found after 1 to 4

struct MistakeCase {
    const char* name;
    std::string graph;
    int stepsBefore;
    QString rightVertex; // for a level: the vertex found, answered first
    QString wrong;
    QString words; // what the verdict says of the mistake
    QString code;  // the protocol's cell

    friend void PrintTo(const MistakeCase& c, std::ostream* out) { *out << c.name; }
};

class MistakeWindowTest : public TutorTest, public testing::WithParamInterface<MistakeCase> {};

// The mistake is named while the question is open and again with the whole
// reason; the answer itself is never given while it may be tried again.
TEST_P(MistakeWindowTest, NamesTheMistakeInTheVerdictAndTheProtocol)
{
    const MistakeCase& c = GetParam();
    prepare(c.graph, c.stepsBefore);
    if (!c.rightVertex.isEmpty())
        answer(c.rightVertex);
    answer(c.wrong);
    ASSERT_TRUE(window->prediction().choosing());
    const QString open = box().lblFeedback->text();
    EXPECT_TRUE(open.startsWith("Неверно. ")) << open.toStdString();
    const QString named = c.words.isEmpty() ? QString() : " " + c.words;
    EXPECT_EQ(open.contains("Похоже"), !c.words.isEmpty()) << open.toStdString();
    EXPECT_TRUE(open.endsWith(named)) << open.toStdString();
    box().btnShowStep->click();
    EXPECT_TRUE(box().lblFeedback->text().endsWith(named)) << box().lblFeedback->text().toStdString();
    const QString column = c.rightVertex.isEmpty() ? "mistake" : "level_mistake";
    EXPECT_EQ(protocolCell(step(), column), c.code);
}

INSTANTIATE_TEST_SUITE_P(
    Kinds, MistakeWindowTest,
    testing::Values(
        MistakeCase{"depth_first", Branch, 2, "", "4",
                    "Похоже на обход в глубину: берут соседей вершины, найденной последней; здесь соседей берут у "
                    "головы очереди.",
                    "depth-first"},
        MistakeCase{"list_order", Star, 1, "", "3",
                    "Похоже, порядок списка соседей пропущен: голова обнаруживает соседей строго по порядку своего "
                    "списка.",
                    "list-order"},
        MistakeCase{"visited_twice", Star, 2, "", "2",
                    "Похоже, вершину отмечают, только когда она уходит из очереди; здесь её отмечают, как только "
                    "обнаружат, и второй раз не обнаруживают.",
                    "visited-twice"},
        MistakeCase{"early_leave", Star, 1, "", "Q",
                    "Похоже, голову выпускают из очереди раньше времени: она уходит, только когда обнаружит всех "
                    "своих непосещённых соседей.",
                    "early-leave"},
        MistakeCase{"late_leave", Apart, 3, "", "4",
                    "Похоже, голову держат в очереди слишком долго: когда у неё не осталось непосещённых соседей, "
                    "она уходит.",
                    "late-leave"},
        MistakeCase{"head_level", Broom, 5, "5", "1",
                    "Похоже, назван уровень вершины, которая обнаруживает, а не той, которую обнаружили.",
                    "head-level"},
        MistakeCase{"level_plus_one", Broom, 5, "5", "3",
                    "Похоже, посчитаны вершины пути от источника; уровень — это число рёбер пути, а источник на "
                    "уровне 0.",
                    "level-plus-one"},
        MistakeCase{"discovery_order", Broom, 5, "5", "5",
                    "Похоже, назван порядковый номер открытия; уровень — это расстояние от источника в рёбрах.",
                    "discovery-order"},
        MistakeCase{"reached_count", Star, 9, "", "4",
                    "Похоже, посчитаны достигнутые вершины; радиус — это наибольший уровень, расстояние до самой "
                    "дальней.",
                    "reached-count"},
        MistakeCase{"first_level", Path, 7, "", "1",
                    "Похоже, назван уровень первой найденной вершины; радиус — это наибольший уровень.",
                    "first-level"},
        MistakeCase{"smallest_radius", Path, 32, "", "2",
                    "Похоже, назван наименьший радиус; диаметр — наибольший из радиусов.", "smallest-radius"},
        MistakeCase{"radius_sum", Path, 32, "", "10",
                    "Похоже, радиусы сложены; диаметр — наибольший из них, а не сумма.", "radius-sum"},
        MistakeCase{"none_fits", Apart, 1, "", "4", "", ""}),
    [](const auto& info) { return std::string(info.param.name); });

// At a traversal's end the summary adds up the mistakes, by kind, and names
// the most frequent with the right form of the Russian count.
TEST_F(TutorTest, TheSummaryCountsTheMistakesAndNamesTheMostFrequent)
{
    prepare(Star, 1);
    for (const char* wrong : {"3", "4", "5"}) { // three times out of list order
        answer(wrong);
        box().btnTryAgain->click();
    }
    answer("Q"); // leaving early, once
    box().btnShowStep->click();
    while (!window->lesson().history().outcomeAt(step()).RadiusRecorded) {
        click(window->form().btnStep);
        while (window->prediction().questionOpen())
            answerRight();
    }
    const QString summary = box().lblScoreByKind->text();
    EXPECT_TRUE(summary.contains("\nОшибки: не по порядку списка — 3; ранний уход из очереди — 1.\n"))
        << summary.toStdString();
    EXPECT_TRUE(summary.contains("\nЧаще всего: не по порядку списка — 3 раза.")) << summary.toStdString();
    // The score block takes its room from the page, not from the log.
    const StepLog& log = *window->panel().log;
    EXPECT_GE(log.viewport()->height(), 5 * log.fontMetrics().lineSpacing()) << "five lines of the log in view";
    EXPECT_TRUE(summary.contains("открытия вершин: задано 4, верно сразу 3, после повтора 0, показано 1, неверно 0"))
        << "asked = right + right later + shown + wrong: " << summary.toStdString();
}

TEST_F(TutorTest, TheRussianCountTakesItsThreeForms)
{
    const struct {
        int count;
        QString words;
    } cases[] = {{1, "1 раз"}, {2, "2 раза"}, {4, "4 раза"}, {5, "5 раз"}, {11, "11 раз"},
                 {12, "12 раз"}, {21, "21 раз"}, {22, "22 раза"}, {25, "25 раз"}};
    for (const auto& c : cases) {
        MistakeCounts counts{};
        counts[std::size_t(Mistake::DepthFirst)] = c.count;
        EXPECT_TRUE(QuestionWording::mistakesMade(counts).endsWith("обход в глубину — " + c.words + "."))
            << c.count << ": " << QuestionWording::mistakesMade(counts).toStdString();
    }
}

// At a choice after a wrong answer: each button by its own key, or by
// Return and Space with the focus on it; Escape means "not now".
struct ChoiceKeyCase {
    const char* name;
    QPushButton* QuestionBox::*focus; // nullptr: the picture
    Qt::Key key;
    bool stepShown; // else the question is asked again; nullopt-like: still choosing
    bool stillChoosing;

    friend void PrintTo(const ChoiceKeyCase& c, std::ostream* out) { *out << c.name; }
};

class ChoiceKeyTest : public TutorTest, public testing::WithParamInterface<ChoiceKeyCase> {};

TEST_P(ChoiceKeyTest, DoesWhatTheFocusedButtonSays)
{
    const ChoiceKeyCase& c = GetParam();
    prepare(Star, 1);
    answer("3");
    ASSERT_TRUE(window->prediction().choosing());
    QWidget* focus = c.focus ? static_cast<QWidget*>(box().*c.focus) : window->form().im;
    focus->setFocus();
    ASSERT_TRUE(focus->hasFocus());
    QTest::keyClick(focus, c.key);
    // A button's own key presses it as a click does, over a tenth of a second.
    QDeadlineTimer pressed(500);
    while (window->prediction().choosing() && !pressed.hasExpired())
        QTest::qWait(10);
    EXPECT_TRUE(window->isVisible()) << "no key at a choice ends the program";
    EXPECT_EQ(prompts.messages.size(), 0u);
    EXPECT_EQ(window->prediction().choosing(), c.stillChoosing);
    EXPECT_EQ(step(), c.stepShown ? 2 : 1);
    if (!c.stillChoosing && !c.stepShown) {
        EXPECT_TRUE(window->prediction().questionOpen()) << "asked again";
    }
}

INSTANTIATE_TEST_SUITE_P(
    Keys, ChoiceKeyTest,
    testing::Values(ChoiceKeyCase{"return_on_show_step", &QuestionBox::btnShowStep, Qt::Key_Return, true, false},
                    ChoiceKeyCase{"space_on_show_step", &QuestionBox::btnShowStep, Qt::Key_Space, true, false},
                    ChoiceKeyCase{"return_on_try_again", &QuestionBox::btnTryAgain, Qt::Key_Return, false, false},
                    ChoiceKeyCase{"space_on_try_again", &QuestionBox::btnTryAgain, Qt::Key_Space, false, false},
                    ChoiceKeyCase{"s_anywhere_shows_the_step", nullptr, Qt::Key_S, true, false},
                    ChoiceKeyCase{"r_anywhere_asks_again", nullptr, Qt::Key_R, false, false},
                    ChoiceKeyCase{"escape_on_a_button_stays", &QuestionBox::btnTryAgain, Qt::Key_Escape, false, true},
                    ChoiceKeyCase{"escape_on_the_picture_stays", nullptr, Qt::Key_Escape, false, true}),
    [](const auto& info) { return std::string(info.param.name); });

// With answers given, whatever would lose them asks first, in words that say
// what would lose them; No keeps everything as it was.
struct LossCase {
    const char* name;
    std::function<void(TutorTest&)> act;
    QString question;

    friend void PrintTo(const LossCase& c, std::ostream* out) { *out << c.name; }
};

class LossTest : public TutorTest, public testing::WithParamInterface<LossCase> {};

TEST_P(LossTest, AsksBeforeTheAnswersAreLost)
{
    const LossCase& c = GetParam();
    prepare(Star, 1);
    answer("2"); // right: the level is asked
    answer("1");
    ASSERT_EQ(step(), 2);
    click(window->form().btnStep);
    ASSERT_TRUE(window->prediction().questionOpen());
    const auto answers = window->prediction().records();
    const std::string graph = "5 1 2 1 3 1 4 1 5";
    prompts.loseScore = false;
    field()->setFocus();
    c.act(*this);
    EXPECT_EQ(prompts.scoreQuestions, 1);
    EXPECT_EQ(prompts.lastScoreQuestion, "Счёт и ответы режима «Проверь себя» будут потеряны. " + c.question);
    EXPECT_EQ(window->prediction().records(), answers) << "No keeps the answers";
    EXPECT_EQ(step(), 2);
    EXPECT_EQ(window->lesson().graph().VertexCount, 5);
    EXPECT_FALSE(window->options().edgeMode());

    prompts.loseScore = true;
    c.act(*this);
    EXPECT_EQ(prompts.scoreQuestions, 2);
    EXPECT_FALSE(window->prediction().hasAnswers()) << "Yes gives them up";
}

INSTANTIATE_TEST_SUITE_P(
    Routes, LossTest,
    testing::Values(
        LossCase{"home_from_the_field", [](auto& t) { QTest::keyClick(t.field(), Qt::Key_Home); }, "Начать заново?"},
        LossCase{"e_from_the_field", [](auto& t) { QTest::keyClick(t.field(), Qt::Key_E); }, "Изменить граф?"},
        LossCase{"add_a_vertex", [](auto& t) { t.window->actions().addVertex->trigger(); }, "Изменить граф?"},
        LossCase{"a_new_graph", [](auto& t) {
                     t.prompts.numbers.push_back(4);
                     t.window->actions().newGraph->trigger();
                 }, "Открыть другой граф?"},
        LossCase{"a_random_graph", [](auto& t) { t.click(t.window->form().btnRandom); }, "Открыть другой граф?"}),
    [](const auto& info) { return std::string(info.param.name); });

// After a right answer the box says how to go on, as before the first question.
TEST_F(TutorTest, AfterARightAnswerTheBoxSaysHowToGoOn)
{
    prepare(Star, 1);
    answer("2");
    answer("1");
    EXPECT_EQ(box().lblQuestion->text(), "Верно!");
    EXPECT_EQ(box().lblHint->text(), "Нажмите «Шаг», чтобы получить следующий вопрос.");
    EXPECT_TRUE(box().lblHint->isVisibleTo(&box()));
}

// A disconnected graph's finish: the panel says what the verdict beside it says.
TEST_F(TutorTest, TheFinishOfADisconnectedGraphAgreesWithTheVerdict)
{
    prepare("2", 4);
    ASSERT_EQ(window->prediction().pending()->question.Kind, QuestionKind::Diameter);
    answer("0");
    EXPECT_EQ(box().lblFeedback->text(), "Вы ответили правильно. Но граф несвязный: его настоящий диаметр бесконечен.");
    EXPECT_EQ(window->panel().lblWhat->text(),
              "Обходы из всех вершин завершены. Наибольший радиус в таблице равен 0; граф несвязный, поэтому его "
              "настоящий диаметр бесконечен.");
}

} // namespace
