// The class set as a teacher gets it: a worksheet per numbered graph, each
// without its answers, and one booklet whose contents lead to every key,
// each key that of its own sheet's graph; refused whole when asked wrongly.

#include "ClassSet.h"
#include "GraphRun.h"
#include "GraphFile.h"
#include "PdfText.h"
#include "ProgramRun.h"
#include "WindowFixture.h"
#include "Worksheet.h"
#include "WorksheetPdf.h"

#include "BackgroundWork.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// The edges of a numbered graph as its sheet lists them.
QString EdgeList(const GraphText& text)
{
    // The edges keep their stored order, since the sheet promises the order of the file: {1, 2}
    // and {1, 5} give "1–2, 1–5".
    QStringList edges;
    for (const auto& [u, v] : text.Edges)
        edges << QStringLiteral("%1–%2").arg(u).arg(v);
    return edges.join(QStringLiteral(", "));
}

// Everything in the folder, hidden or not, sorted.
QStringList Entries(const QString& folder)
{
    // A folder that does not exist gives an empty list, so this can also be asked about a target
    // that was not made.
    QStringList names = QDir(folder).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden);
    std::sort(names.begin(), names.end());
    return names;
}

// Runs the program once for the whole set, then goes the teacher's way for each graph: from the
// sheet to its line in the contents, and from there to the key on the page named. The expected
// answers are worked out here from the graph's number, not taken from the program's output.
TEST(ClassSetTest, EverySheetHasItsGraphAndTheBookletLeadsToItsKey)
{
    if (!HasPdfTools())
        GTEST_SKIP() << "poppler-utils is not installed";
    QTemporaryDir folder;
    const QString set = QDir(folder.path()).filePath(QStringLiteral("7А"));
    // More sheets than a page of contents holds, numbers of two and three digits.
    const ClassSetGraphs graphs{6, 40, 95, 134};
    const std::vector<int> sources{1, 4};
    const ProgramRun run = RunProgram({"--worksheet-set", set, "6,40,95..134", "--sources", "1,4"}, folder.path());
    ASSERT_EQ(run.exitCode, 0) << run.errorOutput.toStdString();
    EXPECT_EQ(Entries(folder.path()), QStringList{QStringLiteral("7А")}) << "no graph files, nothing left aside";

    QStringList expected;
    // The numbers are padded to three digits, the width of 134, so 95 becomes 095.
    for (int i = 0; i < graphs.count(); ++i)
        expected << QStringLiteral("лист-%1.pdf").arg(graphs.first + i, 3, 10, QLatin1Char('0'));
    expected << QStringLiteral("ответы для учителя.pdf");
    std::sort(expected.begin(), expected.end());
    ASSERT_EQ(Entries(set), expected);

    const QStringList booklet = PdfPages(QDir(set).filePath(QStringLiteral("ответы для учителя.pdf")));
    constexpr int ContentsPages = 2;
    // A sheet takes one page for its key and one more for each source: 2 + 40 * (1 + 2) = 122
    // pages.
    ASSERT_EQ(booklet.size(), ContentsPages + graphs.count() * (1 + int(sources.size())));
    // The two pages are joined so that a sheet's line is found on whichever of them it stands.
    const QString contents = booklet[0] + booklet[1];
    for (int i = 0; i < graphs.count(); ++i) {
        const RandomGraphId id = graphs.graph(i);
        const QString number = QStringLiteral("%1").arg(id.Number, 3, 10, QLatin1Char('0'));
        const GraphText text = NumberedGraph(id);
        // RunOf gives the history and MakeWorksheetKey finishes the run on its own copy, so the
        // key covers both sources in full.
        const WorksheetKey key = MakeWorksheetKey(RunOf(text), sources);

        // The student's sheet: its graph, and no answer.
        const QString sheet = Flowing(PdfText(QDir(set).filePath(QStringLiteral("лист-%1.pdf").arg(number))));
        EXPECT_TRUE(sheet.contains(QStringLiteral("Граф: лист %1 (случайный граф № %2: 6 вершин, плотность 40 %)")
                                       .arg(number)
                                       .arg(id.Number)))
            << number.toStdString();
        EXPECT_TRUE(sheet.contains(QStringLiteral("Рёбра в порядке файла: %1.").arg(EdgeList(text)))) << number.toStdString();
        // These words belong to the key, so finding either on the student's sheet would mean that
        // answers got into it.
        EXPECT_FALSE(sheet.contains(QStringLiteral("Ответы"))) << number.toStdString();
        EXPECT_FALSE(sheet.contains(QStringLiteral("Радиус графа"))) << number.toStdString();

        // Its contents line, and the key on the page the line gives.
        const QRegularExpression line(QStringLiteral("Лист %1 — файл лист-%1\\.pdf, случайный граф № %2 +стр\\. (\\d+)")
                                          .arg(number)
                                          .arg(id.Number));
        // The only group in the pattern catches the page number; the number of the graph stands in
        // the line unpadded, unlike that of the sheet.
        const QRegularExpressionMatch match = line.match(contents);
        ASSERT_TRUE(match.hasMatch()) << number.toStdString();
        const int page = match.captured(1).toInt();
        // Asserted rather than expected, because the number is used as an index next. Keys can
        // begin only after the contents, on page 3 at the earliest.
        ASSERT_GE(page, ContentsPages + 1);
        ASSERT_LE(page, booklet.size());
        // Pages count from 1 in the contents but from 0 in the list: page 3 is booklet[2].
        const QString keyPage = booklet[page - 1];
        EXPECT_TRUE(keyPage.trimmed().startsWith(QStringLiteral("Лист %1 — ответы").arg(number))) << number.toStdString();
        for (const TraversalKey& traversal : key.Traversals)
            EXPECT_TRUE(keyPage.contains(QStringLiteral("Радиус (эксцентриситет) вершины %1: %2.")
                                             .arg(traversal.Source)
                                             .arg(traversal.Radius)))
                << number.toStdString() << " from " << traversal.Source;
        EXPECT_TRUE(Flowing(keyPage).contains(
            QStringLiteral("Диаметр (наибольший эксцентриситет): %1.").arg(key.Summary.Diameter)))
            << number.toStdString();
        // As booklet[page - 1] is the key, booklet[page] is the page after it. The traversals
        // follow in the order of the sources, 1 and then 4.
        EXPECT_TRUE(booklet[page].contains(QStringLiteral("Лист %1 — ответы: обход из вершины 1").arg(number)));
        EXPECT_TRUE(booklet[page + 1].contains(QStringLiteral("Лист %1 — ответы: обход из вершины 4").arg(number)));
    }
}

