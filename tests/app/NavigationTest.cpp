// Moving through a traversal in both directions: the menus and their keys,
// step back, the jumps, and the promise behind them all: every moment looks
// exactly as stepping there by hand left it.

#include "MainActions.h"
#include "WindowFixture.h"

#include <QAction>
#include <QLineEdit>
#include <QSlider>

#include <functional>
#include <random>

namespace {

// Everything the student sees of one moment.
struct Moment {
    // QImage compares by content, so one differently painted pixel makes two moments unequal even
    // when the table and the note agree.
    QImage picture;
    QImage strip;
    QStringList rows;
    QString note;
    // Taken from isHidden(), which tells whether the label itself was hidden; isVisible() would be
    // false in every test that does not show the window.
    bool noteVisible;
    bool stepEnabled;
    bool autoEnabled;

    // Compares member by member, so a new field takes part in these checks as soon as moment()
    // fills it.
    bool operator==(const Moment&) const = default;
};

class NavigationTest : public WindowTest {
protected:
    // The values stand in the order of Moment's members, as aggregate initialisation needs. copy()
    // gives each image its own pixels, so later painting cannot alter a stored moment.
    Moment moment() const
    {
        QStringList rows;
        for (int row = 0; row < window->form().Radiuses->rowCount(); ++row)
            rows << cell(row, 0) + ':' + cell(row, 1);
        return {window->form().im->canvas().copy(), window->form().im2->canvas().copy(), rows, window->form().lblNote->text(),
                !window->form().lblNote->isHidden(), window->form().btnStep->isEnabled(), window->form().btnAuto->isEnabled()};
    }

    // The moments of a whole run, stepped by hand from the load on.
    std::vector<Moment> handSteppedRun()
    {
        // The load moment goes in first, so index i holds step i and moments[0] is the graph
        // before any step.
        std::vector<Moment> moments{moment()};
        // The Step button going disabled marks the finish. The window is left there, so a caller
        // that needs another position has to move back itself.
        while (window->form().btnStep->isEnabled()) {
            click(window->form().btnStep);
            moments.push_back(moment());
        }
        return moments;
    }

    // Shortcuts need an active window, so tests that press keys call this after loading. A failed
    // ASSERT returns from this helper alone, which is also why it must be void.
    void showActive()
    {
        window->show();
        ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    }

