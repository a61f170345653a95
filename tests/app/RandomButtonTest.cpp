/*
 * Checks the making of random graphs, by the form's button and by the numbered action, in a real
 * window whose dialogs are replaced by prompts. A test fills in the fields or queues the dialog's
 * answers, triggers the command, and then compares the recorded messages, the loaded graph and the
 * files in the test's folder. Where a command is refused or fails, the lesson must stay as it was,
 * so those tests load a graph first and keep a copy to compare with. Entries are passed as text,
 * because how they are read as numbers is part of what is tested.
 */
#include "GraphFile.h"
#include "FormWording.h"
#include "MainActions.h"
#include "PlatformSupport.h"
#include "StatusLine.h"
#include "WindowFixture.h"

#include <QLineEdit>

#include <filesystem>

namespace {

using RandomButtonTest = WindowTest;

void Enter(TfrmMain& window, const QString& vertices, const QString& density)
{
    window.form().edtNumOfV->setText(vertices);
    window.form().edtE->setText(density);
}

TEST_F(RandomButtonTest, GeneratesSavesLoadsAndReports)
{
    Enter(*window, "6", "40");
    click(window->form().btnRandom);

    ASSERT_EQ(prompts.messages.size(), 1u);
    EXPECT_EQ(prompts.messages[0].caption, "ОК");
    // The Cyrillic letters look just like Latin ones, so the caption is compared again with the
    // letters given by their codes.
    EXPECT_EQ(prompts.messages[0].caption, QString::fromUtf8("\u041e\u041a")) << "Cyrillic letters";
    EXPECT_EQ(prompts.messages[0].text, "Файл \"random1.txt\" успешно сгенерирован и загружен!");
    EXPECT_TRUE(QFile::exists(folder.filePath("random1.txt")));
    EXPECT_EQ(window->lesson().graph().VertexCount, 6);
    // Six vertices have 6 * 5 / 2 = 15 pairs, and 40 % of 15 is 6 edges.
    EXPECT_EQ(window->lesson().graph().EdgeCount, 6);
    EXPECT_TRUE(window->form().btnStep->isEnabled());
    EXPECT_TRUE(window->form().btnAuto->isEnabled());
    EXPECT_EQ(window->form().im->canvas().pixelColor(0, 0), QColor(Qt::black)) << "cleared as after a load";

    // The same fields again: the name moves on to random2.txt, and random1.txt is not overwritten.
    click(window->form().btnRandom);
    EXPECT_EQ(prompts.messages.back().text, "Файл \"random2.txt\" успешно сгенерирован и загружен!");
}

struct RejectedEntry {
    const char* name;
    const char* vertices;
    const char* density;
    const char* message;