// A sheet of the set is the single worksheet of its graph, less its key.
TEST(ClassSetTest, ASheetIsTheWorksheetOfItsGraphWithoutTheKey)
{
    const RandomGraphId id{8, 30, 4711};
    const StepHistory run = RunOf(NumberedGraph(id));
    // The same date goes into the single worksheet and into the set, so that it can't be what
    // makes them differ.
    const QDate date(2026, 12, 18);
    // The two worksheets made with this differ in withAnswers alone.
    const auto sheet = [&](bool withAnswers) {
        WorksheetRequest request{run, QStringLiteral("лист 4711"), {2}, id, date};
        request.withAnswers = withAnswers;
        return WorksheetPdf::write(request);
    };
    // The first and last numbers are equal, so the set has one sheet; the second file is the
    // booklet.
    const std::vector<DocumentFile> files = ClassSet::make({{8, 30, 4711, 4711}, {2}, date});
    ASSERT_EQ(files.size(), 2U);
    EXPECT_EQ(files[0].name, QStringLiteral("лист-4711.pdf"));
    // PDFs carry the moment they were made: compared as pages of text.
    QTemporaryDir folder;
    // The file is closed before its pages are read, so that all the bytes are on disk when it is
    // opened again by name.
    const auto pages = [&](const QByteArray& bytes, const QString& name) {
        QFile file(QDir(folder.path()).filePath(name));
        file.open(QIODevice::WriteOnly);
        file.write(bytes);
        file.close();
        return PdfPages(file.fileName());
    };
    // Asked only here, because the checks of the file count and name above need no PDF tools and
    // should run without them.
    if (!HasPdfTools())
        GTEST_SKIP() << "poppler-utils is not installed";
    const QStringList fromSet = pages(files[0].bytes, QStringLiteral("set.pdf"));
    const QStringList whole = pages(sheet(true), QStringLiteral("whole.pdf"));
    ASSERT_EQ(fromSet.size(), 2);
    ASSERT_EQ(whole.size(), 4) << "the sheet, then its key";
    // Pages 1 and 2 of the four are the sheet itself, and these must match the set's file page by
    // page.
    EXPECT_EQ(fromSet, whole.mid(0, 2));
    EXPECT_EQ(pages(sheet(false), QStringLiteral("less.pdf")), fromSet);
}

