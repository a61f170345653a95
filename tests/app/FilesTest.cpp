// Graphs built in the window, the example graphs, and everything that goes
// out of the program: the graph file, the picture, the protocol, the
// command line and files dropped on the window.

#include "CommandLine.h"
#include "HeadlessCommands.h"
#include "DocumentCommands.h"
#include "FormWording.h"
#include "GraphEditor.h"
#include "GraphPicture.h"
#include "GraphTexts.h"
#include "IoError.h"
#include "MainActions.h"
#include "Protocol.h"
#include "QuestionBox.h"
#include "StepLog.h"
#include "PlatformSupport.h"
#include "WindowFixture.h"
#include "WrappedText.h"

#include <QAction>
#include <QClipboard>
#include <QFileDialog>
#include <QFileInfo>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QProcess>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QTextEdit>

#include <algorithm>
#include <csignal>
#include <cstdio>
#include <fstream>
#ifndef _WIN32
#include <sys/resource.h>
#endif

namespace {

// Reads the raw bytes. No text mode is asked for, so "\r\n" reaches the comparisons as it lies on
// the disk on every platform. A file that cannot be opened gives an empty string, which then fails
// the comparison with the expected bytes in the calling test.
std::string ReadAll(const QString& path)
{
    QFile file(path);
    file.open(QIODevice::ReadOnly);
    return file.readAll().toStdString();
}

// The window, the scripted answers in prompts and the temporary folder come from WindowTest. The
// answers work as queues: a test pushes what a dialog is to return before it triggers the action
// that opens the dialog, and a question that finds its queue empty counts as cancelled.
class FilesTest : public WindowTest {
protected:
    // Only builds the name and creates nothing, so a test may also name a file that does not exist
    // or, as with "gone/graph.txt", a folder that does not.
    QString path(const QString& name) const { return QDir(folder.path()).filePath(name); }
    // The lesson's place in its history; 0 means that no step of the traversal has been taken.
    int step() const { return window->lesson().history().step(); }
    const ViewOptions& editor() { return window->options(); }

    // The position is worked out from the current vertex count and the current size of the
    // picture, so the graph must be loaded first. After a vertex is added or removed the same
    // number may lie elsewhere, which is why nothing is cached here.
    void clickVertex(int vertex)
    {
        QTest::mouseClick(window->form().im, Qt::LeftButton, {},
                          VertexPosition(vertex, window->lesson().graph().VertexCount, window->form().im->size()));
    }

    // The count has to be queued before the trigger, because the action asks for it while
    // trigger() is still running. On a graph with unsaved edits a save choice would have to be
    // queued as well.
    void newGraph(int vertices)
    {
        prompts.numbers.push_back(vertices);
        window->actions().newGraph->trigger();
    }
};

TEST_F(FilesTest, NewGraphIsEmptyAndUnsaved)
{
    newGraph(4);
    EXPECT_EQ(window->lesson().graph().VertexCount, 4);
    EXPECT_EQ(window->lesson().graph().EdgeCount, 0);
    EXPECT_TRUE(window->isWindowModified());
    EXPECT_TRUE((&window->statusLine())->text().startsWith("Новый граф — вершин: 4, рёбер: 0"));
    EXPECT_TRUE(window->form().btnStep->isEnabled());
}

// An edge takes two clicks: the first picks a vertex, the second joins it to the picked one or, if
// they are joined already, parts them. Either way the pick is dropped afterwards, which picked()
// == 0 shows.
TEST_F(FilesTest, EdgeModeJoinsAndPartsVerticesAndResetsTheTraversal)
{
    load("4 1 2");
    // The traversal has to be under way before the edit. Without these steps the later checks for
    // step 0 and a disabled step back would hold even if an edit reset nothing.
    for (int i = 0; i < 5; ++i)
        click(window->form().btnStep);
    window->actions().editEdges->setChecked(true);

    clickVertex(3);
    EXPECT_EQ(editor().picked(), 3);
    EXPECT_NE(window->form().im->shownImage(), window->form().im->canvas()) << "the picked vertex is marked";
    clickVertex(4);
    EXPECT_EQ(editor().picked(), 0);
    EXPECT_EQ(window->lesson().graph().EdgeCount, 2);
    // Edges is counted from 1: the loaded edge 1-2 is Edges[1], so the new one lands in Edges[2].
    // The ends keep the order in which they were clicked.
    EXPECT_EQ(window->lesson().graph().Edges[2], (TEdge{3, 4}));
    EXPECT_EQ(step(), 0) << "an edit starts the traversal afresh";
    EXPECT_FALSE(window->actions().stepBack->isEnabled()) << "and clears the history";
    EXPECT_TRUE(window->isWindowModified());
    EXPECT_TRUE(window->form().lblNote->isHidden());

    // The edge was loaded as 1-2 and is clicked here as 2, then 1, so it has to be found whichever
    // end comes first. The count falls from 2 to 1, leaving 3-4.
    clickVertex(2);
    clickVertex(1);
    EXPECT_EQ(window->lesson().graph().EdgeCount, 1) << "a second click pair removes the edge";
    // The second click falls on the vertex that is already picked. It has to drop the pick without
    // making an edge from the vertex to itself.
    clickVertex(1);
    clickVertex(1);
    EXPECT_EQ(window->lesson().graph().EdgeCount, 1) << "no loops";
    EXPECT_EQ(editor().picked(), 0);
    QTest::mouseClick(window->form().im, Qt::LeftButton, {}, QPoint(240, 240));
    EXPECT_EQ(editor().picked(), 0) << "a click beside the vertices picks nothing";
}

TEST_F(FilesTest, EscapeInEdgeModeDropsThePickAndNeverQuits)
{
    load("3 1 2");
    window->show();
    // Key presses are handled as shortcuts only in an active window, so the test waits for that
    // before it sends Escape.
    ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    window->actions().editEdges->setChecked(true);
    clickVertex(2);
    // Escape undoes one thing at a time: the first press drops the pick and keeps the mode, the
    // second leaves the mode. The window has to stay open through both, since the key must not
    // fall through to closing it.
    QTest::keyClick(window.get(), Qt::Key_Escape);
    EXPECT_EQ(editor().picked(), 0);
    EXPECT_TRUE(editor().edgeMode());
    EXPECT_TRUE(window->isVisible());
    QTest::keyClick(window.get(), Qt::Key_Escape);
    EXPECT_FALSE(editor().edgeMode()) << "with nothing picked, Escape leaves the mode";
    EXPECT_TRUE(window->isVisible());
    EXPECT_FALSE(window->actions().editEdges->isChecked());
    window->close();
}

TEST_F(FilesTest, VerticesAreAddedAndRemovedWithinTheLimits)
{
    load("2 1 2");
    // The vertex count goes 2, 3, 2, 1, and the last removal is then refused. The edge 1-2 cannot
    // outlive the step from two vertices to one.
    window->actions().addVertex->trigger();
    EXPECT_EQ(window->lesson().graph().VertexCount, 3);
    window->actions().removeVertex->trigger();
    window->actions().removeVertex->trigger();
    EXPECT_EQ(window->lesson().graph().VertexCount, 1);
    EXPECT_EQ(window->lesson().graph().EdgeCount, 0) << "vertex 2's edge went with it";
    window->actions().removeVertex->trigger();
    EXPECT_EQ(window->lesson().graph().VertexCount, 1) << "one vertex stays";

    // The edits above left the graph unsaved, so loading another one asks first. Without this
    // queued Discard the complete graph would not be loaded and the check of the upper limit would
    // run on the wrong graph.
    prompts.saveChoices.push_back(SaveChoice::Discard);
    load(CompleteGraphText(), "k20.txt");
    // 20 vertices is the upper limit, so this is refused. The graph was loaded a moment ago and is
    // unmodified, which lets the check below tell a refusal from an edit that was made and then
    // undone badly.
    window->actions().addVertex->trigger();
    EXPECT_EQ(window->lesson().graph().VertexCount, 20);
    EXPECT_FALSE(window->isWindowModified()) << "a refused edit changes nothing";
    EXPECT_TRUE(prompts.messages.empty()) << "refusals go to the status bar, not a box";
}

TEST_F(FilesTest, SavedGraphLoadsBackByteForByte)
{
    newGraph(5);
    window->actions().editEdges->setChecked(true);
    // The edges are drawn neither sorted nor with the smaller end first. The file must show the
    // order of drawing and of clicking, so 5 2 stays "5 2" and comes before "2 3".
    for (const auto& [u, v] : {std::pair{1, 3}, {5, 2}, {2, 3}}) {
        clickVertex(u);
        clickVertex(v);
    }
    const QString file = path(QStringLiteral("мой граф.txt"));
    prompts.saveAnswers.push_back(file);
    window->actions().saveGraph->trigger();
    // The format in full: the vertex count on the first line, then one edge to a line, CRLF
    // between lines and no line end after the last edge.
    EXPECT_EQ(ReadAll(file), "5\r\n1 3\r\n5 2\r\n2 3");
    EXPECT_FALSE(window->isWindowModified());
    EXPECT_TRUE((&window->statusLine())->text().startsWith("мой граф.txt"));

    // Another graph is loaded in between, so the final comparison can hold only if the file really
    // was read back, not because the saved graph was still in the window.
    const GraphState saved = window->lesson().graph();
    load("2 1 2", "other.txt");
    prompts.answers.push_back(file);
    click(window->form().btnLoadFile);
    EXPECT_EQ(window->lesson().graph(), saved);
}

// Folders and files named as a teacher names them: a graph there loads,
// saves, is named in messages, and random graphs are written there.
struct NamedPlace {
    const char* name;
    QString folder; // relative to the test's folder
    QString file;

