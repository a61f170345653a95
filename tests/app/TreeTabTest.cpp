// The Дерево tab and shortest paths, as a student uses them: clicks on the
// picture, moves of an edge, and what the panel then says.

#include "AdjacencyView.h"
#include "EditWording.h"
#include "ExplanationPanel.h"
#include "GraphPicture.h"
#include "MainActions.h"
#include "PredictionSession.h"
#include "StepWording.h"
#include "TraversalTree.h"
#include "TreeEdges.h"
#include "TreePicture.h"
#include "TreeView.h"
#include "ViewOptions.h"
#include "WindowFixture.h"
#include "WrappedText.h"

#include <QListWidget>
#include <QStatusBar>

#include <algorithm>
#include <functional>
#include <sstream>

namespace {

// A square 1-2-4-3-1 with 1's list (2, 3), and 5-6 apart from it.
constexpr char SquareAndPair[] = "6\r\n1 2\r\n1 3\r\n2 4\r\n3 4\r\n5 6";

// Drives the real main window through its actions, mouse clicks and keys, then reads back the
// status bar, the labels, the lists and single pixels of the pictures. A path is shown only to a
// vertex the current traversal has reached, so tests about paths first load a graph and run the
// traversal. Tests that click on the tree compute its layout again from the widget's own size to
// learn where things lie. The window, its temporary folder and the queued dialog answers come from
// WindowTest and are new for each test.
class TreeTabTest : public WindowTest {
protected:
    // Vertex 0 stands for a click that hits no vertex. Other positions follow from the vertex
    // count and the picture's current size, so a graph must be loaded before the call.
    void clickVertex(int vertex)
    {
        const int n = window->lesson().graph().VertexCount;
        const QPoint centre(240, 240); // beside every vertex
        QTest::mouseClick(window->form().im, Qt::LeftButton, {},
                          vertex == 0 ? centre : VertexPosition(vertex, n, window->form().im->size()));
    }
    QString status() const { return window->statusBar()->currentMessage(); }
    const WrappedText& pathLine() const { return *window->panel().lblPath; }
    // The picture as shown, halfway along the edge u-v.
    QColor middleOf(int u, int v) const
    {
        // The size is read at the moment of the call, as in clickVertex, so the pixel sampled
        // matches the picture as it is laid out now.
        const int n = window->lesson().graph().VertexCount;
        const QSize size = window->form().im->size();
        return window->form().im->shownImage().pixelColor((VertexPosition(u, n, size) + VertexPosition(v, n, size)) / 2);
    }
    void openTreeTab() { window->panel().tabs->setCurrentIndex(1); }
};

// Vertex 4 is found from 2, not from 3, because 1's list puts 2 first and so 2 is the earlier of
// the two in the queue. The path 1 → 2 → 4 has two edges, hence length 2, and the edge 3–4 must
// keep its plain colour.
TEST_F(TreeTabTest, AClickOnAReachedVertexShowsItsShortestPathUntilEscapeOrAStep)
{
    load(SquareAndPair);
    window->show();
    // Qt matches shortcuts only in an active window, and a label counts as visible only when its
    // window is shown; the checks on Escape and on the path line need both.
    ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    window->actions().toEndOfTraversal->trigger();
    // Sampled before a path is shown, so the check after Escape proves that the old colour came
    // back and not merely that the path colour went.
    const QColor plainEdge = middleOf(2, 4);

    clickVertex(4);
    EXPECT_EQ(window->options().pathTarget(), 4);
    EXPECT_EQ(pathLine().text(), "Кратчайший путь из 1 в 4: 1 → 2 → 4, длина 2");
    EXPECT_TRUE(pathLine().isVisible());
    EXPECT_EQ(window->panel().lblTreePath->text(), pathLine().text());
    EXPECT_EQ(middleOf(2, 4), PathColor()) << "on the graph picture";
    EXPECT_NE(middleOf(3, 4), PathColor()) << "an edge off the path";

    QTest::keyClick(window.get(), Qt::Key_Escape);
    EXPECT_EQ(window->options().pathTarget(), 0);
    EXPECT_FALSE(pathLine().isVisible());
    EXPECT_TRUE(window->isVisible()) << "Escape let go of the path; it did not quit";
    EXPECT_EQ(middleOf(2, 4), plainEdge);

    // The step starts the next traversal, whose source is another vertex, so a path from 1 would
    // no longer hold. Stepping back returns to the very moment of the click, yet the path must not
    // come back with it.
    clickVertex(4);
    window->actions().step->trigger();
    EXPECT_EQ(window->options().pathTarget(), 0) << "a step lets go of it";
    window->actions().stepBack->trigger();
    EXPECT_EQ(window->options().pathTarget(), 0);
    EXPECT_TRUE(pathLine().text().isEmpty());
    window->close();
}

// A moment and a click that together give no path, with the words expected in the status bar.
struct NoPathCase {
    const char* name;
    int stepsAfterLoad; // -1: to the end of the first traversal
    int vertex;         // 0: beside every vertex
    const char* status;
};

class NoPathTest : public TreeTabTest, public testing::WithParamInterface<NoPathCase> {};

// Nothing changes but a word in the status bar, and a path shown before stays.
TEST_P(NoPathTest, SaysWhyAndKeepsWhatWasShown)
{
    load(SquareAndPair);
    const NoPathCase& c = GetParam();
    // With -1 only the action runs: the loop below starts at 0, which is already not less than -1.
    if (c.stepsAfterLoad < 0)
        window->actions().toEndOfTraversal->trigger();
    for (int k = 0; k < c.stepsAfterLoad; ++k)
        window->actions().step->trigger();
    // StartVertex is 0 until the first step, and then there is no path to show beforehand. Once a
    // traversal runs, a click on its source 1 sets the target to 1, so a refused click that
    // cleared the target would be caught as 0 instead of 1.
    const int before = window->lesson().graph().StartVertex != 0 ? 1 : 0;
    if (before)
        clickVertex(1);
    clickVertex(c.vertex);
    EXPECT_EQ(status(), QString::fromUtf8(c.status));
    EXPECT_EQ(window->options().pathTarget(), before);
    window->actions().step->trigger();
    EXPECT_EQ(status(), QString()) << "the word was about the moment before the step";
}

// After two steps only 1 and 2 are reached: step 1 starts at 1 and step 2 finds 2. Vertex 4 comes
// at step 5, after 3 is found and 1 has left the queue. Vertex 5 lies in the other component, so
// even the end of the traversal does not reach it.
INSTANTIATE_TEST_SUITE_P(
    Clicks, NoPathTest,
    testing::Values(
        NoPathCase{"other_part", -1, 5, "Вершина 5 недостижима из вершины 1."},
        NoPathCase{"not_reached_yet", 2, 4, "Обход из вершины 1 ещё не дошёл до вершины 4."},
        NoPathCase{"beside_every_vertex", -1, 0,
                   "Щёлкните по вершине, чтобы увидеть кратчайший путь к ней из источника."},
        NoPathCase{"before_the_first_step", 0, 2, "Кратчайшие пути появятся, когда начнётся обход: сделайте шаг."}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(TreeTabTest, EdgeModeSHintGoesWithTheMode)
{
    // Taken from the program's own wording, so the test follows a change of the text and checks
    // only when the hint is shown.
    const QString hint = EditWording::text({EditNotice::Kind::EdgeModeOn});
    const struct {
        const char* name;
        std::function<void(TfrmMain&)> leave;
    } exits[] = {
        {"E again", [](TfrmMain& w) { w.actions().editEdges->trigger(); }},
        {"Escape", [](TfrmMain& w) { QTest::keyClick(&w, Qt::Key_Escape); }},
    };
    load(SquareAndPair);
    window->show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    window->actions().toEndOfTraversal->trigger();
    // Both ways out run in the same window, so each pass must end as it began: edge mode off and
    // no path shown.
    for (const auto& exit : exits) {
        window->actions().editEdges->trigger();
        ASSERT_EQ(status(), hint) << exit.name;
        // No path is shown at this point, so Escape can only end the mode here; further down, with
        // the mode off, the same key lets go of the path.
        exit.leave(*window);
        ASSERT_FALSE(window->options().edgeMode()) << exit.name;
        EXPECT_NE(status(), hint) << exit.name;
        clickVertex(2);
        EXPECT_EQ(window->options().pathTarget(), 2) << exit.name << ": the click shows a path";
        EXPECT_NE(status(), hint) << exit.name << ": no word of a mode that has ended";
        QTest::keyClick(window.get(), Qt::Key_Escape); // lets go of the path
    }
}

// In edge mode and in prediction mode the same click on a vertex has another meaning, and it must
// not set a path target as well.
TEST_F(TreeTabTest, NoPathWhileAQuestionIsOpenOrEdgesAreEdited)
{
    load(SquareAndPair);
    window->actions().toEndOfTraversal->trigger();
    window->actions().editEdges->trigger();
    clickVertex(4);
    EXPECT_EQ(window->options().pathTarget(), 0);
    EXPECT_EQ(window->options().picked(), 4) << "the click picked the vertex for an edge";
    // Triggering the action again ends edge mode, so the clicks below reach the path logic once
    // more.
    window->actions().editEdges->trigger();

    window->actions().predict->setChecked(true);
    window->actions().step->trigger(); // the next traversal starts: nothing to ask
    // Each pass sets the path target again before it presses Step. When the question opens there
    // was therefore a path to let go of, and the 0 expected after the loop means something. The
    // limit of 5 keeps the test from running on if no question comes.
    for (int k = 0; k < 5 && !window->prediction().questionOpen(); ++k) {
        clickVertex(2); // its source
        ASSERT_EQ(window->options().pathTarget(), 2);
        window->actions().step->trigger();
    }
    ASSERT_TRUE(window->prediction().questionOpen());
    EXPECT_EQ(window->options().pathTarget(), 0) << "asking for a step lets go of the path";
    clickVertex(4);
    EXPECT_EQ(window->options().pathTarget(), 0) << "the click answers the question";
}

// The edge to click and the sentence it must give; PrintTo makes a failure show the case's name
// instead of raw bytes.
struct EdgeClickCase {
    const char* name;
    const char* graph;
    TEdge edge;
    QString said;

    friend void PrintTo(const EdgeClickCase& c, std::ostream* out) { *out << c.name; }
};

class EdgeClickTest : public TreeTabTest, public testing::WithParamInterface<EdgeClickCase> {};

// A click on an edge's line in the tree picture says which kind it is; the
// path and the picture stay as they were.
TEST_P(EdgeClickTest, SaysWhichKindOfEdgeItIs)
{
    const EdgeClickCase& c = GetParam();
    load(c.graph);
    window->show();
    openTreeTab();
    window->actions().toEndOfTraversal->trigger();
    TreeView& tree = *window->panel().tree;
    // The same tree, placement and size that the widget works with, so the shapes computed here
    // lie where the edges are drawn.
    const TraversalTree shown = TreeOf(window->lesson().graph());
    const auto shapes = ShapeTreeEdges(shown, PlaceTree(shown, tree.size()), tree.size());
    const auto shape = std::find_if(shapes.begin(), shapes.end(), [&](const TreeEdgeShape& s) { return s.Edge == c.edge; });
    // Must come before the click, since the end iterator cannot be dereferenced.
    ASSERT_NE(shape, shapes.end());
    QTest::mouseClick(&tree, Qt::LeftButton, {}, shape->pointAt(0.5).toPoint());
    EXPECT_EQ(status(), c.said);
    EXPECT_EQ(window->options().pathTarget(), 0) << "an edge is no vertex to show a path to";
}

// In the square, 3 is on level 1 and 4 on level 2, but 4 was already found from 2, so 3–4 joins
// two levels without being in the tree. In the last graph 1 is joined to 2, 3 and 4, which puts
// both ends of 2–4 on level 1.
INSTANTIATE_TEST_SUITE_P(
    Kinds, EdgeClickTest,
    testing::Values(EdgeClickCase{"tree_edge", SquareAndPair, {2, 4},
                                  "Ребро 2–4 — ребро дерева: по нему вершина 4 найдена из вершины 2."},
                    EdgeClickCase{"neighbouring_levels", SquareAndPair, {3, 4},
                                  "Ребро 3–4 не входит в дерево: оно соединяет соседние уровни 1 и 2."},
                    EdgeClickCase{"one_level", "4 1 2 1 3 1 4 2 4", {2, 4},
                                  "Ребро 2–4 не входит в дерево: оба его конца на уровне 1."}),
    [](const auto& info) { return std::string(info.param.name); });

// At a traversal's end, and only there, the tab says what every
// breadth-first tree shows; in the language of the moment.
TEST_F(TreeTabTest, TheTreeSPropertyIsSaidAtATraversalSEnd)
{
    load(SquareAndPair);
    window->show();
    openTreeTab();
    const WrappedText& property = *window->panel().lblTreeProperty;
    window->actions().step->trigger();
    EXPECT_FALSE(property.isVisible()) << "mid-traversal";
    // From the same traversal, so the only difference from the check above is that the traversal
    // is now complete.
    window->actions().toEndOfTraversal->trigger();
    EXPECT_TRUE(property.isVisible());
    EXPECT_EQ(property.text(), "Каждое ребро графа соединяет вершины одного уровня или соседних уровней — так всегда "
                               "при обходе в ширину.");
    // The label is already on screen, so its text must change in place. SetUp applies Russian
    // again before the next window is made.
    window->setLanguage(QStringLiteral("en"));
    EXPECT_TRUE(property.text().startsWith("Every edge of the graph")) << property.text().toStdString();
    window->actions().stepBack->trigger();
    EXPECT_FALSE(property.isVisible()) << "a step back from the end";
}

// A path of 20 vertices after End: twenty levels of full-sized disks take
// more height than the tab has, so the tree scrolls instead of shrinking;
// a larger zoom makes it larger still.
TEST_F(TreeTabTest, ADeepTreeScrollsAndKeepsItsDisksReadable)
{
    // Builds "20 1 2 2 3 … 19 20", a chain of 19 edges. From vertex 1 each level holds a single
    // vertex, which gives the 20 rows checked below.
    std::ostringstream path;
    path << 20;
    for (int v = 2; v <= 20; ++v)
        path << ' ' << v - 1 << ' ' << v;
    load(path.str().c_str());
    window->show();
    openTreeTab();
    window->actions().toEndOfTraversal->trigger();
    // Lets the layout requests still in the event queue take effect; before that the tree's height
    // could be the one from before the traversal.
    QCoreApplication::processEvents();
    TreeView& tree = *window->panel().tree;
    const QWidget& viewport = *tree.parentWidget();
    const TreePlacement at = PlaceTree(TreeOf(window->lesson().graph()), tree.size());
    EXPECT_EQ(at.Radius, DiskHalfSize);
    EXPECT_EQ(at.rows(), 20);
    EXPECT_GT(tree.height(), viewport.height()) << "it scrolls";
    EXPECT_GE(tree.height(), at.Height) << "every level is on the picture";
    // Two disks on neighbouring levels need one full disk height, twice the half size, between
    // their centres; the 4 keeps a gap between them.
    EXPECT_GE(at.Levels[1] - at.Levels[0], 2 * DiskHalfSize + 4) << "levels apart";

    const int atHundred = tree.height();
    window->panel().setZoom(1.5);
    QCoreApplication::processEvents();
    // Growth by exactly 1.5 is not asked for: a height of 1000 has to become at least 1400, not
    // 1500.
    EXPECT_GE(tree.height(), atHundred * 1.4) << "the zoom reaches the tree";
    window->panel().setZoom(1);
}

TEST_F(TreeTabTest, AClickOnTheTreePictureShowsThePathToo)
{
    load(SquareAndPair);
    window->show();
    openTreeTab();
    window->actions().toEndOfTraversal->trigger();
    TreeView& tree = *window->panel().tree;
    const TreePlacement at = PlaceTree(TreeOf(window->lesson().graph()), tree.size());
    // Position is indexed by vertex number and is of use only for a vertex that has a place in the
    // tree, so this is checked before the click.
    ASSERT_TRUE(at.Placed[4]);
    QTest::mouseClick(&tree, Qt::LeftButton, {}, at.Position[4].toPoint());
    EXPECT_EQ(window->options().pathTarget(), 4);
    // The middle of the tree edge 2–4, the last edge of the path 1 → 2 → 4, must be drawn in the
    // path colour in this picture too.
    const QPointF middle = (at.Position[2] + at.Position[4]) / 2;
    EXPECT_EQ(tree.picture().pixelColor(middle.toPoint()), PathColor());
    window->close();
}

TEST_F(TreeTabTest, MovingAnEdgeReordersTheListsRestartsAndIsAnUnsavedChange)
{
    load(SquareAndPair);
    window->show();
    openTreeTab();
    window->actions().toEndOfTraversal->trigger();
    AdjacencyView& lists = *window->panel().adjacency;
    EXPECT_EQ(lists.lists().value(0), "1: 2, 3");
    EXPECT_FALSE(lists.btnEarlier->isEnabled()) << "no edge chosen";

    // Rows count from 0, so row 1 is the second edge of the file. Moving it up gives the order
    // 1–3, 1–2, 2–4, 3–4, in which only 1's list changes, from "2, 3" to "3, 2".
    lists.lstEdges->setCurrentRow(1); // 1–3
    EXPECT_TRUE(lists.btnEarlier->isEnabled());
    QTest::mouseClick(lists.btnEarlier, Qt::LeftButton);
    EXPECT_EQ(window->lesson().step(), 0) << "the traversal starts over";
    EXPECT_TRUE(window->lesson().isModified());
    EXPECT_EQ(lists.lists().mid(0, 4), (QStringList{"1: 3, 2", "2: 1, 4", "3: 1, 4", "4: 2, 3"}))
        << "as loading the file in the new order builds them";
    EXPECT_EQ(lists.lstEdges->item(0)->text(), "1. 1–3");
    EXPECT_EQ(lists.lstEdges->currentRow(), 0) << "the moved edge stays chosen";
    EXPECT_FALSE(lists.btnEarlier->isEnabled()) << "it is first now";
    EXPECT_TRUE(status().contains("1–3 теперь 1-е")) << status().toStdString();

    // The move went back to step 0, where nothing is reached yet, so the traversal has to run
    // again. Now 3 enters the queue before 2 and finds 4 first.
    window->actions().toEndOfTraversal->trigger();
    EXPECT_EQ(TreePathTo(window->lesson().graph(), 4), (std::vector<int>{1, 3, 4})) << "4 now hangs under 3";

    // Saved in the new order, and loaded back the same.
    const QString saved = QDir(folder.path()).filePath(QStringLiteral("moved.txt"));
    // The fake save dialog answers at once from this queue, so the name must be there before the
    // action is triggered.
    prompts.saveAnswers.push_back(saved);
    window->actions().saveGraph->trigger();
    QFile file(saved);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    // The file is opened without text mode, so the line ends are compared as written: "\r\n", the
    // same as in the loaded bytes.
    EXPECT_TRUE(file.readAll().startsWith("6\r\n1 3\r\n1 2\r\n"));
    EXPECT_FALSE(window->lesson().isModified());
    window->close();
}

// The lists reword only the lines a move changes, and none behind another
// tab; every line must still say what the moment says, at each step forward
// and back, with a question open (no arrow), after a switch of language and
// when the tab is opened again.
TEST_F(TreeTabTest, EveryListLineSaysWhatTheMomentSays)
{
    AdjacencyView& lists = *window->panel().adjacency;
    // Words every line afresh from the current graph and compares the whole list, so a line that
    // the view failed to reword shows up. The graph is fetched on each call, because steps and
    // loading change it. The last argument leaves out the marks of the next step while they are
    // hidden.
    const auto expectCurrent = [&](const std::string& when) {
        const GraphState& graph = window->lesson().graph();
        QStringList current;
        for (int v = 1; v <= graph.VertexCount; ++v)
            current << StepWording::adjacencyList(graph, v, !window->prediction().nextStepHidden());
        EXPECT_EQ(lists.lists(), current) << when << " at step " << window->lesson().step();
    };
    load(SquareAndPair);
    openTreeTab();
    // The first traversal takes 8 steps: one start, three finds and four departures from the
    // queue. Twelve steps therefore run into the traversal from 2, and the five steps back cross
    // that border again, to step 7.
    for (int i = 0; i < 12; ++i) {
        click(window->form().btnStep);
        expectCurrent("forward");
    }
    for (int i = 0; i < 5; ++i) {
        window->actions().stepBack->trigger();
        expectCurrent("back");
    }
    window->panel().tabs->setCurrentIndex(0);
    click(window->form().btnStep);
    click(window->form().btnStep);
    // Joining the lines gives an empty string only if every one of them is blank, whether or not
    // the lines themselves are still there.
    EXPECT_EQ(lists.lists().join(QString()), QString()) << "nothing of an earlier moment behind another tab";
    openTreeTab();
    expectCurrent("the tab opened again");
    window->actions().predict->setChecked(true);
    click(window->form().btnStep);
    ASSERT_TRUE(window->prediction().questionOpen());
    openTreeTab(); // the question opened the explanations
    expectCurrent("question open");
    // Leaving the mode allows the marks of the next step again, so the lines change here though
    // Step was not pressed.
    window->actions().predict->setChecked(false);
    expectCurrent("question closed");
    // The English words looked for below describe the head of the queue, so the queue must not be
    // empty at that moment.
    while (window->lesson().graph().QueueLength == 0)
        click(window->form().btnStep);
    window->setLanguage(QStringLiteral("en"));
    expectCurrent("in English");
    EXPECT_TRUE(lists.lists().join(' ').contains("head of the queue")) << lists.lists().join(' ').toStdString();
    window->setLanguage(QStringLiteral("ru"));
    expectCurrent("in Russian again");
    // Three vertices after six: lines left over from the larger graph would make the lists differ
    // in length.
    load("3 1 2");
    expectCurrent("another graph");
}

TEST_F(TreeTabTest, AnUnsavedMoveIsAskedAboutLikeAnyEdit)
{
    load(SquareAndPair);
    window->show();
    openTreeTab();
    AdjacencyView& lists = *window->panel().adjacency;
    lists.lstEdges->setCurrentRow(0);
    QTest::mouseClick(lists.btnLater, Qt::LeftButton);
    ASSERT_TRUE(window->lesson().isModified());
    // On Cancel the fake prompt never calls back, so the load goes no further and the graph of two
    // vertices is not opened.
    prompts.saveChoices.push_back(SaveChoice::Cancel);
    load("2 1 2");
    EXPECT_EQ(prompts.saveQuestions, 1);
    EXPECT_EQ(window->lesson().graph().VertexCount, 6) << "cancelled: the moved order stays";
    window->close();
}

TEST_F(TreeTabTest, WithOneEdgeOrNoneNothingMoves)
{
    // A single edge is first and last at once, so it can move neither way. The second file has
    // three vertices and no edge, so there is no row to choose at all.
    for (const char* file : {"2 1 2", "3"}) {
        load(file);
        window->show();
        openTreeTab();
        AdjacencyView& lists = *window->panel().adjacency;
        lists.lstEdges->setCurrentRow(0);
        EXPECT_FALSE(lists.btnEarlier->isEnabled()) << file;
        EXPECT_FALSE(lists.btnLater->isEnabled()) << file;
    }
    window->close();
}

} // namespace