// One text and what must come of it: the four numbers read from it, or no value when it has to be
// refused.
struct GraphsCase {
    const char* text;
    std::optional<ClassSetGraphs> graphs;
    const char* words; // in the error, when refused
};

// One rule for every part: decimal digits only, within its range; at most
// a hundred sheets.
TEST(ClassSetTest, GraphsAreReadAsTheirOwnRuleSays)
{
    // The rows sit at the edges of the ranges. 4294967196 to 4294967295 is exactly 100 sheets,
    // ending at the largest 32-bit number. 0 to 4294967295 is 4294967296 sheets, a count that
    // would wrap to 0 in 32 bits and so pass a careless limit.
    const GraphsCase cases[] = {
        {"10,30,1..30", ClassSetGraphs{10, 30, 1, 30}, ""},
        {"20,100,0..0", ClassSetGraphs{20, 100, 0, 0}, ""},
        {"2,0,4294967196..4294967295", ClassSetGraphs{2, 0, 4294967196U, 4294967295U}, ""},
        {"10,30,1..100", ClassSetGraphs{10, 30, 1, 100}, ""},
        {"10,30,1..101", std::nullopt, "не больше 100 листов, а задано 101"},
        {"10,30,0..4294967295", std::nullopt, "не больше 100 листов"},
        {"10,30,5..4", std::nullopt, "последний номер «4»"},
        {"10,30,1..4294967296", std::nullopt, "последний номер «4294967296»"},
        {"10,30,1-30", std::nullopt, "задаются так"},
        {"10,30,1..2..3", std::nullopt, "задаются так"},
        {"10,30", std::nullopt, "задаются так"},
        {"+10,30,1..2", std::nullopt, "количество вершин «+10»"},
        {" 10,30,1..2", std::nullopt, "количество вершин « 10»"},
        {"21,30,1..2", std::nullopt, "количество вершин «21»"},
        {"10,0x1e,1..2", std::nullopt, "плотность «0x1e»"},
        {"10,101,1..2", std::nullopt, "плотность «101»"},
        {"10,30,-1..2", std::nullopt, "первый номер «-1»"},
        {"10,30,1..+2", std::nullopt, "последний номер «+2»"},
    };
    for (const GraphsCase& c : cases) {
        QString error;
        const auto graphs = ClassSet::graphsFromText(QString::fromUtf8(c.text), error);
        EXPECT_EQ(graphs.has_value(), c.graphs.has_value()) << c.text;
        // A row with the wrong verdict has already failed above; the check keeps it from reading
        // an empty optional, and the remaining rows still run.
        if (graphs && c.graphs) {
            EXPECT_EQ(graphs->vertexCount, c.graphs->vertexCount) << c.text;
            EXPECT_EQ(graphs->density, c.graphs->density) << c.text;
            EXPECT_EQ(graphs->first, c.graphs->first) << c.text;
            EXPECT_EQ(graphs->last, c.graphs->last) << c.text;
        }
        EXPECT_TRUE(error.contains(QString::fromUtf8(c.words))) << c.text << ": " << error.toStdString();
        // Text and error exclude each other: a text that is read leaves no error, and one that is
        // refused must give a reason.
        EXPECT_EQ(error.isEmpty(), graphs.has_value()) << c.text;
    }
}