    MainActions& actions() { return window->actions(); }
    int step() const { return window->lesson().history().step(); }
};

// A triangle with a tail and an isolated vertex: discoveries with and
// without passed-over neighbours, radii 0 and 2.
const std::string Fixture = "5 1 2 1 3 2 3 2 4";

// Runs to the finish, back one step at a time and forward again, comparing both ways with the
// first pass. Redoing an undone step must give the same pixels as doing it the first time.
TEST_F(NavigationTest, StepBackRestoresEveryMomentExactly)
{
    load(Fixture);
    const auto moments = handSteppedRun();
    // Each of the four joined vertices has a traversal of 8 steps: its start, three discoveries
    // and four departures from the queue. The isolated vertex takes 2 and the closing diameter
    // step 1, so 32 + 2 + 1 = 35 steps, and the load moment makes 36.
    ASSERT_EQ(moments.size(), 4 * 2 * 4 + 2 + 1 + 1u) << "four vertices reach four, one only itself";
    // The counter is an int because the loop ends when it drops below zero, which an unsigned one
    // cannot do. It starts at 34, one before the finish.
    for (int step = int(moments.size()) - 2; step >= 0; --step) {
        window->navigation().stepBack();
        // The loop variable hides the method of the same name, hence this->.
        ASSERT_EQ(this->step(), step);
        ASSERT_TRUE(moment() == moments[step]) << "back to step " << step;
    }
    EXPECT_FALSE(actions().stepBack->isEnabled()) << "at the load moment";
    EXPECT_TRUE(window->form().lblNote->isHidden());
    // Moment 0 was compared at the end of the way back, so this pass starts with step 1.
    for (std::size_t step = 1; step < moments.size(); ++step) {
        click(window->form().btnStep);
        ASSERT_TRUE(moment() == moments[step]) << "forward again to step " << step;
    }
    // Vertices 1, 3 and 4 have radius 2, vertex 2 has radius 1 and vertex 5 has 0; the largest is
    // the diameter.
    EXPECT_EQ(window->form().lblNote->text(), "Обход завершён!\nДиаметр графа: 2");
    EXPECT_FALSE(window->form().btnStep->isEnabled());
}

TEST_F(NavigationTest, JumpsLandWhereHandSteppingLands)
{
    load(Fixture);
    const auto moments = handSteppedRun();
    // handSteppedRun left the window at the finish, so this also checks a restart from there.
    window->navigation().restart();
    EXPECT_EQ(step(), 0);
    EXPECT_TRUE(moment() == moments[0]);

    // One row: click Step `from` times after a restart, run the jump, and expect to land on step
    // `to`.
    struct Jump {
        const char* name;
        int from;
        std::function<void()> jump;
        int to;
    };
    // Traversals end at steps 8, 16, 24, 32 and 34, and the finish is 35. Going to traversal k
    // lands on its start step, 8 * (k - 1) + 1: 25 for vertex 4 and 9 for vertex 2. The lambdas
    // run later, in the loop, so each queues its answer just before the question that takes it;
    // nullopt stands for a cancelled question and must leave the step alone.
    const std::vector<Jump> jumps = {
        {"end_of_first_traversal", 0, [&] { window->navigation().toEndOfTraversal(); }, 8},
        {"end_of_traversal_midway", 10, [&] { window->navigation().toEndOfTraversal(); }, 16},
        {"end_of_isolated_traversal", 33, [&] { window->navigation().toEndOfTraversal(); }, 34},
        {"to_finish", 3, [&] { window->navigation().toFinish(); }, 35},
        {"to_traversal_ahead", 2, [&] { prompts.numbers.push_back(4); window->navigation().goToTraversal(); }, 25},
        {"to_traversal_behind", 30, [&] { prompts.numbers.push_back(2); window->navigation().goToTraversal(); }, 9},
        {"cancelled_question", 7, [&] { prompts.numbers.push_back(std::nullopt); window->navigation().goToTraversal(); }, 7},
        {"restart", 20, [&] { window->navigation().restart(); }, 0},
    };
    for (const Jump& jump : jumps) {
        SCOPED_TRACE(jump.name);
        // Each row starts from step 0, so `from` is an absolute step number whatever the row
        // before it did.
        window->navigation().restart();
        for (int i = 0; i < jump.from; ++i)
            click(window->form().btnStep);
        jump.jump();
        ASSERT_EQ(step(), jump.to);
        EXPECT_TRUE(moment() == moments[jump.to]);
    }
    EXPECT_EQ(prompts.questions.back(), "Обход из вершины (от 1 до 5):");
}

TEST_F(NavigationTest, LoadingClearsTheHistory)
{
    load(Fixture);
    // Six steps give the old graph a history, so the checks after the second load have something
    // to find if it was kept.
    for (int i = 0; i < 6; ++i)
        click(window->form().btnStep);
    load("2 1 2", "other.txt");
    EXPECT_EQ(step(), 0);
    EXPECT_FALSE(actions().stepBack->isEnabled());
    EXPECT_FALSE(actions().restart->isEnabled());
    // Two joined vertices give two traversals of 4 steps and the closing step: 2 * 4 + 1 = 9.
    EXPECT_EQ(window->lesson().history().totalSteps(), 9);
    // Called directly, because the disabled menu entry would not pass the call on.
    window->navigation().stepBack();
    EXPECT_EQ(window->lesson().graph().VertexCount, 2) << "nothing of the old graph comes back";
}

TEST_F(NavigationTest, AnyMoveButStepForwardStopsTheTimer)
{
    load(Fixture);
    // The moves share one run without a reload: step 1 goes back to 0, step 1 jumps to 8, and step
    // 9 restarts at 0. The step before each move gives stepBack and restart something to undo.
    for (const auto& move : std::vector<std::function<void()>>{[&] { window->navigation().stepBack(); },
                                                                [&] { window->navigation().toEndOfTraversal(); },
                                                                [&] { window->navigation().restart(); }}) {
        click(window->form().btnStep);
        click(window->form().btnAuto);
        // Without a timer known to be running, the check after the move would prove nothing.
        ASSERT_TRUE(window->autoRun().tmrAuto->isActive());
        move();
        EXPECT_FALSE(window->autoRun().tmrAuto->isActive());
        EXPECT_EQ(window->form().btnAuto->text(), "Авто");
    }
}

TEST_F(NavigationTest, EntriesAreEnabledExactlyWhenTheyCanAct)
{
    MainActions& a = actions();
    // enabled() keeps this order and vectors compare element by element, so the expected lists
    // below must name their entries in the same order.
    const std::vector<QAction*> all = {a.open,     a.randomGraph,   a.exit,    a.step,  a.stepBack, a.autoRun,
                                       a.toEndOfTraversal, a.toFinish, a.goToTraversal, a.restart, a.about};
    const auto enabled = [&] {
        std::vector<QAction*> on;
        for (QAction* action : all)
            if (action->isEnabled())
                on.push_back(action);
        return on;
    };
    using List = std::vector<QAction*>;
    EXPECT_EQ(enabled(), (List{a.open, a.randomGraph, a.exit, a.about})) << "no graph";
    load(Fixture);
    // At step 0 there is nothing to go back to, so stepBack and restart are the two entries
    // missing.
    EXPECT_EQ(enabled(), (List{a.open, a.randomGraph, a.exit, a.step, a.autoRun, a.toEndOfTraversal, a.toFinish,
                               a.goToTraversal, a.about}))
        << "just loaded";
    click(window->form().btnStep);
    EXPECT_EQ(enabled(), all) << "midway";
    window->navigation().toFinish();
    // Nothing lies ahead any more, which drops step, autoRun and both forward jumps. goToTraversal
    // stays, since it can also go backwards.
    EXPECT_EQ(enabled(), (List{a.open, a.randomGraph, a.exit, a.stepBack, a.goToTraversal, a.restart, a.about}))
        << "finished";
}

struct KeyCase {
    const char* name;
    QKeySequence key;
    int stepsBefore;
    int stepAfter;