    friend void PrintTo(const RejectedEntry& c, std::ostream* out) { *out << c.name; }
};

class RejectedEntryTest : public WindowTest, public testing::WithParamInterface<RejectedEntry> {};

TEST_P(RejectedEntryTest, ShowsItsMessageAndChangesNothing)
{
    // A step taken and the automatic run switched on give a refusal something to disturb: the
    // graph, the picture, the buttons and the timer.
    load("3 1 2 2 3");
    click(window->form().btnStep);
    click(window->form().btnAuto);
    const GraphState before = window->lesson().graph();
    // copy() gives the image its own pixels, which later painting on the canvas cannot change.
    const QImage picture = window->form().im->canvas().copy();

    Enter(*window, QString::fromUtf8(GetParam().vertices), QString::fromUtf8(GetParam().density));
    click(window->form().btnRandom);

    ASSERT_EQ(prompts.messages.size(), 1u);
    EXPECT_EQ(prompts.messages[0].caption, "Ошибка");
    EXPECT_EQ(prompts.messages[0].text, QString::fromUtf8(GetParam().message));
    EXPECT_EQ(window->lesson().graph(), before);
    EXPECT_EQ(window->form().im->canvas(), picture);
    EXPECT_TRUE(window->form().btnStep->isEnabled());
    EXPECT_TRUE(window->form().btnAuto->isEnabled());
    EXPECT_TRUE(window->autoRun().tmrAuto->isActive());
    EXPECT_TRUE(QDir(folder.path()).entryList({"random*"}).isEmpty());
}

const char* const BadCount = "Неверно задано количество вершин! Максимум: 20 (от 2 до 20)";
const char* const BadDensity = "Неверно задана плотность графа! (от 0 до 100)";

// The vertex count is checked before the density: 0 with 200 gives only the count's message. The
// limits are tried one step outside, at 1, 21, -1 and 101.
INSTANTIATE_TEST_SUITE_P(Entries, RejectedEntryTest,
                         testing::Values(RejectedEntry{"one_vertex", "1", "50", BadCount},
                                         RejectedEntry{"twenty_one", "21", "50", BadCount},
                                         RejectedEntry{"empty_count", "", "50", BadCount},
                                         RejectedEntry{"letters", "пять", "50", BadCount},
                                         RejectedEntry{"count_trailing_space", "5 ", "50", BadCount},
                                         RejectedEntry{"both_bad_count_first", "0", "200", BadCount},
                                         RejectedEntry{"density_minus_one", "5", "-1", BadDensity},
                                         RejectedEntry{"density_101", "5", "101", BadDensity},
                                         RejectedEntry{"density_letter", "5", "a", BadDensity},
                                         RejectedEntry{"density_empty", "5", "", BadDensity}),
                         [](const auto& info) { return std::string(info.param.name); });

// The limits 2, 20, 0 and 100 are valid themselves. $A is 10 and 0x32 is 50; a space before the
// number is accepted, though one after it is refused above. The edges are the density's share of
// n(n-1)/2 pairs, with these halves going to the even number: 45 pairs at 50 % are 22.5 and give
// 22, while 3 pairs are 1.5 and give 2.
TEST_F(RandomButtonTest, EdgeValuesAndHexadecimalAreAccepted)
{
    const struct {
        const char* vertices;
        const char* density;
        int vertexCount;
        int edgeCount;
    } cases[] = {{"2", "0", 2, 0}, {"20", "100", 20, 190}, {"$A", "0x32", 10, 22}, {" 3", "+50", 3, 2}};
    for (const auto& c : cases) {
        Enter(*window, c.vertices, c.density);
        click(window->form().btnRandom);
        EXPECT_EQ(window->lesson().graph().VertexCount, c.vertexCount) << c.vertices;
        EXPECT_EQ(window->lesson().graph().EdgeCount, c.edgeCount) << c.vertices << " " << c.density;
        EXPECT_EQ(prompts.messages.back().caption, "ОК");
    }
}

TEST_F(RandomButtonTest, FailedWriteShowsOneErrorAndKeepsTheGraph)
{
    load("3 1 2 2 3");
    click(window->form().btnStep);
    const GraphState before = window->lesson().graph();
    // The working folder disappears under the program.
    if (OnWindows)
        GTEST_SKIP() << "Windows keeps a program's current folder from being removed";
    std::filesystem::remove_all(FilePath(folder.path()));

    Enter(*window, "5", "50");
    click(window->form().btnRandom);
    // Exactly one message: the error must not be followed by the report of success.
    ASSERT_EQ(prompts.messages.size(), 1u);
    EXPECT_EQ(prompts.messages[0].icon, MessageIcon::Critical);
    EXPECT_EQ(prompts.messages[0].caption, FormWording::applicationTitle());
    EXPECT_TRUE(prompts.messages[0].text.contains("random1.txt")) << prompts.messages[0].text.toStdString();
    EXPECT_TRUE(prompts.messages[0].text.endsWith('.'));
    EXPECT_EQ(window->lesson().graph(), before);
    EXPECT_TRUE(window->form().btnStep->isEnabled());
}

TEST_F(RandomButtonTest, WrittenFileMatchesTheLoadedGraph)
{
    // A fixed seed makes the run repeatable. Eight vertices have 28 pairs, and 30 % of them is
    // 8.4, so 8 edges are expected.
    window->documents().random().seed(77);
    Enter(*window, "8", "30");
    click(window->form().btnRandom);
    GraphState reread;
    LoadGraph(reread, FilePath(folder.filePath("random1.txt")));
    EXPECT_EQ(reread.EdgeCount, 8);
    EXPECT_EQ(reread.Edges, window->lesson().graph().Edges);
}

// The same vertex count, density and number give the same graph to every
// student: the edges are those the graph library's table fixes for 10, 30,
// 4711, and the number stays in view until the graph is edited.
TEST_F(RandomButtonTest, ANumberedGraphIsTheSameForEveryone)
{
    Enter(*window, "6", "40");
    // One answer for each of the two triggers in this test. They differ from the form's 6 and 40,
    // so the graph can only have come from the dialog.
    prompts.randomAnswers = {{"10", "30", "4711"}, {"10", "30", "4711"}};
    window->actions().numberedRandomGraph->trigger();
    ASSERT_EQ(prompts.randomDialogs.size(), 1u);
    EXPECT_EQ(prompts.randomDialogs[0].vertexCount, "6") << "the dialog starts from the form's fields";
    EXPECT_EQ(prompts.randomDialogs[0].density, "40");
    const std::string edges = "4 9 5 7 5 6 3 10 1 5 2 5 1 8 5 9 2 6 2 9 7 8 6 10 8 9 4 5";
    std::string loaded;
    // Edges is read from index 1 up to EdgeCount. Ten vertices have 45 pairs, and 30 % of them,
    // 13.5, gives the 14 edges in the text above.
    for (int e = 1; e <= window->lesson().graph().EdgeCount; ++e) {
        const TEdge& edge = window->lesson().graph().Edges[e];
        if (e > 1)
            loaded += ' ';
        loaded += std::to_string(edge.U);
        loaded += ' ';
        loaded += std::to_string(edge.V);
    }
    EXPECT_EQ(loaded, edges);
    EXPECT_TRUE(window->statusLine().text().startsWith("random1.txt (случайный граф № 4711, плотность 30 %) — вершин: 10"))
        << window->statusLine().text().toStdString();
    EXPECT_EQ(prompts.messages.back().text, "Файл \"random1.txt\" успешно сгенерирован и загружен!");

    window->actions().numberedRandomGraph->trigger();
    EXPECT_EQ(prompts.randomDialogs.back().number, "4711") << "the last number is offered again";
    QFile first(folder.filePath("random1.txt"));
    QFile second(folder.filePath("random2.txt"));
    ASSERT_TRUE(first.open(QIODevice::ReadOnly) && second.open(QIODevice::ReadOnly));
    // Compared byte for byte, so a file may hold nothing that differs between the two runs, such
    // as its own name.
    EXPECT_EQ(first.readAll(), second.readAll());

    window->actions().addVertex->trigger();
    EXPECT_FALSE(window->statusLine().text().contains("4711")) << "an edited graph is another graph";
}

TEST_F(RandomButtonTest, ABadOrCancelledNumberChangesNothing)
{
    load("3 1 2 2 3");
    const GraphState before = window->lesson().graph();
    const auto messages = prompts.messages.size();
    window->actions().numberedRandomGraph->trigger(); // cancelled
    EXPECT_EQ(prompts.messages.size(), messages);
    // 4294967296 is 2^32, one past the largest number allowed; the others are empty, negative or
    // not wholly a number.
    for (const char* number : {"", "-1", "4294967296", "12a"}) {
        prompts.randomAnswers = {{"10", "30", QString::fromUtf8(number)}};
        window->actions().numberedRandomGraph->trigger();
        ASSERT_FALSE(prompts.messages.empty());
        EXPECT_EQ(prompts.messages.back().text, "Неверно задан номер графа! (целое от 0 до 4294967295)") << number;
    }
    prompts.randomAnswers = {{"21", "30", "5"}};
    window->actions().numberedRandomGraph->trigger();
    EXPECT_TRUE(prompts.messages.back().text.startsWith("Неверно задано количество вершин"));
    EXPECT_EQ(window->lesson().graph(), before);
    // One look at the end covers all the attempts, as the first file written would be called
    // random1.txt.
    EXPECT_FALSE(QFile::exists(folder.filePath("random1.txt")));
}

} // namespace
