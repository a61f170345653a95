// The worksheet as a teacher gets it: a PDF whose text holds every cell of
// the answer key, renders page by page, and is refused or never half
// written when something is wrong.

#include "FilePaths.h"
#include "GraphFile.h"
#include "PdfText.h"
#include "ProgramRun.h"
#include "Worksheet.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// Runs the program with worksheet, slides and animation arguments and judges it by its exit code,
// its error output and the files it leaves. The main test reads a finished PDF back as text and
// compares it with an answer key computed here from the same graph file, then uses the poppler
// tools to look for pictures and count pages. A second test checks the wording of short sheets,
// and a third runs a table of wrong commands that must each end in a refusal with no file. HasLine
// serves the first test, where a table row has to match within one line of text.
bool HasLine(const QStringList& lines, const QString& pattern)
{
    // The pattern is compiled once and tried on each line by itself, so ^ and $ mean the ends of
    // that line. A match may start anywhere in the line, so callers put in the anchors they need.
    const QRegularExpression expression(pattern);
    return std::any_of(lines.begin(), lines.end(), [&](const QString& line) { return expression.match(line).hasMatch(); });
}

// One worksheet to make. sources goes to the program and sourceList to the model, so both must
// name the same vertices; a difference would show up as missing key pages or a wrong page count.
struct SheetCase {
    const char* name;
    const char* file; // in the examples
    QString sources;  // as given to --sources
    std::vector<int> sourceList;
    // Pages before the first source page. The expected page total is built on it, so a graph whose
    // lists or edges run onto another page has to say so in its case.
    int graphPages = 1; // the picture, the lists and the edges

    // GoogleTest finds this function by its name and prints the case's name in messages instead of
    // the bytes of the struct.
    friend void PrintTo(const SheetCase& c, std::ostream* out) { *out << c.name; }
};

class WorksheetFileTest : public testing::TestWithParam<SheetCase> {};