    // GoogleTest finds this by argument-dependent lookup and prints the case's name instead of its
    // raw bytes.
    friend void PrintTo(const KeyCase& c, std::ostream* out) { *out << c.name; }
};

// A suite of its own: it takes over the fixture's helpers without running the NavigationTest cases
// again for each key.
class KeyTest : public NavigationTest, public testing::WithParamInterface<KeyCase> {};

TEST_P(KeyTest, MovesTheTraversal)
{
    const KeyCase& c = GetParam();
    load(Fixture);
    for (int i = 0; i < c.stepsBefore; ++i)
        click(window->form().btnStep);
    // Queued for every key, though just the G case asks for a number.
    prompts.numbers.push_back(3);
    showActive();
    window->form().btnLoadFile->setFocus(); // a button with the focus must not take the key
    QTest::keySequence(window.get(), c.key);
    EXPECT_EQ(step(), c.stepAfter);
    EXPECT_TRUE(prompts.dialogs.size() == 1u) << "only the load asked for a file";
}

// From step 4, End stops at 8, the end of the first traversal, and Ctrl+End at 35. G with the
// queued 3 lands on 2 * 8 + 1 = 17. The names become parts of test names, so they must be unique
// and made of letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Keys, KeyTest,
    testing::Values(KeyCase{"space", Qt::Key_Space, 4, 5}, KeyCase{"right", Qt::Key_Right, 4, 5},
                    KeyCase{"left", Qt::Key_Left, 4, 3}, KeyCase{"backspace", Qt::Key_Backspace, 4, 3},
                    KeyCase{"end", Qt::Key_End, 4, 8}, KeyCase{"ctrl_end", QKeySequence(Qt::CTRL | Qt::Key_End), 4, 35},
                    KeyCase{"home", Qt::Key_Home, 4, 0}, KeyCase{"g", Qt::Key_G, 4, 17},
                    KeyCase{"left_at_the_load", Qt::Key_Left, 0, 0}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(NavigationTest, OtherEntriesAnswerTheirKeys)
{
    load(Fixture);
    showActive();
    QTest::keyClick(window.get(), Qt::Key_A);
    EXPECT_TRUE(window->autoRun().tmrAuto->isActive());
    EXPECT_EQ(actions().autoRun->text(), "&Стоп");
    QTest::keyClick(window.get(), Qt::Key_A);
    EXPECT_FALSE(window->autoRun().tmrAuto->isActive());

    QTest::keySequence(window.get(), QKeySequence(Qt::CTRL | Qt::Key_O));
    // The load at the top accounts for the first dialog.
    EXPECT_EQ(prompts.dialogs.size(), 2u) << "the open dialog, cancelled";

    QTest::keySequence(window.get(), QKeySequence(Qt::CTRL | Qt::Key_R));
    ASSERT_EQ(prompts.messages.size(), 1u);
    EXPECT_TRUE(prompts.messages[0].text.contains("random1.txt")) << prompts.messages[0].text.toStdString();

    actions().about->trigger();
    // Asserted before indexing, since reading messages[1] from a shorter list is undefined.
    ASSERT_EQ(prompts.messages.size(), 2u);
    EXPECT_EQ(prompts.messages[1].caption, "О программе");

    QTest::keySequence(window.get(), QKeySequence(Qt::CTRL | Qt::Key_Q));
    EXPECT_FALSE(window->isVisible());
}

TEST_F(NavigationTest, EditFieldsKeepTheirKeys)
{
    load(Fixture);
    click(window->form().btnStep);
    showActive();
    // With the cursor behind the second character, Space adds a blank, Left moves before it,
    // Backspace deletes the second character, and Home and A put "a" in front, leaving "a2 ". A
    // key taken by a shortcut would be missing from this result.
    window->form().edtNumOfV->setFocus();
    window->form().edtNumOfV->setCursorPosition(2);
    for (const auto key : {Qt::Key_Space, Qt::Key_Left, Qt::Key_Backspace, Qt::Key_Home, Qt::Key_A})
        QTest::keyClick(window->form().edtNumOfV, key);
    EXPECT_EQ(window->form().edtNumOfV->text(), "a2 ");
    EXPECT_EQ(step(), 1);
}

TEST_F(NavigationTest, FocusGoesNowhereHarmfulAtTheFinish)
{
    load("2 1 2");
    showActive();
    window->form().btnStep->setFocus();
    // "2 1 2" has 9 steps, so the ninth Space reaches the finish. The key goes to whichever widget
    // has the focus at that moment, as a user's would.
    for (int i = 0; i < 9; ++i)
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
    ASSERT_TRUE(window->lesson().history().finished());
    // Qt moves the focus on when the focused button is disabled. Landing on another button would
    // let the next Space press it.
    EXPECT_EQ(QApplication::focusWidget(), window->form().im);
    for (int i = 0; i < 3; ++i)
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
    EXPECT_TRUE(prompts.messages.empty()) << "Space opened a box";
    EXPECT_TRUE(window->isVisible());
}

TEST_F(NavigationTest, TrackBarMovesInRoundSteps)
{
    showActive();
    QSlider* bar = window->form().tbTime;
    bar->setFocus();
    // An arrow key moves by 50 and a page key by 100: 1050, then 1150, then back to 1100.
    QTest::keyClick(bar, Qt::Key_Right);
    EXPECT_EQ(bar->value(), 1050);
    QTest::keyClick(bar, Qt::Key_PageUp);
    EXPECT_EQ(bar->value(), 1150);
    QTest::keyClick(bar, Qt::Key_Left);
    EXPECT_EQ(bar->value(), 1100);
    EXPECT_EQ(window->form().lblms->text(), "1100 ms");

    // What a drag does: the position moves while the handle is held.
    bar->setSliderDown(true);
    // Positions round to the nearest 50: 1234 becomes 1250 and 4990 becomes 5000.
    bar->setSliderPosition(1234);
    EXPECT_EQ(bar->value(), 1250);
    bar->setSliderPosition(4990);
    EXPECT_EQ(bar->value(), 5000);
    bar->setSliderDown(false);
    EXPECT_EQ(window->autoRun().tmrAuto->interval(), 5000);
    EXPECT_EQ(window->lesson().history().step(), 0) << "the bar's keys never step";
}

// A random walk through the window shows, at every step number, exactly
// what plain forward stepping showed there.
TEST_F(NavigationTest, RandomWalksShowWhatForwardSteppingShows)
{
    // A fixed seed, and a generator whose output the standard specifies, make a failing walk
    // repeatable.
    std::mt19937 random(16122026);
    // One hash per moment replaces two stored images. The byte views do not own their data, so m
    // has to live until the hash is computed.
    const auto digest = [&] {
        const Moment m = moment();
        const QImage& p = m.picture;
        const QImage& s = m.strip;
        return qHashMulti(0, QByteArrayView(p.constBits(), p.sizeInBytes()),
                          QByteArrayView(s.constBits(), s.sizeInBytes()), m.rows, m.note, m.noteVisible,
                          m.stepEnabled);
    };
    for (int graph = 0; graph < 25; ++graph) {
        // One to nine vertices, followed by 0 to 2n - 1 edges as pairs of ends. For n = 3 that is
        // at most 10 numbers, or 5 edges; loops and repeated edges can occur.
        const int n = 1 + int(random() % 9);
        std::string text = std::to_string(n);
        for (int end = 2 * int(random() % (2 * n)); end > 0; --end)
            text.append(" ").append(std::to_string(1 + random() % n));
        load(text, QStringLiteral("walk%1.txt").arg(graph));
        std::vector<std::size_t> forward{digest()};
        while (window->form().btnStep->isEnabled()) {
            click(window->form().btnStep);
            forward.push_back(digest());
        }
        window->navigation().restart();
        for (int move = 0; move < 80; ++move) {
            switch (random() % 5) {
            case 0:
            case 1:
                // At the finish the button is disabled and this move is simply skipped.
                if (window->form().btnStep->isEnabled())
                    click(window->form().btnStep);
                break;
            case 2:
                window->navigation().stepBack();
                break;
            case 3:
                window->navigation().toEndOfTraversal();
                break;
            default:
                prompts.numbers.push_back(1 + int(random() % n));
                window->navigation().goToTraversal();
            }
            // The walk does not predict where a move lands; it takes the step number reached and
            // compares with what forward stepping showed there.
            ASSERT_EQ(digest(), forward.at(step())) << text << " at step " << step();
        }
    }
}

} // namespace
