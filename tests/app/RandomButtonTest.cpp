#include "GraphFile.h"
#include "FormWording.h"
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
    EXPECT_EQ(prompts.messages[0].caption, QString::fromUtf8("\u041e\u041a")) << "Cyrillic letters";
    EXPECT_EQ(prompts.messages[0].text, "Файл \"random1.txt\" успешно сгенерирован и загружен!");
    EXPECT_TRUE(QFile::exists(folder.filePath("random1.txt")));
    EXPECT_EQ(window->lesson().graph().VertexCount, 6);
    EXPECT_EQ(window->lesson().graph().EdgeCount, 6);
    EXPECT_TRUE(window->form().btnStep->isEnabled());
    EXPECT_TRUE(window->form().btnAuto->isEnabled());
    EXPECT_EQ(window->form().im->canvas().pixelColor(0, 0), QColor(Qt::black)) << "cleared as after a load";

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
    load("3 1 2 2 3");
    click(window->form().btnStep);
    click(window->form().btnAuto);
    const GraphState before = window->lesson().graph();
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
    std::filesystem::remove_all(QFile::encodeName(folder.path()).toStdString());

    Enter(*window, "5", "50");
    click(window->form().btnRandom);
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
    window->documents().random().seed(77);
    Enter(*window, "8", "30");
    click(window->form().btnRandom);
    GraphState reread;
    LoadGraph(reread, QFile::encodeName(folder.filePath("random1.txt")).toStdString());
    EXPECT_EQ(reread.EdgeCount, 8);
    EXPECT_EQ(reread.Edges, window->lesson().graph().Edges);
}

} // namespace