TEST_P(WorksheetFileTest, HoldsEveryCellOfTheKeyAndRendersEveryPage)
{
    // Checked before the program runs, so a machine without the tools skips the test instead of
    // failing it. pdfimages, used further down, belongs to the same package.
    if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty()
        || QStandardPaths::findExecutable(QStringLiteral("pdftoppm")).isEmpty())
        GTEST_SKIP() << "poppler-utils is not installed";
    const SheetCase& c = GetParam();
    QTemporaryDir folder;
    const QString graphFile = QStringLiteral(EXAMPLES_DIR "/") + QString::fromUtf8(c.file);
    // The Cyrillic file name makes the path go through the argument list and the poppler tools as
    // non-ASCII text.
    const QString pdf = QDir(folder.path()).filePath(QStringLiteral("лист.pdf"));
    const ProgramRun run = RunProgram({"--worksheet", pdf, graphFile, "--sources", c.sources}, folder.path());
    ASSERT_EQ(run.exitCode, 0) << run.errorOutput.toStdString();

    const QString text = PdfText(pdf);
    ASSERT_FALSE(text.isEmpty());
    for (const char* heading : {"Обход в ширину — рабочий лист", "Списки смежности", "Очередь после шага", "Ответы"})
        EXPECT_TRUE(text.contains(QString::fromUtf8(heading))) << heading;

    // Every cell of the key, as the model has it, on the key's pages.
    GraphState graph;
    // The expected values come from the same graph file through the model's own functions, so the
    // examples can change without any table of answers here.
    LoadGraph(graph, FilePath(graphFile));
    BuildAdjacency(graph);
    // Every adjacency list whole, however dense the graph.
    const QString flowing = QString(text).replace(QRegularExpression(QStringLiteral("\\s+")), QStringLiteral(" "));
    // Vertices are numbered from 1. The search uses the text with its white space collapsed,
    // because a long list, such as the 19 neighbours in the complete graph of 20, may wrap in the
    // PDF.
    for (int v = 1; v <= graph.VertexCount; ++v) {
        QStringList neighbours;
        // A row ends at its first 0 or when its slots run out. The slot number is tested first, so
        // a full row is not read past its end.
        for (int slot = 0; slot < AdjacencySlots && graph.Adjacency[v][slot] > 0; ++slot)
            neighbours << QString::number(graph.Adjacency[v][slot]);
        // Gives text such as "3: 2, 4", or the words for no neighbours when the row is empty.
        const QString list = QStringLiteral("%1: %2").arg(v).arg(neighbours.isEmpty() ? QStringLiteral("нет соседей")
                                                                                    : neighbours.join(QStringLiteral(", ")));
        EXPECT_TRUE(flowing.contains(list)) << list.toStdString();
    }
    StepHistory history;
    history.reset(graph);
    const WorksheetKey key = MakeWorksheetKey(history, c.sourceList);
    // Drops everything before the first "Ответы", so that nothing printed ahead of the key can
    // satisfy the checks on the key.
    const QString keyText = text.mid(text.indexOf(QStringLiteral("Ответы")));
    for (const TraversalKey& traversal : key.Traversals) {
        // The line break after the number is part of the search: without it, source 1 would also
        // match the heading of source 10.
        const QString page = keyText.mid(keyText.indexOf(QStringLiteral("Ответы: обход из вершины %1\n").arg(traversal.Source)));
        // pdftotext ends a page with a form feed. Cutting there keeps a row on another source's
        // page from passing for this one's.
        const QStringList lines = page.left(page.indexOf(QLatin1Char('\f'))).split(QLatin1Char('\n'));
        for (std::size_t i = 0; i < traversal.Found.size(); ++i) {
            const FoundVertex& v = traversal.Found[i];
            // A parent of 0 means the vertex has none, and the sheet prints a dash for it.
            const QString parent = v.Parent ? QString::number(v.Parent) : QStringLiteral("—");
            // The row is bound to the start of the line but may be followed by more text, since
            // the queue table can share the line. The blank or line end after the parent keeps an
            // expected 1 from matching 12.
            EXPECT_TRUE(HasLine(lines, QStringLiteral("^\\s*%1\\s+%2\\s+%3\\s+%4(\\s|$)").arg(i + 1).arg(v.Vertex).arg(v.Level).arg(parent)))
                << "source " << traversal.Source << ", found #" << i + 1;
        }
        for (std::size_t step = 0; step < traversal.QueueAfterStep.size(); ++step) {
            QStringList queue;
            for (int vertex : traversal.QueueAfterStep[step])
                queue << QString::number(vertex);
            const QString cell = queue.isEmpty() ? QStringLiteral("пусто") : queue.join(QStringLiteral(", "));
            // The mirror of the row above: text may come before it, but the queue must end the
            // line, so an expected "4, 5" does not match "4, 5, 6". The step index starts at 0 and
            // the printed step at 1.
            EXPECT_TRUE(HasLine(lines, QStringLiteral("(^|\\s)%1\\s+%2\\s*$").arg(step + 1).arg(QRegularExpression::escape(cell))))
                << "source " << traversal.Source << ", step " << step + 1 << ": " << cell.toStdString();
        }
        // The full stop closes the number, so a radius of 1 is not found in 12.
        EXPECT_TRUE(keyText.contains(QStringLiteral("Радиус (эксцентриситет) вершины %1: %2.").arg(traversal.Source).arg(traversal.Radius)));
    }
    EXPECT_TRUE(keyText.contains(QStringLiteral("Диаметр (наибольший эксцентриситет): %1.").arg(key.Summary.Diameter)));
    // Checked both ways: the sentence must be there when the graph has several components and must
    // be absent when it is connected.
    EXPECT_EQ(keyText.contains(QStringLiteral("Диаметр несвязного графа бесконечен")), key.Summary.Components > 1);

    // The graph is drawn for paper, as lines and text: no picture on page 1.
    QProcess images;
    images.start(QStringLiteral("pdfimages"), {"-list", "-f", "1", "-l", "1", pdf});
    ASSERT_TRUE(images.waitForFinished(60000));
    // pdfimages prints two heading lines, the column names and a rule, then a line for each image.
    // Trimming removes the last line break, which would otherwise count as a third line.
    EXPECT_EQ(QString::fromUtf8(images.readAllStandardOutput()).trimmed().split(QLatin1Char('\n')).size(), 2)
        << "only pdfimages' heading";
    EXPECT_TRUE(text.contains(QStringLiteral("Двойной круг — вершина, из которой начинается обход.")));

    // The graph's pages, a page per source, the key's summary, a key page per source.
    QProcess render;
    // pdftoppm writes one PNG for each page. The low resolution is enough, as only the number of
    // files is checked.
    render.start(QStringLiteral("pdftoppm"), {"-r", "20", "-png", pdf, QDir(folder.path()).filePath("page")});
    ASSERT_TRUE(render.waitForFinished(60000));
    EXPECT_EQ(render.exitCode(), 0);
    // For three sources and one graph page this is 1 + 1 + 2 * 3 = 8; for the complete graph with
    // all 20 sources it is 2 + 1 + 2 * 20 = 43.
    EXPECT_EQ(QDir(folder.path()).entryList({"page*.png"}).size(), qsizetype(c.graphPages + 1 + 2 * c.sourceList.size()));
}