// One refused request: its arguments, what already stands at the target, and the exit code and
// words expected. The name becomes part of the test's name, so it must be unique and hold only
// letters, digits and underscores.
struct RefusedSetCase {
    const char* name;
    QStringList arguments; // SET stands for the set's folder
    enum Target { Missing, FolderWithAFile, File } target = Missing;
    int exitCode;
    const char* message;

    // GoogleTest finds this by its name and prints the case's name instead of the bytes of the
    // struct.
    friend void PrintTo(const RefusedSetCase& c, std::ostream* out) { *out << c.name; }
};

// A set asked for wrongly: refused with its code and why, before anything
// is written, and whatever stood at the target left as it was.
class ClassSetRefusedTest : public testing::TestWithParam<RefusedSetCase> {};

// Sets up the target, lists the folder and the target, runs the program, and compares both lists
// with what is there afterwards.
TEST_P(ClassSetRefusedTest, SaysWhyAndWritesNothing)
{
    const RefusedSetCase& c = GetParam();
    QTemporaryDir folder;
    const QString set = QDir(folder.path()).filePath(QStringLiteral("set"));
    if (c.target == RefusedSetCase::FolderWithAFile) {
        QDir(folder.path()).mkdir(QStringLiteral("set"));
        // Opening for writing creates the file, and an empty one is enough to make the folder
        // count as not empty.
        QFile(QDir(set).filePath(QStringLiteral("marks.txt"))).open(QIODevice::WriteOnly);
    } else if (c.target == RefusedSetCase::File) {
        QFile file(set);
        file.open(QIODevice::WriteOnly);
        file.write("keep");
    }
    const QStringList before = Entries(folder.path());
    // Empty unless the target is a folder with a file, so in the other cases this checks that no
    // folder was filled there.
    const QStringList inside = Entries(set);
    QStringList arguments = c.arguments;
    // Replaces the word inside an argument as well, so "SET/inner" becomes a path whose parent
    // folder does not exist.
    arguments.replaceInStrings(QStringLiteral("SET"), set);
    const ProgramRun run = RunProgram(arguments, folder.path());
    EXPECT_EQ(run.exitCode, c.exitCode);
    EXPECT_TRUE(run.errorOutput.contains(QString::fromUtf8(c.message))) << run.errorOutput.toStdString();
    EXPECT_EQ(Entries(folder.path()), before) << "nothing made beside it";
    EXPECT_EQ(Entries(set), inside) << "nothing put into it";
}

// The codes follow the kind of refusal: 64 for a request that is wrong in itself, 5 for a target
// that is taken, 3 for a parent folder that is missing. Source 6 is wrong only because the graphs
// asked for have 5 vertices.
INSTANTIATE_TEST_SUITE_P(
    Cases, ClassSetRefusedTest,
    testing::Values(
        RefusedSetCase{"no_graphs", {"--worksheet-set", "SET"}, RefusedSetCase::Missing, 64, "нужны графы"},
        RefusedSetCase{"bad_graphs", {"--worksheet-set", "SET", "10,30,1-30"}, RefusedSetCase::Missing, 64,
                       "задаются так"},
        RefusedSetCase{"too_many", {"--worksheet-set", "SET", "10,30,1..500"}, RefusedSetCase::Missing, 64,
                       "не больше 100 листов"},
        RefusedSetCase{"extra_operand", {"--worksheet-set", "SET", "10,30,1..3", "more"}, RefusedSetCase::Missing, 64,
                       "Лишний операнд «more»"},
        RefusedSetCase{"with_random", {"--worksheet-set", "SET", "--random", "10,30,1"}, RefusedSetCase::Missing, 64,
                       "по отдельности"},
        RefusedSetCase{"with_worksheet", {"--worksheet-set", "SET", "10,30,1..3", "--worksheet", "w.pdf"},
                       RefusedSetCase::Missing, 64, "по отдельности"},
        RefusedSetCase{"source_beyond_n", {"--worksheet-set", "SET", "5,30,1..3", "--sources", "6"},
                       RefusedSetCase::Missing, 64, "вершина «6»"},
        RefusedSetCase{"folder_with_a_file", {"--worksheet-set", "SET", "5,30,1..3"}, RefusedSetCase::FolderWithAFile,
                       5, "не пуста"},
        RefusedSetCase{"a_file", {"--worksheet-set", "SET", "5,30,1..3"}, RefusedSetCase::File, 5,
                       "уже есть, и это не папка"},
        RefusedSetCase{"missing_parent", {"--worksheet-set", "SET/inner", "5,30,1..3"}, RefusedSetCase::Missing, 3,
                       "не найдена"}),
    [](const auto& info) { return std::string(info.param.name); });