    // GoogleTest finds this by argument lookup when it prints a parameter. Without it the report
    // would show the bytes of the struct instead of the name of the case.
    friend void PrintTo(const NamedPlace& c, std::ostream* out) { *out << c.name; }
};

class NamedPlaceTest : public FilesTest, public testing::WithParamInterface<NamedPlace> {};

TEST_P(NamedPlaceTest, GraphsLoadSaveAndAreNamedThere)
{
    const NamedPlace& c = GetParam();
    ASSERT_TRUE(QDir(folder.path()).mkpath(c.folder));
    const QDir place(path(c.folder));
    // Laid out just as the program saves, with CRLF and no last line end, and with the edges out
    // of order. Loading and saving again must therefore give the very same bytes.
    const std::string bytes = "4\r\n1 3\r\n2 4\r\n1 2";
    prompts.answers.push_back(WriteFile(place, c.file, bytes));
    click(window->form().btnLoadFile);
    ASSERT_TRUE(prompts.messages.empty()) << prompts.messages[0].text.toStdString();
    EXPECT_EQ(window->lesson().graph().VertexCount, 4);
    EXPECT_TRUE(window->windowTitle().contains(c.file)) << window->windowTitle().toStdString();

    const QString copy = place.filePath("копия " + c.file);
    prompts.saveAnswers.push_back(copy);
    window->actions().saveGraph->trigger();
    EXPECT_TRUE(prompts.messages.empty());
    EXPECT_EQ(ReadAll(copy), bytes);

    // The folder exists and only the file is missing, so the message has to be the one about the
    // file, with its name quoted letter for letter.
    prompts.answers.push_back(place.filePath("нет " + c.file));
    click(window->form().btnLoadFile);
    ASSERT_EQ(prompts.messages.size(), 1u);
    EXPECT_TRUE(prompts.messages[0].text.contains("\"нет " + c.file + "\" не найден"))
        << prompts.messages[0].text.toStdString();

    // A random graph is written to the current directory, not beside the loaded file, so the
    // current directory is moved to the place under test. No random graph has been written there
    // yet, so the first free name is random1.txt.
    ASSERT_TRUE(QDir::setCurrent(place.path()));
    window->form().edtNumOfV->setText("5");
    window->form().edtE->setText("50");
    click(window->form().btnRandom);
    ASSERT_EQ(prompts.messages.size(), 2u);
    EXPECT_EQ(prompts.messages[1].text, "Файл \"random1.txt\" успешно сгенерирован и загружен!");
    EXPECT_TRUE(QFileInfo(place.filePath("random1.txt")).isFile());
    EXPECT_EQ(window->lesson().graph().VertexCount, 5);
}

// Three folders of 100 letters each: a path well past Windows's old limit of 260.
const QString LongFolder = QStringList(3, QString(100, QChar(u'д'))).join('/');

// GoogleTest takes only ASCII letters, digits and underscores in test names, so each case carries
// a plain name beside its Cyrillic folder and file.
INSTANTIATE_TEST_SUITE_P(Names, NamedPlaceTest,
                         testing::Values(NamedPlace{"cyrillic", "Учитель", "граф.txt"},
                                         NamedPlace{"spaces_and_signs", "графы 9 «Б» класса", "мой граф № 1.txt"},
                                         NamedPlace{"long_path", LongFolder, "граф.txt"}),
                         [](const auto& info) { return std::string(info.param.name); });

// A failed save: one error box, the old file whole, the graph still unsaved.
class FailedSaveTest : public FilesTest {
protected:
    // Call this once, after a single failed save: it expects exactly one message in all. The colon
    // after the code matters, since without it a code 5 would also match a message that begins
    // with 50.
    void expectOldFileKept(const QString& file, int code)
    {
        EXPECT_EQ(ReadAll(file), "1") << "the old file is whole";
        ASSERT_EQ(prompts.messages.size(), 1u);
        EXPECT_TRUE(prompts.messages[0].text.startsWith(QStringLiteral("Ошибка ввода-вывода %1: ").arg(code)))
            << prompts.messages[0].text.toStdString();
        EXPECT_TRUE(window->isWindowModified());
    }
};

TEST_F(FailedSaveTest, DiskFullKeepsTheOldFile)
{
    const QString file = WriteFile(QDir(folder.path()), QStringLiteral("old.txt"), "1");
    // Removing one vertex from the complete graph of 20 leaves 19 vertices and 19 * 18 / 2 = 171
    // edges. At three bytes or more for each edge, the file is far longer than the 100 bytes
    // allowed below, so the write is sure to fail midway.
    load(CompleteGraphText());
    window->actions().addVertex->trigger(); // refused: 20 already
    window->actions().removeVertex->trigger();
    ASSERT_TRUE(window->isWindowModified());

#ifdef _WIN32
    GTEST_SKIP() << "Windows has no limit on a process's file size to stand for a full disk";
#else
    // As a full disk does: writes past 100 bytes fail.
    rlimit old{};
    getrlimit(RLIMIT_FSIZE, &old);
    // A write past the size limit raises SIGXFSZ, which by default ends the process. With the
    // signal ignored the write returns an error instead, and that is what the save has to report.
    const auto previous = std::signal(SIGXFSZ, SIG_IGN);
    rlimit small = old;
    // Only the soft limit is lowered. The hard limit stays as it was, because a process without
    // privileges could not raise it again afterwards.
    small.rlim_cur = 100;
    setrlimit(RLIMIT_FSIZE, &small);
    prompts.saveAnswers.push_back(file);
    window->actions().saveGraph->trigger();
    // The limit holds for every file the process writes, so it is lifted before any check runs.
    // Otherwise later tests, or a report written to a file, would fail for the same reason.
    setrlimit(RLIMIT_FSIZE, &old);
    std::signal(SIGXFSZ, previous);
    expectOldFileKept(file, DiskWriteError);
#endif
}

// The folder "gone" is never made, so the save fails with code 3, the code for a missing path, and
// not with the one for a missing file. The file beside it must not be touched.
TEST_F(FailedSaveTest, VanishedFolder)
{
    const QString file = WriteFile(QDir(folder.path()), QStringLiteral("old.txt"), "1");
    newGraph(3);
    prompts.saveAnswers.push_back(path(QStringLiteral("gone/graph.txt")));
    window->actions().saveGraph->trigger();
    ASSERT_EQ(prompts.messages.size(), 1u);
    EXPECT_TRUE(prompts.messages[0].text.startsWith("Ошибка ввода-вывода 3: ")) << prompts.messages[0].text.toStdString();
    EXPECT_EQ(ReadAll(file), "1");
}

TEST_F(FailedSaveTest, ReadOnlyFolder)
{
    if (RunningAsRoot())
        GTEST_SKIP() << "root writes into any folder";
    if (OnWindows)
        GTEST_SKIP() << "a folder's read-only flag does not stop writing into it on Windows";
    const QString file = WriteFile(QDir(folder.path()), QStringLiteral("old.txt"), "1");
    newGraph(3);
    // The folder can still be listed and entered, but nothing can be created in it. old.txt keeps
    // its own write permission, so the refusal can come only from the folder.
    QFile::setPermissions(folder.path(), QFile::ReadOwner | QFile::ExeOwner);
    prompts.saveAnswers.push_back(file);
    window->actions().saveGraph->trigger();
    // Given back before the checks, so that a failed check cannot leave a folder whose files
    // cannot be deleted when the test cleans up.
    QFile::setPermissions(folder.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    expectOldFileKept(file, AccessDenied);
}

// Here the folder is writable and only the file is not. On POSIX systems such a file can still be
// replaced by renaming another over it, so this case holds only if the save respects the
// permission of the file itself.
TEST_F(FailedSaveTest, ReadOnlyFileSaysSo)
{
    if (RunningAsRoot())
        GTEST_SKIP() << "root writes over any file";
    const QString file = WriteFile(QDir(folder.path()), QStringLiteral("old.txt"), "1");
    newGraph(3);
    QFile::setPermissions(file, QFile::ReadOwner);
    prompts.saveAnswers.push_back(file);
    window->actions().saveGraph->trigger();
    QFile::setPermissions(file, QFile::ReadOwner | QFile::WriteOwner);
    expectOldFileKept(file, AccessDenied);
    EXPECT_TRUE(prompts.messages[0].text.contains("только для чтения")) << prompts.messages[0].text.toStdString();
}

// The same question guards loading another graph and closing the window. Cancel must leave
// everything as it was; Discard must let the action go ahead.
TEST_F(FilesTest, UnsavedEditsAreNotLostSilently)
{
    newGraph(3);
    prompts.saveChoices.push_back(SaveChoice::Cancel);
    load("2 1 2");
    EXPECT_EQ(prompts.saveQuestions, 1);
    EXPECT_EQ(window->lesson().graph().VertexCount, 3) << "cancelled: the edited graph stays";
    EXPECT_TRUE(prompts.answers.size() == 1u) << "the open dialog was never shown";
    // load() queued a file for the open dialog, but the cancelled question came first and nobody
    // took it. Left in the queue, this stale answer would be used by the next load.
    prompts.answers.clear();

    prompts.saveChoices.push_back(SaveChoice::Discard);
    load("2 1 2");
    EXPECT_EQ(window->lesson().graph().VertexCount, 2);

    // The graph loaded just before is unmodified, so nothing is asked here. The new graph counts
    // as unsaved, which gives the closing of the window something to ask about.
    newGraph(4);
    window->show();
    prompts.saveChoices.push_back(SaveChoice::Cancel);
    window->close();
    EXPECT_TRUE(window->isVisible()) << "closing asks, and Cancel keeps the window";
    prompts.saveChoices.push_back(SaveChoice::Discard);
    window->close();
    EXPECT_FALSE(window->isVisible());
}

struct ExampleCase {
    const char* file;
    int vertices;
    // The radii in vertex order, radii[0] for vertex 1. In path.txt vertex 1 is 5 edges from the
    // far end and vertex 3 only 3. Only reachable vertices count: in two-components.txt the last
    // radius is 0. The diameter is the largest of them.
    std::vector<int> radii;
    int diameter;

    friend void PrintTo(const ExampleCase& c, std::ostream* out) { *out << c.file; }
};

class ExampleTest : public FilesTest, public testing::WithParamInterface<ExampleCase> {};

TEST_P(ExampleTest, LoadsFromItsMenuAndHasItsKnownRadii)
{
    const ExampleCase& c = GetParam();
    const auto examples = FormWording::examples();
    const auto example = std::find_if(examples.begin(), examples.end(),
                                      [&](const ExampleGraph& e) { return QLatin1String(e.file) == c.file; });
    ASSERT_NE(example, examples.end());
    // The menu is taken to list the examples in the order of FormWording::examples(), so the place
    // in that list serves as the place in the menu. A separator or another entry put before them
    // would shift the two apart.
    const int index = int(example - examples.begin());
    window->actions().examplesMenu->actions().at(index)->trigger();
    ASSERT_TRUE(prompts.messages.empty()) << prompts.messages[0].text.toStdString();
    EXPECT_EQ(window->lesson().graph().VertexCount, c.vertices);
    EXPECT_TRUE((&window->statusLine())->text().startsWith(example->title)) << "names itself";

    // The radii are known only when the traversal has been run from every vertex, so the lesson is
    // taken to its very end before the table is read. Column 1 holds the radius.
    window->navigation().toFinish();
    std::vector<int> radii;
    for (int row = 0; row < window->form().Radiuses->rowCount(); ++row)
        radii.push_back(cell(row, 1).toInt());
    EXPECT_EQ(radii, c.radii);
    EXPECT_EQ(window->form().lblNote->text(), QStringLiteral("Обход завершён!\nДиаметр графа: %1").arg(c.diameter));
}

INSTANTIATE_TEST_SUITE_P(
    Examples, ExampleTest,
    testing::Values(ExampleCase{"path.txt", 6, {5, 4, 3, 3, 4, 5}, 5},
                    ExampleCase{"cycle.txt", 7, {3, 3, 3, 3, 3, 3, 3}, 3},
                    ExampleCase{"star.txt", 7, {1, 2, 2, 2, 2, 2, 2}, 2},
                    ExampleCase{"binary-tree.txt", 7, {2, 3, 3, 4, 4, 4, 4}, 4},
                    ExampleCase{"grid-4x4.txt", 16, {6, 5, 5, 6, 5, 4, 4, 5, 5, 4, 4, 5, 6, 5, 5, 6}, 6},
                    ExampleCase{"petersen.txt", 10, std::vector<int>(10, 2), 2},
                    ExampleCase{"two-components.txt", 7, {1, 1, 1, 2, 1, 2, 0}, 2},
                    ExampleCase{"complete-20.txt", 20, std::vector<int>(20, 1), 1},
                    ExampleCase{"neighbour-order.txt", 6, {3, 3, 2, 2, 3, 3}, 3}),
    [](const auto& info) {
        // Turns the file name into a valid test name: "grid-4x4.txt" loses its extension and
        // becomes "grid_4x4". Two files that differ only in the extension, or in '-' against '_',
        // would clash.
        std::string name = info.param.file;
        name = name.substr(0, name.find('.'));
        std::replace(name.begin(), name.end(), '-', '_');
        return name;
    });

TEST_F(FilesTest, EveryShippedExampleIsInTheMenu)
{
    // entryList returns the names sorted, which is why the menu's names are sorted too before
    // comparing. Equality works both ways: it catches a file that the menu lacks and an entry that
    // has no file.
    const QStringList shipped = QDir(QStringLiteral(EXAMPLES_DIR)).entryList({QStringLiteral("*.txt")});
    QStringList listed;
    for (const ExampleGraph& example : FormWording::examples())
        listed << QString::fromLatin1(example.file);
    listed.sort();
    EXPECT_EQ(listed, shipped);
}

TEST_F(FilesTest, NeighbourOrderExampleBuildsADifferentTreeWhenReordered)
{
    window->documents().openExample("neighbour-order.txt");
    window->navigation().toEndOfTraversal();
    EXPECT_TRUE(window->lesson().graph().TreeEdge[3][4]) << "4 is found from 3, the first in 1's list";
    // The same kind of graph with 1-2 listed before 1-3. From 1 the queue becomes 2, 3; 2 leaves
    // it first and discovers 4, so by the time 3 is handled 4 is already visited and 3-4 stays out
    // of the tree.
    load("6 1 2 1 3 2 4 3 4 3 5 4 6", "reordered.txt");
    window->navigation().toEndOfTraversal();
    EXPECT_TRUE(window->lesson().graph().TreeEdge[2][4]) << "with 1-2 first, 4 is found from 2";
}

TEST_F(FilesTest, PictureGoesOutAsPngAndToTheClipboard)
{
    load("4 1 3 2 4 1 2");
    for (int i = 0; i < 3; ++i)
        click(window->form().btnStep);
    prompts.saveAnswers.push_back(path(QStringLiteral("рисунок.png")));
    window->actions().savePicture->trigger();
    const QImage saved(path(QStringLiteral("рисунок.png")));
    // PNG loses nothing, so the pixels can be compared exactly. The conversion is needed because
    // QImage also compares the pixel format, and a loaded file need not come back in the format of
    // the canvas.
    EXPECT_EQ(saved.convertToFormat(QImage::Format_RGB32), window->form().im->canvas());

    prompts.saveAnswers.push_back(path(QStringLiteral("оба.png")));
    window->actions().savePictureWithQueue->trigger();
    const QImage both(path(QStringLiteral("оба.png")));
    // The queue strip starts at y = 488 and is 17 high, so the whole picture is 505 high. The next
    // check cuts out just that strip and compares it with the canvas of the strip itself.
    EXPECT_EQ(both.size(), QSize(721, 488 + 17)) << "the strip below, where the form has it";
    EXPECT_EQ(both.copy(0, 488, 721, 17).convertToFormat(QImage::Format_RGB32), window->form().im2->canvas());

    window->actions().copyPicture->trigger();
    EXPECT_EQ(QGuiApplication::clipboard()->image().convertToFormat(QImage::Format_RGB32), window->form().im->canvas());
    EXPECT_TRUE(prompts.messages.empty());
}

// Ctrl+C copies the text the student selected in the panel, and the picture
// when nothing is selected; Ctrl+Shift+C always the picture.
TEST_F(FilesTest, CopyTakesTheSelectedTextOrElseThePicture)
{
    load("4 1 3 2 4 1 2");
    for (int i = 0; i < 3; ++i)
        click(window->form().btnStep);
    window->show();
    window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    QClipboard* clipboard = QGuiApplication::clipboard();
    const auto copyByKey = [&] {
        // Emptied before each key press, so a check cannot pass on what an earlier copy left
        // behind.
        clipboard->clear();
        QTest::keyClick(window.get(), Qt::Key_C, Qt::ControlModifier);
    };
    const QImage picture = window->form().im->canvas();
    copyByKey();
    EXPECT_EQ(clipboard->image().convertToFormat(QImage::Format_RGB32), picture) << "nothing selected";

    WrappedText& what = *window->panel().lblWhat;
    what.setSelection(0, 10);
    copyByKey();
    EXPECT_EQ(clipboard->text(), what.text().left(10));

    // The selection in the label is dropped first, so that the log is the only place with selected
    // text when the key is pressed.
    what.setSelection(0, 0);
    QTextCursor cursor = window->panel().log->textCursor();
    cursor.setPosition(0);
    // Starting from position 0, NextBlock carries the selection to the start of the second line
    // and EndOfBlock to its end, which makes exactly two whole lines. The copy must join them with
    // '\n', not with the paragraph separator that QTextCursor uses internally.
    cursor.movePosition(QTextCursor::NextBlock, QTextCursor::KeepAnchor);
    cursor.movePosition(QTextCursor::EndOfBlock, QTextCursor::KeepAnchor);
    window->panel().log->setTextCursor(cursor);
    copyByKey();
    EXPECT_EQ(clipboard->text(), window->panel().logLines().mid(0, 2).join('\n')) << "two lines of the log";

    clipboard->clear();
    QTest::keyClick(window.get(), Qt::Key_C, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(clipboard->image().convertToFormat(QImage::Format_RGB32), picture) << "the picture, text or not";
    window->close();
}

TEST_F(FilesTest, ProtocolThroughTheMenuEqualsTheCommandLine)
{
    const QString graph = WriteFile(QDir(folder.path()), QStringLiteral("g.txt"), "3 1 2 1 3 2 3");
    prompts.answers.push_back(graph);
    click(window->form().btnLoadFile);
    for (int i = 0; i < 5; ++i)
        click(window->form().btnStep); // the whole run is written, wherever the lesson is
    prompts.saveAnswers.push_back(path(QStringLiteral("протокол.csv")));
    window->actions().saveProtocol->trigger();
    const std::string menu = ReadAll(path(QStringLiteral("протокол.csv")));
    // The columns and the first row are pinned byte for byte, CRLF included: step 1 starts from
    // source 1, and the queue holds just 1. The triangle's last row carries its diameter, 1, in
    // the ninth column.
    EXPECT_TRUE(menu.starts_with("step,kind,source,vertex,from,skipped,queue,radius,diameter,vertex_level,parent\r\n"
                                 "1,start,1,,,,1,,,,\r\n"));
    EXPECT_TRUE(menu.ends_with(",finish,,,,,,,1,,\r\n")) << menu;

    // The second filter of the dialog: the form for spreadsheets set to Russian.
    prompts.saveFilter = 1;
    prompts.saveAnswers.push_back(path(QStringLiteral("для Excel.csv")));
    window->actions().saveProtocol->trigger();
    const std::string russian = ReadAll(path(QStringLiteral("для Excel.csv")));
    EXPECT_TRUE(russian.starts_with("\xEF\xBB\xBFstep;kind;source;vertex;")) << russian.substr(0, 40);
    // The first three bytes are the UTF-8 byte order mark. Once it is cut off and the semicolons
    // are turned into commas, both forms must be equal. This works because no cell contains either
    // sign: the vertices of the queue, for one, are separated by spaces.
    std::string commas = russian.substr(3);
    std::replace(commas.begin(), commas.end(), ';', ',');
    EXPECT_EQ(commas, menu);

    QProcess process;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // The tests themselves may run with a display or a chosen Qt platform. Both variables are
    // taken out of the child's environment, so that the program has to write the protocol without
    // leaning on either.
    environment.remove(QStringLiteral("DISPLAY"));
    environment.remove(QStringLiteral("QT_QPA_PLATFORM"));
    process.setProcessEnvironment(environment);
    process.start(QStringLiteral(BFS_TUTOR_PATH), {QStringLiteral("--protocol"), graph});
    ASSERT_TRUE(process.waitForFinished(10000));
    EXPECT_EQ(process.exitCode(), 0);
    EXPECT_EQ(process.readAllStandardOutput().toStdString(), menu) << "no display needed, the same rows";
}

// The worksheet from the menu: the source asked first, then the file; a
// cancelled question writes nothing.
TEST_F(FilesTest, WorksheetFromTheMenu)
{
    load("4 1 2 2 3 3 4");
    // Loading may have opened dialogs of its own, so the checks count from here: none more after
    // the cancelled question, and exactly one more, for the file, after the answered one.
    const std::size_t dialogs = prompts.dialogs.size();
    window->actions().saveWorksheet->trigger(); // the source question is cancelled
    EXPECT_EQ(prompts.dialogs.size(), dialogs);
    prompts.numbers.push_back(3);
    prompts.saveAnswers.push_back(path(QStringLiteral("лист.pdf")));
    window->actions().saveWorksheet->trigger();
    ASSERT_EQ(prompts.dialogs.size(), dialogs + 1);
    EXPECT_TRUE(prompts.dialogs.back().filter.contains("*.pdf"));
    // The sheet is written in the background and trigger() returns before it is done. Reading the
    // file without waiting could find it missing.
    waitForBackgroundWork();
    const std::string pdf = ReadAll(path(QStringLiteral("лист.pdf")));
    EXPECT_TRUE(pdf.starts_with("%PDF-")) << pdf.substr(0, 10);
    EXPECT_TRUE(prompts.messages.empty());
}

// A worksheet of K20 from every source is written on a thread of its own:
// the window goes on answering (steps, its timers) while a box says how far
// it has come, and Cancel leaves no file.
TEST_F(FilesTest, AWorksheetIsWrittenAsideAndCancelLeavesNoFile)
{
    load(CompleteGraphText());
    for (const bool cancel : {false, true}) {
        // 0 lets the writing run to its end and -1 cancels it. The uncancelled pass comes first,
        // which shows that the file does appear when nobody interferes; otherwise the missing file
        // in the second pass would prove little.
        prompts.cancelAt = cancel ? -1 : 0;
        prompts.numbers.push_back(1);
        const QString sheet = path(cancel ? QStringLiteral("отменён.pdf") : QStringLiteral("лист.pdf"));
        prompts.saveAnswers.push_back(sheet);
        window->actions().saveWorksheet->trigger();
        ASSERT_GT(BackgroundWorkUnderWay(), 0) << "the worksheet is written aside";
        // Read anew in each pass, because the first pass has already moved the lesson one step on.
        const int stepBefore = window->lesson().step();
        window->actions().step->trigger();
        EXPECT_EQ(window->lesson().step(), stepBefore + 1) << "the window answers while the sheet is written";
        waitForBackgroundWork();
        EXPECT_EQ(QFileInfo::exists(sheet), !cancel);
        // The counter is not reset between the passes, so it stands at 1 after the first and at 2
        // after the second: one progress box for each sheet.
        EXPECT_EQ(prompts.progressBoxes, cancel ? 2 : 1);
        EXPECT_TRUE(prompts.messages.empty());
    }
    // Looks for leftovers of both passes at once. Hidden files are included, as a partly written
    // file may have a name that an ordinary listing leaves out.
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden).filter(QStringLiteral("saving")), QStringList())
        << "no file is left half written";
}

// Slides and the animation from the menu: the file asked, the whole run
// written aside (the window goes on answering), each whole and readable; in
// prediction mode both are disabled, as they would answer every question.
TEST_F(FilesTest, SlidesAndAnimationFromTheMenu)
{
    load("4 1 2 2 3 3 4");
    // One row for each export, so both go through the same checks. start is the signature with
    // which a file of that format begins, a cheap sign that the right writer was used.
    struct Export {
        QAction* action;
        QString file;
        const char* filter;
        const char* start;
    };
    const Export exports[] = {{window->actions().saveSlides, path(QStringLiteral("слайды.pdf")), "*.pdf", "%PDF-"},
                              {window->actions().saveAnimation, path(QStringLiteral("обход.gif")), "*.gif", "GIF89a"}};
    for (const Export& e : exports) {
        if (!e.action->isVisible())
            continue; // a build without giflib hides the animation
        prompts.saveAnswers.push_back(e.file);
        e.action->trigger();
        ASSERT_GT(BackgroundWorkUnderWay(), 0) << e.filter << " is written aside";
        EXPECT_TRUE(prompts.dialogs.back().filter.contains(QString::fromLatin1(e.filter)));
        waitForBackgroundWork();
        EXPECT_TRUE(ReadAll(e.file).starts_with(e.start)) << e.filter;
    }
    EXPECT_TRUE(prompts.messages.empty());
    // Switched on only after the exports are done, since both actions are disabled from here on.
    window->actions().predict->setChecked(true);
    EXPECT_FALSE(window->actions().saveSlides->isEnabled());
    EXPECT_FALSE(window->actions().saveAnimation->isEnabled());
}

TEST_F(FilesTest, ProtocolIncludesTheAnswersInPredictionMode)
{
    load("2 1 2");
    window->actions().predict->setChecked(true);
    click(window->form().btnStep);
    click(window->form().btnStep);
    // The second step asks which vertex is discovered next instead of showing it. The click on
    // vertex 2 answers that rightly, and the question about its level follows in the panel.
    QTest::mouseClick(window->form().im, Qt::LeftButton, {}, VertexPosition(2, 2, window->form().im->size()));
    QLineEdit* field = window->panel().questionBox->edtAnswer;
    field->setText("2");
    QTest::keyClick(field, Qt::Key_Return); // a wrong level
    // After a wrong answer the question has to be opened again before the field takes another one.
    // The second try, 1, is right, so the level counts as right-later with two tries.
    window->panel().questionBox->btnTryAgain->click();
    field->setText("1");
    QTest::keyClick(field, Qt::Key_Return);
    prompts.saveAnswers.push_back(path(QStringLiteral("p.csv")));
    window->actions().saveProtocol->trigger();
    // Up to where the lesson is: the later rows would answer the questions to come.
    EXPECT_EQ(ReadAll(path(QStringLiteral("p.csv"))),
              "step,kind,source,vertex,from,skipped,queue,radius,diameter,answer,verdict,tries,level,level_verdict,"
              "level_tries,mistake,level_mistake,vertex_level,parent\r\n"
              "1,start,1,,,,1,,,,,,,,,,,,\r\n"
              "2,discover,1,2,1,,1 2,,,2,right,1,2,right-later,2,,level-plus-one,1,1\r\n"
              "\r\nscore,asked,right,right_later,shown,wrong\r\n"
              "discoveries,1,1,0,0,0\r\ndequeues,0,0,0,0,0\r\nlevels,1,0,1,0,0\r\nradii,0,0,0,0,0\r\n"
              "diameter,0,0,0,0,0\r\n"
              "\r\nmistake,count\r\n"
              "depth-first,0\r\nlist-order,0\r\nvisited-twice,0\r\nearly-leave,0\r\nlate-leave,0\r\n"
              "head-level,0\r\nlevel-plus-one,1\r\ndiscovery-order,0\r\nreached-count,0\r\nfirst-level,0\r\n"
              "smallest-radius,0\r\nradius-sum,0\r\n");
    EXPECT_FALSE(window->actions().saveWorksheet->isEnabled()) << "no answer key in prediction mode";
}

// One run of the program with what it must answer. The two outputs are matched as pieces, not as a
// whole, so a case can pin the telling words and leave the rest of the text free to change.
struct ProcessCase {
    const char* name;
    QStringList arguments;
    int exitCode;
    QString output;      // a piece of standard output
    QString errorOutput; // a piece of standard error