// The last argument turns each case's name into the end of the test's name, so names must be
// unique and keep to letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Graphs, WorksheetFileTest,
    testing::Values(SheetCase{"two_components", "two-components.txt", "1,4,7", {1, 4, 7}},
                    SheetCase{"k20_every_source", "complete-20.txt",
                              "1,2,3,4,5,6,7,8,9,10,11,12,13,14,15,16,17,18,19,20",
                              {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20},
                              2 /* its lists go under the picture, the edges onto a second page */},
                    SheetCase{"path_from_the_far_end", "path.txt", "6", {6}}),
    [](const auto& info) { return std::string(info.param.name); });

struct WordsCase {
    const char* name;
    QStringList arguments; // after --worksheet OUT.pdf
    QString wanted;        // in the sheet's text
};

// The sheet's words read as words: a count takes its Russian form, and no
// ligature joins letters, so that a copied or searched word is found.
TEST(WorksheetWordsTest, CountsAgreeAndWordsAreFoundWhole)
{
    if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty())
        GTEST_SKIP() << "poppler-utils is not installed";
    // The Russian form depends on more than the last digit: 2 and 3 take "вершины", 5 takes
    // "вершин", and so does 12 although it ends in 2. The comma in the wanted text ends the word,
    // so "вершин," is not found in "вершины,".
    const WordsCase cases[] = {
        {"few_form_two", {"--random", "2,0,5"}, "случайный граф № 5: 2 вершины,"},
        {"few_form", {"--random", "3,50,7"}, "случайный граф № 7: 3 вершины,"},
        {"many_form", {"--random", "5,50,7"}, "случайный граф № 7: 5 вершин,"},
        {"teens_take_many", {"--random", "12,10,7"}, "случайный граф № 7: 12 вершин,"},
        {"english_one", {"--random", "2,0,1", "--lang", "en"}, "random graph No. 1: 2 vertices,"},
        {"no_ligature", {QStringLiteral(EXAMPLES_DIR "/petersen.txt"), "--lang", "en"}, "Breadth-first"},
    };
    for (const WordsCase& c : cases) {
        // Each case gets a new folder, so a sheet left by the case before cannot be read by
        // mistake.
        QTemporaryDir folder;
        const QString pdf = QDir(folder.path()).filePath(QStringLiteral("sheet.pdf"));
        const ProgramRun run = RunProgram(QStringList{"--worksheet", pdf} + c.arguments, folder.path());
        ASSERT_EQ(run.exitCode, 0) << c.name << ": " << run.errorOutput.toStdString();
        const QString text = PdfText(pdf);
        EXPECT_TRUE(text.contains(c.wanted)) << c.name << ":\n" << text.left(600).toStdString();
        // These are the single characters for ff, fi, fl, ffi and ffl. They are looked for in
        // every case, not just the one named for them.
        for (const QChar ligature : {QChar(0xFB00), QChar(0xFB01), QChar(0xFB02), QChar(0xFB03), QChar(0xFB04)})
            EXPECT_FALSE(text.contains(ligature)) << c.name;
    }
}

// One wrong command. The message is only a fragment that the error output must contain, usually
// the rejected value in its quotes.
struct RefusedCase {
    const char* name;
    QStringList arguments; // OUT stands for the worksheet's path, EXAMPLES for the folder
    int exitCode;
    const char* message;

    friend void PrintTo(const RefusedCase& c, std::ostream* out) { *out << c.name; }
};

// A worksheet, slides or an animation asked for wrongly: refused with its
// code and why, and nothing written (not even a random graph's file).
class DocumentRefusedTest : public testing::TestWithParam<RefusedCase> {};