class ClassSetWindowTest : public WindowTest {};

// From the menu: the fields, a new folder, the set written aside; wrong
// fields say why and write nothing; no set while questions are open.
TEST_F(ClassSetWindowTest, FromTheMenu)
{
    QTemporaryDir folder;
    const QString set = QDir(folder.path()).filePath(QStringLiteral("класс"));
    QAction* action = window->actions().saveClassSet;
    ASSERT_TRUE(action->isVisible());

    // The answers must be queued before the trigger, as the dialogs take them while it runs. The
    // fields are vertices, density, first number, last number and sources.
    prompts.classSetAnswers.push_back({"5", "50", "1", "3", "2,5"});
    prompts.saveAnswers.push_back(set);
    action->trigger();
    // Looked at before waiting: the trigger has to return while the set is still being written.
    ASSERT_GT(BackgroundWorkUnderWay(), 0) << "written aside";
    waitForBackgroundWork();
    // The last number, 3, has one digit, so these names carry no zeros, unlike those of the set
    // that ends at 134.
    QStringList expected{"ответы для учителя.pdf", "лист-1.pdf", "лист-2.pdf", "лист-3.pdf"};
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(Entries(set), expected);
    EXPECT_TRUE(prompts.messages.empty());
    EXPECT_EQ(prompts.classSetDialogs.back().vertexCount, QStringLiteral("10")) << "the first dialog's start";

    // The dialog starts from what was typed last; the same folder is now
    // full, and is refused before any work.
    prompts.classSetAnswers.push_back({"5", "50", "1", "3", "1"});
    prompts.saveAnswers.push_back(set);
    action->trigger();
    // The recorded dialog holds the fields it opened with, so it shows "2,5" from the first round
    // and not the "1" just queued.
    EXPECT_EQ(prompts.classSetDialogs.back().sources, QStringLiteral("2,5"));
    EXPECT_EQ(BackgroundWorkUnderWay(), 0);
    ASSERT_EQ(prompts.messages.size(), 1U);
    EXPECT_TRUE(prompts.messages.back().text.contains(QStringLiteral("не пуста")));

    struct Wrong {
        ClassSetFields fields;
        const char* words;
    };
    // Each row breaks one rule: 3 to 1 runs backwards, 1 to 200 is over a hundred sheets, and
    // source 6 is not among 5 vertices.
    const Wrong wrongs[] = {{{"5", "50", "3", "1", "1"}, "последний номер «1»"},
                            {{"5", "50", "1", "200", "1"}, "не больше 100 листов"},
                            {{"5", "50", "1", "3", "6"}, "от 1 до 5"}};
    for (const Wrong& wrong : wrongs) {
        // Counted before the trigger, so that a dialog asking for the folder would show as a
        // larger number afterwards.
        const std::size_t dialogs = prompts.dialogs.size();
        prompts.classSetAnswers.push_back(wrong.fields);
        action->trigger();
        EXPECT_TRUE(prompts.messages.back().text.contains(QString::fromUtf8(wrong.words)))
            << prompts.messages.back().text.toStdString();
        EXPECT_EQ(prompts.dialogs.size(), dialogs) << "no folder asked for: " << wrong.words;
    }

    // Prediction mode puts the questions; the action has to be disabled as soon as it is switched
    // on.
    window->actions().predict->setChecked(true);
    EXPECT_FALSE(action->isEnabled()) << "the booklet would answer the questions";
}

} // namespace