    friend void PrintTo(const ProcessCase& c, std::ostream* out) { *out << c.name; }
};

// Built on the plain GoogleTest base and not on WindowTest: these cases start the real program as
// a process of its own and need no window in the test.
class CommandLineProcessTest : public testing::TestWithParam<ProcessCase> {};

TEST_P(CommandLineProcessTest, AnswersWithoutAWindow)
{
    const ProcessCase& c = GetParam();
    QProcess process;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.remove(QStringLiteral("DISPLAY"));
    environment.remove(QStringLiteral("QT_QPA_PLATFORM"));
    process.setProcessEnvironment(environment);
    QStringList arguments = c.arguments;
    // Cases write EXAMPLES for the folder of the examples, and it is put in here, in a copy, as
    // the parameter is const. The replacement hits any argument that contains the word, so a case
    // cannot use it for something else.
    arguments.replaceInStrings(QStringLiteral("EXAMPLES"), QStringLiteral(EXAMPLES_DIR));
    QTemporaryDir folder; // where a random graph is written
    process.setWorkingDirectory(folder.path());
    process.start(QStringLiteral(BFS_TUTOR_PATH), arguments);
    ASSERT_TRUE(process.waitForFinished(10000));
    // Checked apart from the exit code, because the code of a process that crashed means nothing.
    EXPECT_EQ(process.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(process.exitCode(), c.exitCode);
    const QString out = QString::fromUtf8(process.readAllStandardOutput());
    const QString err = QString::fromUtf8(process.readAllStandardError());
    EXPECT_TRUE(out.contains(c.output)) << out.toStdString();
    EXPECT_TRUE(err.contains(c.errorOutput)) << err.toStdString();
}

// A command line that cannot be understood ends with 64. A file that cannot be read ends with the
// number its message gives, such as 2 for a missing file and 3 for a missing folder. Among the
// bounds, 4294967296 is 2 to the 32nd, one more than a 32-bit unsigned number can hold.
INSTANTIATE_TEST_SUITE_P(
    Arguments, CommandLineProcessTest,
    testing::Values(
        ProcessCase{"help", {"--help"}, 0, "--protocol", ""},
        ProcessCase{"version", {"--version"}, 0, "bfs-tutor 1.0", ""},
        ProcessCase{"protocol_of_an_example", {"--protocol", "EXAMPLES/star.txt"}, 0, "\r\n99,finish,,,,,,,2,,\r\n", ""},
        ProcessCase{"protocol_of_a_missing_file", {"--protocol", "EXAMPLES/g.txt"}, 2, "",
                    "Ошибка ввода-вывода 2: файл \"" EXAMPLES_DIR "/g.txt\" не найден.\n"},
        ProcessCase{"protocol_in_a_missing_folder", {"--protocol", "/nonexistent/g.txt"}, 3, "",
                    "Ошибка ввода-вывода 3: путь к файлу \"/nonexistent/g.txt\" не найден.\n"},
        ProcessCase{"protocol_and_an_extra_operand", {"--protocol", "EXAMPLES/star.txt", "b.txt"}, 64, "",
                    "Лишний операнд «b.txt»"},
        ProcessCase{"extra_operand_before_protocol", {"b.txt", "--protocol", "EXAMPLES/star.txt"}, 64, "",
                    "Лишний операнд «b.txt»"},
        ProcessCase{"protocol_of_a_bad_file", {"--protocol", "EXAMPLES"}, 5, "", "— это папка"},
        ProcessCase{"unknown_option", {"--bogus"}, 64, "", "bogus"},
        ProcessCase{"two_files", {"a.txt", "b.txt"}, 64, "", "только один файл"},
        ProcessCase{"random_graph_protocol", {"--random", "10,30,4711", "--protocol"}, 0,
                    "\r\ngraph,vertices,density,number\r\nrandom,10,30,4711\r\n", ""},
        ProcessCase{"random_joined", {"--protocol", "--random=2,100,0"}, 0, "1,start,1,,,,1,,,,\r\n", ""},
        ProcessCase{"random_vertices_out_of_range", {"--random", "25,30,1", "--protocol"}, 64, "",
                    "количество вершин «25»"},
        ProcessCase{"random_density_out_of_range", {"--random", "10,101,1", "--protocol"}, 64, "", "плотность «101»"},
        ProcessCase{"random_number_not_a_number", {"--random", "10,30,x", "--protocol"}, 64, "", "номер графа «x»"},
        ProcessCase{"random_number_too_large", {"--random", "10,30,4294967296", "--protocol"}, 64, "",
                    "номер графа «4294967296»"},
        ProcessCase{"random_two_parts", {"--random", "10,30", "--protocol"}, 64, "", "три числа"},
        ProcessCase{"random_empty_part", {"--random", "10,,5", "--protocol"}, 64, "", "плотность «»"},
        ProcessCase{"random_without_protocol", {"--random", "10,30,1"}, 64, "", "вместе с --protocol"},
        ProcessCase{"random_and_a_file", {"--random", "10,30,1", "--protocol", "g.txt"}, 64, "", "Лишний операнд «g.txt»"},
        ProcessCase{"empty_protocol_file", {"--protocol", ""}, 64, "", "--protocol"},
        ProcessCase{"empty_protocol_file_joined", {"--protocol=", "g.txt"}, 64, "", "--protocol"}),
    [](const auto& info) { return std::string(info.param.name); });

// The same number gives the same graph file and the same protocol, run after
// run; each run writes the next free randomK.txt.
TEST(CommandLineProcessTest, ARandomGraphByNumberIsWrittenAndRepeatable)
{
    QTemporaryDir folder;
    QByteArray protocols[2];
    // Both runs share one folder on purpose. The first leaves random1.txt there, so the second
    // must move on to random2.txt instead of writing over it.
    for (QByteArray& protocol : protocols) {
        QProcess process;
        process.setWorkingDirectory(folder.path());
        process.start(QStringLiteral(BFS_TUTOR_PATH), {"--random", "10,30,4711", "--protocol"});
        ASSERT_TRUE(process.waitForFinished(10000));
        EXPECT_EQ(process.exitCode(), 0);
        protocol = process.readAllStandardOutput();
    }
    EXPECT_EQ(protocols[0], protocols[1]);
    QFile first(QDir(folder.path()).filePath("random1.txt"));
    QFile second(QDir(folder.path()).filePath("random2.txt"));
    ASSERT_TRUE(first.open(QIODevice::ReadOnly) && second.open(QIODevice::ReadOnly));
    const QByteArray graph = first.readAll();
    EXPECT_EQ(graph, second.readAll());
    // Equal files prove only that a number repeats within one build. The first edges are pinned
    // too, so a change to the generator that would give number 4711 another graph is noticed.
    EXPECT_TRUE(graph.startsWith("10\r\n4 9\r\n5 7\r\n")) << graph.toStdString() << " is numbered graph 4711's";
}

// Whatever was asked, an answer that cannot be written is a failure with
// a message, never a false success.
TEST(CommandLineProcessTest, AFullStandardOutputFailsWithAMessage)
{
    // Linux has this device, on which every write fails as it does on a full disk. Where it is
    // missing there is nothing to stand in for it.
    if (!QFileInfo::exists(QStringLiteral("/dev/full")))
        GTEST_SKIP() << "no /dev/full here";
    // Help, version and protocol each have to notice the failure. The short texts matter as much
    // as the long protocol: a few buffered bytes may fail only when they are flushed at the end,
    // after printing seemed to succeed.
    for (const QStringList& arguments : {QStringList{"--help"}, QStringList{"--version"},
                                         QStringList{"--protocol", EXAMPLES_DIR "/complete-20.txt"}}) {
        QProcess process;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.remove(QStringLiteral("DISPLAY"));
        environment.remove(QStringLiteral("QT_QPA_PLATFORM"));
        process.setProcessEnvironment(environment);
        process.setStandardOutputFile(QStringLiteral("/dev/full"));
        process.start(QStringLiteral(BFS_TUTOR_PATH), arguments);
        ASSERT_TRUE(process.waitForFinished(10000));
        EXPECT_EQ(process.exitCode(), 101) << arguments.join(' ').toStdString();
        EXPECT_TRUE(QString::fromUtf8(process.readAllStandardError()).contains(QStringLiteral("не удалось записать")))
            << arguments.join(' ').toStdString();
    }
}

// A name that is not valid UTF-8 still opens, from either place on the
// command line: the bytes are kept as they were given.
TEST_F(FilesTest, NamesThatAreNotTextStillOpen)
{
    if (OnWindows)
        GTEST_SKIP() << "Windows names are UTF-16 text: there is no such name to make";
    // The bytes FF and FE occur nowhere in valid UTF-8. The '-' after them is needed as well: a
    // hex escape takes in every hex digit that follows, and the sign ends it.
    const QByteArray name = QFile::encodeName(folder.path()) + "/\xff\xfe-граф.txt";
    {
        // The stream is a temporary, so it is flushed and closed at the end of this statement and
        // the graph is on the disk before anything opens it.
        std::ofstream(name.toStdString(), std::ios::binary) << "3 1 2 2 3";
    }
    const QByteArray joined = "--protocol=" + name;
    for (const QList<QByteArray>& raw : {QList<QByteArray>{"bfs-tutor", "--protocol", name},
                                         QList<QByteArray>{"bfs-tutor", joined}}) {
        QStringList arguments;
        // Decoding may lose bytes that are not text, so the name cannot be rebuilt from the
        // decoded list. parse() gets both lists, with the same argument at the same place, and
        // takes the file name from the raw one.
        for (const QByteArray& argument : raw)
            arguments << QFile::decodeName(argument);
        const CommandLine line = CommandLineWords::parse(arguments, raw);
        EXPECT_EQ(line.protocolFileBytes, name);
        // Takes the protocol, which is of no interest here, and vanishes when it is closed. Only
        // the result counts: 0 means that the file was found by its bytes and written out.
        std::FILE* out = std::tmpfile();
        EXPECT_EQ(WriteProtocol(line.protocolFileBytes, out, stderr), 0);
        std::fclose(out);
    }
    // Without --protocol the same name is the file to open in the window, and it arrives in
    // fileBytes, not in protocolFileBytes.
    const CommandLine opened = CommandLineWords::parse({"bfs-tutor", QFile::decodeName(name)}, {"bfs-tutor", name});
    EXPECT_EQ(opened.fileBytes, name);
    window->openFile(opened.fileBytes);
    EXPECT_TRUE(prompts.messages.empty());
    EXPECT_EQ(window->lesson().graph().VertexCount, 3);
}

class DropTest : public FilesTest {
protected:
    // Sends what a real drag would: first the entering, which must be accepted, since a window
    // that refuses it is never given the drop. sendEvent returns only after the window has handled
    // the event, so data on the stack lives long enough for both.
    void drop(const QList<QUrl>& urls)
    {
        QMimeData data;
        data.setUrls(urls);
        QDragEnterEvent enter(QPoint(10, 10), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(window.get(), &enter);
        ASSERT_TRUE(enter.isAccepted());
        QDropEvent dropped(QPointF(10, 10), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(window.get(), &dropped);
    }
};

// What is not a local file is refused before anything is asked about the
// unsaved edits, and changes nothing.
TEST_F(DropTest, WhatIsNotALocalFileIsRefusedFirst)
{
    load("2 1 2");
    window->actions().addVertex->trigger(); // unsaved edits; no answer is ready
    const GraphState before = window->lesson().graph();
    // The second address has the file scheme but names a host. QUrl counts it as a local file all
    // the same, so the scheme alone is not enough to tell it from a file on this computer, and it
    // has a message of its own.
    const struct {
        QUrl url;
        const char* says;
    } cases[] = {
        {QUrl(QStringLiteral("https://example.org/g.txt")), "только файл графа"},
        {QUrl(QStringLiteral("file://server/share/g.txt")), "не на этом компьютере"},
    };
    for (const auto& c : cases) {
        prompts.messages.clear();
        drop({c.url});
        ASSERT_EQ(prompts.messages.size(), 1u) << c.url.toString().toStdString();
        EXPECT_TRUE(prompts.messages[0].text.contains(QString::fromUtf8(c.says))) << prompts.messages[0].text.toStdString();
        EXPECT_EQ(window->lesson().graph(), before);
        EXPECT_TRUE(window->isWindowModified());
    }
    // Checked after both cases: a question would have shown that the window turned to the unsaved
    // edits before it looked at what was dropped.
    EXPECT_EQ(prompts.saveQuestions, 0) << "nothing asked about the edits";
}

TEST_F(DropTest, OneFileLoadsAsOpenDoes)
{
    const QString file = WriteFile(QDir(folder.path()), QStringLiteral("брошенный.txt"), "3 1 2 2 3");
    drop({QUrl::fromLocalFile(file)});
    EXPECT_TRUE(prompts.messages.empty());
    EXPECT_EQ(window->lesson().graph().VertexCount, 3);
    EXPECT_TRUE((&window->statusLine())->text().startsWith("брошенный.txt"));
}

TEST_F(DropTest, SeveralFilesOrAFolderChangeNothing)
{
    load("2 1 2");
    // One step is taken so that the state compared at the end belongs to a traversal under way; a
    // reload of the same graph would start it afresh and be noticed.
    click(window->form().btnStep);
    const GraphState before = window->lesson().graph();
    const QString a = WriteFile(QDir(folder.path()), QStringLiteral("a.txt"), "3");
    // The same file twice is still two files. The messages are not cleared between the drops, so
    // the expected count grows by one each time: 1, 2, 3.
    drop({QUrl::fromLocalFile(a), QUrl::fromLocalFile(a)});
    ASSERT_EQ(prompts.messages.size(), 1u);
    EXPECT_TRUE(prompts.messages[0].text.contains("один файл"));
    drop({QUrl::fromLocalFile(folder.path())});
    ASSERT_EQ(prompts.messages.size(), 2u);
    EXPECT_TRUE(prompts.messages[1].text.startsWith("Ошибка ввода-вывода 5: ")) << prompts.messages[1].text.toStdString();
    drop({QUrl::fromLocalFile(path(QStringLiteral("bad.txt")))});
    EXPECT_EQ(prompts.messages.size(), 3u) << "a missing file: one box";
    EXPECT_EQ(window->lesson().graph(), before);
}

TEST_F(FilesTest, OpenedFileFromTheCommandLineGoesThroughTheLoader)
{
    // The file named on the command line arrives as bytes, hence EncodedName. A failure here must
    // leave the window without a graph and yet able to open the next file.
    window->openFile(EncodedName(path(QStringLiteral("missing.txt"))));
    ASSERT_EQ(prompts.messages.size(), 1u);
    EXPECT_TRUE(prompts.messages[0].text.startsWith("Ошибка ввода-вывода 2: "));
    EXPECT_FALSE(window->lesson().history().hasGraph()) << "the empty window stays empty";
    window->openFile(EncodedName(WriteFile(QDir(folder.path()), QStringLiteral("ok.txt"), "2 1 2")));
    EXPECT_EQ(window->lesson().graph().VertexCount, 2);
}

} // namespace

namespace {

// A save dialog greys Save out for a name longer than the file system
// takes: its label says why while the name is that long, and no longer.
TEST(SaveDialogTest, SaysWhyANameIsRefused)
{
    QTemporaryDir folder;
    QFileDialog dialog(nullptr, QString(), folder.path());
    // The test needs Qt's own dialog: a native one has no child widgets, and the search for the
    // name field below would find nothing.
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    SayWhenTheNameIsTooLong(dialog);
    // Taken after the watching is set up and before any name is typed, as the text to which the
    // label must return.
    const QString plain = dialog.labelText(QFileDialog::FileName);
    auto* edit = dialog.findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
    ASSERT_NE(edit, nullptr);
    // 304 characters, more than the 255 that common file systems take, whether they count bytes or
    // UTF-16 units.
    edit->setText(QString(300, QLatin1Char('a')) + QStringLiteral(".txt"));
    EXPECT_TRUE(dialog.labelText(QFileDialog::FileName).contains(QStringLiteral("слишком длинное")))
        << dialog.labelText(QFileDialog::FileName).toStdString();
    // Cyrillic letters take two bytes each: 200 of them are too many too
    // (Windows counts UTF-16 characters, and takes them).
    edit->setText(QString(200, QChar(0x0436)) + QStringLiteral(".txt"));
    // In UTF-8 this name has 200 * 2 + 4 = 404 bytes, but only 204 UTF-16 units, so the answer
    // depends on what the platform counts.
    EXPECT_EQ(dialog.labelText(QFileDialog::FileName).contains(QStringLiteral("слишком длинное")), !OnWindows);
    // A name that fits must bring back the label exactly as it was, with nothing of the warning
    // left.
    edit->setText(QStringLiteral("граф.txt"));
    EXPECT_EQ(dialog.labelText(QFileDialog::FileName), plain);
}

} // namespace