TEST_P(DocumentRefusedTest, SaysWhyAndLeavesNoFile)
{
    const RefusedCase& c = GetParam();
    QTemporaryDir folder;
    const QString out = QDir(folder.path()).filePath(QStringLiteral("w.pdf"));
    // A copy, because the replacements below change the strings in place and the parameter is
    // const. They work inside an argument too, which is how "EXAMPLES/path.txt" becomes a full
    // path.
    QStringList arguments = c.arguments;
    arguments.replaceInStrings(QStringLiteral("OUT"), out);
    arguments.replaceInStrings(QStringLiteral("EXAMPLES"), QStringLiteral(EXAMPLES_DIR));
    const ProgramRun run = RunProgram(arguments, folder.path());
    EXPECT_EQ(run.exitCode, c.exitCode);
    EXPECT_TRUE(run.errorOutput.contains(QString::fromUtf8(c.message))) << run.errorOutput.toStdString();
    // Hidden files are listed as well, so a temporary file whose name starts with a dot would also
    // fail the test.
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden), QStringList()) << "nothing written";
}

// Wrong usage ends with 64, a graph file that is not found with 2 and a missing target folder with
// 3. Sources 0 and 7 lie just outside the path's vertices, 1 to 6.
INSTANTIATE_TEST_SUITE_P(
    Cases, DocumentRefusedTest,
    testing::Values(
        RefusedCase{"source_beyond_n", {"--worksheet", "OUT", "EXAMPLES/path.txt", "--sources", "7"}, 64, "вершина «7»"},
        RefusedCase{"source_zero", {"--worksheet", "OUT", "EXAMPLES/path.txt", "--sources", "0"}, 64, "вершина «0»"},
        RefusedCase{"repeated_source", {"--worksheet", "OUT", "EXAMPLES/path.txt", "--sources", "2,2"}, 64, "вершина «2»"},
        RefusedCase{"empty_source", {"--worksheet", "OUT", "EXAMPLES/path.txt", "--sources", "1,,2"}, 64, "вершина «»"},
        RefusedCase{"no_graph", {"--worksheet", "OUT"}, 64, "нужен файл графа"},
        RefusedCase{"two_graphs", {"--worksheet", "OUT", "EXAMPLES/path.txt", "EXAMPLES/star.txt"}, 64, "только один файл"},
        RefusedCase{"sources_alone", {"EXAMPLES/path.txt", "--sources", "1"}, 64, "--sources"},
        RefusedCase{"missing_graph", {"--worksheet", "OUT", "nothing.txt"}, 2, "\"nothing.txt\" не найден"},
        RefusedCase{"missing_folder", {"--worksheet", "/nonexistent/w.pdf", "EXAMPLES/path.txt"}, 3, "не найдена"},
        RefusedCase{"bad_random", {"--worksheet", "OUT", "--random", "10,30,x"}, 64, "номер графа «x»"},
        RefusedCase{"slides_from_zero", {"--slides", "OUT", "EXAMPLES/path.txt", "--from", "0"}, 64, "--from неверен шаг «0»"},
        RefusedCase{"slides_to_beyond", {"--slides", "OUT", "EXAMPLES/path.txt", "--to", "9999"}, 64, "--to неверен шаг «9999»"},
        RefusedCase{"slides_to_before_from", {"--slides", "OUT", "EXAMPLES/path.txt", "--from", "5", "--to", "4"}, 64,
                    "--to неверен шаг «4»"},
        RefusedCase{"slides_signed_step", {"--slides", "OUT", "EXAMPLES/path.txt", "--from", "+3"}, 64, "«+3»"},
        RefusedCase{"slides_with_delay", {"--slides", "OUT", "EXAMPLES/path.txt", "--delay", "100"}, 64, "--delay"},
        RefusedCase{"gif_short_delay", {"--gif", "OUT", "EXAMPLES/path.txt", "--delay", "5"}, 64, "--delay неверно время «5»"},
        RefusedCase{"gif_huge_zoom", {"--gif", "OUT", "EXAMPLES/path.txt", "--zoom", "1000"}, 64, "--zoom неверен масштаб «1000»"},
        RefusedCase{"gif_random_bad_step", {"--gif", "OUT", "--random", "5,30,2", "--from", "999"}, 64, "«999»"},
        RefusedCase{"two_documents", {"--slides", "OUT", "--gif", "OUT", "EXAMPLES/path.txt"}, 64, "по отдельности"},
        RefusedCase{"steps_alone", {"EXAMPLES/path.txt", "--from", "2"}, 64, "--from и --to"},
        RefusedCase{"gif_missing_graph", {"--gif", "OUT", "nothing.txt"}, 2, "\"nothing.txt\" не найден"}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
