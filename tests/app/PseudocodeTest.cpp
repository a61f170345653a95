// The algorithm's text beside the picture: the lines each kind of step ran,
// and the variables at that moment.

#include "ExplanationPanel.h"
#include "PseudocodeView.h"
#include "WindowFixture.h"

#include <QListWidget>

namespace {

// Lists: 1: 2 3 4 2; 2: 1 1 3 4 5; 3: 1 2; 4: 1 2; 5: 2.
const std::string SkippingGraph = "5 1 2 1 3 1 4 2 1 2 3 2 4 2 5";

// One row of the table: after that many clicks on the step button, the algorithm's list must carry
// exactly these marks and the label exactly these variables. Both sides are compared whole, so a
// marked line missing from the row fails the test too.
struct LinesCase {
    const char* name;
    int step;
    QStringList marked; // "line:mark", with the note where there is one
    QStringList variables;

    // GoogleTest finds this when it prints a parameter, so a failure names the row instead of
    // dumping the struct's bytes.
    friend void PrintTo(const LinesCase& c, std::ostream* out) { *out << c.name; }
};

class PseudocodeTest : public WindowTest, public testing::WithParamInterface<LinesCase> {
protected:
    // Reads the marks back from the list. Rows count from 0 and the algorithm's lines from 1, so
    // row 6 with the mark "false" and the note "← ложно для 2" comes out as "7:false ложно для 2".
    QStringList marked() const
    {
        QStringList marks;
        const QListWidget* code = window->panel().algorithm()->code;
        for (int i = 0; i < code->count(); ++i) {
            const QString mark = code->item(i)->data(Qt::UserRole).toString();
            if (mark.isEmpty())
                continue;
            const QString text = code->item(i)->text();
            // The arrow and its space are two characters, hence note + 2. Without them indexOf
            // gives -1 and the entry ends after the mark.
            const int note = text.indexOf(QStringLiteral("← "));
            marks << QStringLiteral("%1:%2").arg(i + 1).arg(mark) + (note < 0 ? QString() : ' ' + text.mid(note + 2));
        }
        return marks;
    }

    QStringList variables() const { return window->panel().algorithm()->lblVariables->text().split('\n'); }
};

TEST_P(PseudocodeTest, MarksTheLinesTheStepRanAndShowsTheVariables)
{
    const LinesCase& c = GetParam();
    load(SkippingGraph);
    // Runs through the whole lesson first, so the row with 0 steps checks that restart clears what
    // the finish left, and the other rows step through a used window.
    window->navigation().toFinish();
    window->navigation().restart();
    for (int i = 0; i < c.step; ++i)
        click(window->form().btnStep);
    EXPECT_EQ(marked(), c.marked);
    EXPECT_EQ(variables(), c.variables);
}

// The step numbers follow from the graph: a traversal is one start, four discoveries and five
// dequeues, ten steps in all. Step 5 takes 1 off the queue after passing over its repeated
// neighbour 2, step 10 empties the queue, and after five traversals step 51 is the finish.
INSTANTIATE_TEST_SUITE_P(
    Steps, PseudocodeTest,
    testing::Values(
        LinesCase{"load", 0, {}, {"s = —", "u = —", "v = —", "позиция v в списке u: —", "очередь: —", "уровни: —"}},
        LinesCase{"start",
                  1,
                  {"1:executed", "2:executed", "3:executed"},
                  {"s = 1", "u = —", "v = —", "позиция v в списке u: —", "очередь: 1", "уровни: 1: 0"}},
        LinesCase{"discovery_first_look_at_the_head",
                  2,
                  {"4:executed", "5:executed", "6:executed", "7:executed", "8:executed", "9:executed", "10:executed"},
                  {"s = 1", "u = 1", "v = 2", "позиция v в списке u: 1 из 4", "очередь: 1 2", "уровни: 1: 0, 2: 1"}},
        LinesCase{"discovery_further_down_the_list",
                  3,
                  {"6:executed", "7:executed", "8:executed", "9:executed", "10:executed"},
                  {"s = 1", "u = 1", "v = 3", "позиция v в списке u: 2 из 4", "очередь: 1 2 3",
                   "уровни: 1: 0, 2: 1, 3: 1"}},
        LinesCase{"dequeue_passing_over_a_neighbour",
                  5,
                  {"6:executed", "7:false ложно для 2", "11:executed"},
                  {"s = 1", "u = 1", "v = 2", "позиция v в списке u: конец списка (4 из 4)", "очередь: 2 3 4",
                   "уровни: 1: 0, 2: 1, 3: 1, 4: 1"}},
        LinesCase{"discovery_after_passing_over",
                  6,
                  {"4:executed", "5:executed", "6:executed", "7:executed ложно для 1, 3 и 4", "8:executed",
                   "9:executed", "10:executed"},
                  {"s = 1", "u = 2", "v = 5", "позиция v в списке u: 5 из 5", "очередь: 2 3 4 5",
                   "уровни: 1: 0, 2: 1, 3: 1, 4: 1, 5: 2"}},
        LinesCase{"dequeue_plain",
                  7,
                  {"6:executed", "11:executed"},
                  {"s = 1", "u = 2", "v = —", "позиция v в списке u: конец списка (5 из 5)", "очередь: 3 4 5",
                   "уровни: 1: 0, 2: 1, 3: 1, 4: 1, 5: 2"}},
        LinesCase{"dequeue_recording_the_radius",
                  10,
                  {"4:executed очередь пуста", "5:executed", "6:executed", "7:false ложно для 2", "11:executed",
                   "12:executed"},
                  {"s = 1", "u = 5", "v = 2", "позиция v в списке u: конец списка (1 из 1)", "очередь: —",
                   "уровни: 1: 0, 2: 1, 3: 1, 4: 1, 5: 2"}},
        LinesCase{"finish",
                  51,
                  {"1:false все вершины пройдены", "13:executed"},
                  {"s = 5", "u = —", "v = —", "позиция v в списке u: —", "очередь: —", "уровни: —"}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(PseudocodeTest, StepBackRestoresTheEarlierHighlightAndVariables)
{
    load(SkippingGraph);
    for (int i = 0; i < 5; ++i)
        click(window->form().btnStep);
    const QStringList marks = marked();
    const QStringList values = variables();
    click(window->form().btnStep);
    ASSERT_NE(marked(), marks);
    window->navigation().stepBack();
    EXPECT_EQ(marked(), marks);
    EXPECT_EQ(variables(), values);
}

} // namespace
