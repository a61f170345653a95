// The words beside the pictures: each step's sentence, the finish summary,
// the panel that shows them, the optional marks and the help.

#include "ExplanationPanel.h"
#include "FormGeometry.h"
#include "GraphTexts.h"
#include "GraphPicture.h"
#include "HelpWindow.h"
#include "LevelColors.h"
#include "LegendView.h"
#include "MainActions.h"
#include "PaintedInBands.h"
#include "StepLog.h"
#include "StepWording.h"
#include "TraversalFixtures.h"
#include "WindowFixture.h"
#include "WrappedText.h"

#include <QAction>
#include <QApplication>
#include <QListWidget>
#include <QScrollArea>
#include <QScrollBar>
#include <QStatusBar>
#include <QTabBar>
#include <QTabWidget>
#include <QTableWidget>
#include <QTextBrowser>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>
#include <QTextOption>
#include <QToolButton>
#include <QVBoxLayout>

#include <cmath>
#include <set>

namespace {

// Lists: 1: 2 3 4 2; 2: 1 1 3 4 5; 3: 1 2; 4: 1 2; 5: 2.
const std::string SkippingGraph = "5 1 2 1 3 1 4 2 1 2 3 2 4 2 5";

TEST(StepWordingTest, EveryStepOfOneTraversalSaysWhatHappened)
{
    const QStringList expected = {
        "Обход из вершины 1: вершина 1 в очереди, уровень 0.",
        "Из вершины 1 обнаружена вершина 2, уровень 1; вершина 2 встаёт в конец очереди.",
        "Из вершины 1 обнаружена вершина 3, уровень 1; вершина 3 встаёт в конец очереди.",
        "Из вершины 1 обнаружена вершина 4, уровень 1; вершина 4 встаёт в конец очереди.",
        "У вершины 1 больше нет непосещённых соседей: она уходит из очереди. Сосед 2 уже посещён.",
        "Из вершины 2 обнаружена вершина 5, уровень 2; вершина 5 встаёт в конец очереди. "
        "Соседи 1, 3 и 4 уже посещены.",
        "У вершины 2 больше нет непосещённых соседей: она уходит из очереди.",
        "У вершины 3 больше нет непосещённых соседей: она уходит из очереди. Соседи 1 и 2 уже посещены.",
        "У вершины 4 больше нет непосещённых соседей: она уходит из очереди. Соседи 1 и 2 уже посещены.",
        "У вершины 5 больше нет непосещённых соседей: она уходит из очереди. Сосед 2 уже посещён. "
        "Очередь пуста: радиус вершины 1 равен 2 — самая дальняя вершина 5.",
    };
    GraphState graph = LoadedGraph(SkippingGraph);
    for (int i = 0; i < expected.size(); ++i) {
        const StepOutcome outcome = BfsStep(graph);
        EXPECT_EQ(StepWording::sentence(outcome, graph), expected[i]) << "step " << i + 1;
    }
}

TEST(StepWordingTest, IsolatedSourceAndTheFinish)
{
    GraphState graph = LoadedGraph("1");
    BfsStep(graph);
    EXPECT_EQ(StepWording::sentence(BfsStep(graph), graph),
              "У вершины 1 больше нет непосещённых соседей: она уходит из очереди. "
              "Очередь пуста: радиус вершины 1 равен 0 — из неё не достичь ни одной другой вершины.");
    EXPECT_EQ(StepWording::sentence(BfsStep(graph), graph),
              "Обходы из всех вершин завершены. Диаметр графа — наибольший из радиусов — равен 0.");
}

struct SummaryCase {
    const char* name;
    std::string file;
    QStringList facts;

    friend void PrintTo(const SummaryCase& c, std::ostream* out) { *out << c.name; }
};

const QString EccentricityNote =
    "«Радиус» вершины в таблице — это её эксцентриситет: наибольшее расстояние от неё до вершин, которых можно достичь.";

class FinishSummaryTest : public testing::TestWithParam<SummaryCase> {};

TEST_P(FinishSummaryTest, NamesRadiusCentreAndPeriphery)
{
    GraphState graph = LoadedGraph(GetParam().file);
    RunToFinish(graph);
    VertexTable<int> radii{};
    GraphState again = LoadedGraph(GetParam().file);
    for (const StepOutcome& outcome : RunToFinish(again))
        if (outcome.RadiusRecorded)
            radii[outcome.Source] = outcome.Radius;
    EXPECT_EQ(StepWording::finishSummary(SummarizeRun(graph, radii)), GetParam().facts);
}

INSTANTIATE_TEST_SUITE_P(
    Graphs, FinishSummaryTest,
    testing::Values(
        SummaryCase{"connected_path",
                    "4 1 2 2 3 3 4",
                    {"Радиус графа (наименьший эксцентриситет): 2. Центр: 2 и 3.",
                     "Диаметр (наибольший эксцентриситет): 3. Периферия: 1 и 4.", EccentricityNote}},
        SummaryCase{"two_components_and_an_isolated_vertex",
                    "6 1 2 2 3 4 5",
                    {"Радиус графа (наименьший эксцентриситет): 0. Центр: 6.",
                     "Диаметр (наибольший эксцентриситет): 2. Периферия: 1 и 3.",
                     "Внимание: граф несвязный, компонент связности: 3. Диаметр несвязного графа бесконечен; "
                     "здесь все расстояния взяты внутри компоненты каждой вершины.",
                     EccentricityNote}}),
    [](const auto& info) { return std::string(info.param.name); });

class PanelTest : public WindowTest {
protected:
    ExplanationPanel& panel() { return window->panel(); }
};

TEST_F(PanelTest, FollowsEveryMoveAndTheLogShrinksOnStepsBack)
{
    load(SkippingGraph);
    EXPECT_EQ(panel().logLines().size(), 0);
    EXPECT_TRUE(panel().lblWhat->text().contains("Граф загружен"));
    for (int i = 0; i < 6; ++i)
        click(window->form().btnStep);
    EXPECT_EQ(panel().logLines().size(), 6);
    EXPECT_TRUE(panel().logLines().value(5).startsWith("6. Из вершины 2 обнаружена вершина 5"));
    EXPECT_EQ(panel().lblWhat->text(), StepWording::sentence(window->lesson().history().outcomeAt(6), window->lesson().graph()));
    // The head is still 2, its scan goes on after 5, the end of its list.
    EXPECT_EQ(panel().lblNeighbours->text(), "Соседи вершины 2 (голова очереди) по порядку списка:\n"
                                             "1 — посещена\n1 — посещена\n3 — в очереди\n4 — в очереди\n"
                                             "5 — в очереди");

    window->navigation().stepBack();
    window->navigation().stepBack();
    EXPECT_EQ(panel().logLines().size(), 4);
    EXPECT_EQ(panel().lblNeighbours->text(), "Соседи вершины 1 (голова очереди) по порядку списка:\n"
                                             "2 — в очереди\n3 — в очереди\n4 — в очереди\n→ 2 — в очереди");
    window->navigation().toFinish();
    EXPECT_EQ(panel().logLines().size(), window->lesson().history().totalSteps());
    EXPECT_FALSE(panel().lblSummary->isHidden());
    EXPECT_TRUE(panel().lblSummary->text().contains("Центр: 2."));
    EXPECT_TRUE(panel().lblNeighbours->isHidden()) << "no head at the finish";

    load("2 1 2", "other.txt");
    EXPECT_EQ(panel().logLines().size(), 0) << "a new graph starts a new log";
    EXPECT_TRUE(panel().lblSummary->isHidden());
}

// On K20 the head's list fills most of the panel: the log takes the room
// left, and its newest line stays in view without scrolling the panel,
// whatever the paragraphs above it do from step to step. (At step 40 the
// traversal ends, and its table of 20 rows takes the panel.)
TEST_F(PanelTest, TheNewestLogLineStaysInViewOnALargeGraph)
{
    load(CompleteGraphText(), "k20.txt");
    window->show();
    auto* pageScroll = qobject_cast<QScrollArea*>(panel().tabs->widget(0));
    ASSERT_NE(pageScroll, nullptr);
    for (int step = 1; step < 40; ++step) {
        click(window->form().btnStep);
        QApplication::processEvents();
        const QWidget* shown = pageScroll->viewport();
        const QRect logInView(panel().log->mapTo(shown, QPoint(0, 0)), panel().log->size());
        ASSERT_TRUE(shown->rect().contains(logInView)) << "step " << step;
        const QScrollBar* bar = panel().log->verticalScrollBar();
        ASSERT_EQ(bar->value(), bar->maximum()) << "step " << step;
    }
}

TEST_F(PanelTest, StatusBarNamesTheGraphAndTheStep)
{
    EXPECT_EQ((&window->statusLine())->text(), "Граф не загружен");
    load("4 1 3 2 4 1 2", "пример.txt");
    for (int i = 0; i < 3; ++i)
        click(window->form().btnStep);
    EXPECT_EQ((&window->statusLine())->text(), "пример.txt — вершин: 4, рёбер: 3 — Шаг 3 из 33");
    EXPECT_EQ(window->lesson().graph().StartVertex, 1) << "counting the steps moved nothing";
}

// A step in the middle of a traversal changes words and pictures, never the
// window's layout: the status line and the panel's paragraphs keep their
// places, so no step lays the whole window out again. A long status line is
// cut, not allowed to widen the window.
TEST_F(PanelTest, StepsMidTraversalLeaveTheWindowsLayoutAlone)
{
    struct LayoutCounter : QObject {
        int requests = 0;
        bool eventFilter(QObject*, QEvent* event) override
        {
            requests += event->type() == QEvent::LayoutRequest;
            return false;
        }
    } counter;
    window->show();
    load(CompleteGraphText(), "полный граф с очень длинным именем файла, которое не помещается в строку.txt");
    for (int i = 0; i < 10; ++i) {
        click(window->form().btnStep);
        QApplication::processEvents();
    }
    const QSize size = window->size();
    window->installEventFilter(&counter);
    for (int i = 0; i < 5; ++i) {
        click(window->form().btnStep);
        QApplication::processEvents();
    }
    window->removeEventFilter(&counter);
    EXPECT_EQ(counter.requests, 0);
    EXPECT_EQ(window->size(), size);
    EXPECT_TRUE((&window->statusLine())->text().endsWith("Шаг 15 из 801"));
    window->close();
}

// The room kept for three lines of "what happened" is that of three lines as
// laid out: a sentence of two lines and one of three take the same, and the
// log below them stays put (K20's last traversal has both kinds).
TEST_F(PanelTest, TheLogStaysPutUnderSentencesOfTwoLinesOrThree)
{
    window->show();
    load(CompleteGraphText());
    window->lesson().goTo(762);
    QApplication::processEvents();
    const int logTop = panel().log->mapTo(&panel(), QPoint(0, 0)).y();
    std::set<int> lineCounts;
    while (window->lesson().step() < 780) {
        click(window->form().btnStep);
        QApplication::processEvents();
        int lines = 0;
        for (QTextBlock block = panel().lblWhat->document()->begin(); block.isValid(); block = block.next())
            lines += block.layout()->lineCount();
        lineCounts.insert(lines);
        EXPECT_EQ(panel().log->mapTo(&panel(), QPoint(0, 0)).y(), logTop) << "step " << window->lesson().step();
    }
    EXPECT_EQ(lineCounts, (std::set<int>{2, 3})) << "sentences of both lengths were shown";
    window->close();
}

// Painting a line of the panel does not shape its text again: every line,
// also those added, cut and replaced by steps and steps back, keeps the
// glyphs its layout made.
TEST_F(PanelTest, PanelLinesKeepTheirShapedGlyphs)
{
    const auto everyLineKeepsItsGlyphs = [](const QTextDocument& document) {
        for (QTextBlock block = document.begin(); block.isValid(); block = block.next())
            if (!block.layout()->cacheEnabled())
                return false;
        return true;
    };
    load(CompleteGraphText());
    for (int i = 0; i < 45; ++i)
        click(window->form().btnStep);
    window->actions().stepBack->trigger();
    window->actions().stepBack->trigger();
    click(window->form().btnStep);
    EXPECT_GT(panel().log->document()->blockCount(), 40);
    EXPECT_TRUE(everyLineKeepsItsGlyphs(*panel().log->document()));
    for (const WrappedText* paragraph : panel().findChildren<WrappedText*>())
        EXPECT_TRUE(everyLineKeepsItsGlyphs(*paragraph->document())) << paragraph->text().toStdString();
}

// A scroll bar painted in bands shows the pixels of one painted whole: short
// and tall, at either end and between, enabled or not, under the mouse or
// with an arrow pressed.
TEST_F(PanelTest, BandedScrollBarsLookLikeWholeOnes)
{
    if (QApplication::style()->name() != QLatin1String("fusion"))
        GTEST_SKIP() << "bars are banded in Fusion only, and this is " << QApplication::style()->name().toStdString();
    QScrollBar probe;
    PaintInBands(probe);
    ASSERT_NE(probe.style(), QApplication::style()) << "in Fusion bars are banded";
    enum class Mouse { Away, Over, Pressing };
    for (const int height : {40, 95, 96, 200, 413})
        for (const int value : {0, 37, 100})
            for (const bool enabled : {true, false})
                for (const Mouse mouse : {Mouse::Away, Mouse::Over, Mouse::Pressing}) {
                    const auto pictureOf = [&](bool banded) {
                        QScrollBar bar(Qt::Vertical);
                        if (banded)
                            PaintInBands(bar);
                        bar.setRange(0, 100);
                        bar.setPageStep(30);
                        bar.setValue(value);
                        bar.setEnabled(enabled);
                        bar.resize(bar.sizeHint().width(), height);
                        const QPoint bottomArrow(bar.width() / 2, height - 4);
                        if (mouse == Mouse::Over) {
                            QHoverEvent over(QEvent::HoverMove, bottomArrow, bar.mapToGlobal(bottomArrow), QPointF(-1, -1));
                            QCoreApplication::sendEvent(&bar, &over);
                        } else if (mouse == Mouse::Pressing) {
                            QTest::mousePress(&bar, Qt::LeftButton, {}, bottomArrow);
                        }
                        return bar.grab().toImage();
                    };
                    EXPECT_EQ(pictureOf(true), pictureOf(false)) << "height " << height << ", value " << value
                                                                 << (enabled ? "" : ", disabled") << ", mouse "
                                                                 << int(mouse);
                }
}

TEST_F(PanelTest, PanelHidesFromTheViewMenu)
{
    window->show();
    EXPECT_TRUE(panel().isVisible());
    const int wide = window->width();
    window->actions().showPanel->trigger();
    EXPECT_FALSE(panel().isVisible());
    QApplication::processEvents();
    EXPECT_LT(window->width(), wide) << "the window shrinks to the form";
    EXPECT_EQ((&window->form())->size(), QSize(737, 521));
    window->actions().showPanel->trigger();
    EXPECT_TRUE(panel().isVisible());
    window->close();
}

// Every tab's name shows whole, with no scroll arrows, in both languages
// and at the zooms a class uses.
TEST_F(PanelTest, TheTabNamesFitTheirBarWhole)
{
    QTabBar* bar = panel().tabs->tabBar();
    window->show();
    for (const char* language : {"ru", "en"}) {
        window->setLanguage(QString::fromLatin1(language));
        for (const qreal zoom : {1.0, 1.5, 2.0}) {
            panel().setZoom(zoom);
            QCoreApplication::processEvents();
            const std::string when = std::string(language) + " at " + std::to_string(int(zoom * 100)) + " %";
            const QFontMetrics metrics(bar->font());
            int right = 0;
            for (int i = 0; i < bar->count(); ++i) {
                const QRect tab = bar->tabRect(i);
                EXPECT_GE(tab.width(), metrics.horizontalAdvance(bar->tabText(i)) + 8)
                    << when << ": " << bar->tabText(i).toStdString();
                right = std::max(right, tab.right());
            }
            EXPECT_LE(right, bar->width() - 1) << when;
            for (QToolButton* arrow : bar->findChildren<QToolButton*>())
                EXPECT_FALSE(arrow->isVisible()) << when << ": scroll arrows";
        }
    }
}

TEST_F(PanelTest, LegendShowsTheLevelsInUse)
{
    load("4 1 2 2 3 3 4");
    const int oneLevel = panel().legend()->sizeHint().height();
    for (int i = 0; i < 6; ++i)
        click(window->form().btnStep); // levels 0 to 3 found from vertex 1
    window->show();
    panel().tabs->setCurrentIndex(panel().tabs->count() - 1);
    ASSERT_EQ(panel().tabs->tabText(panel().tabs->currentIndex()), "Легенда");
    QApplication::processEvents();
    QImage shown = panel().legend()->grab().toImage();
    int levelThreePixels = 0;
    for (int y = 0; y < shown.height(); ++y)
        for (int x = 0; x < shown.width(); ++x)
            levelThreePixels += shown.pixelColor(x, y) == QColor(128, 128, 0);
    EXPECT_GT(levelThreePixels, 50) << "olive, the colour of level 3";
    EXPECT_EQ(panel().legend()->sizeHint().height(), oneLevel) << "four levels still fit one row";
    window->close();
}

// In prediction mode the picture leaves unvisited vertices unmarked: the
// legend must not tell the student that hollow vertices are the ones not
// found, or a picture with none would read as all found.
TEST_F(PanelTest, TheLegendSpeaksOfHollowVerticesOnlyWhileTheyAreDrawn)
{
    window->actions().showHints->setChecked(true);
    load("3 1 2");
    click(window->form().btnStep); // 3 is not found yet
    panel().tabs->setCurrentIndex(panel().tabs->count() - 1);
    const auto words = [&] { return panel().legend()->closingText(); };
    EXPECT_TRUE(words().contains("полые")) << words().toStdString();
    window->actions().predict->setChecked(true);
    EXPECT_FALSE(words().contains("полые")) << words().toStdString();
    EXPECT_TRUE(words().contains("не выделены")) << words().toStdString();
    window->actions().predict->setChecked(false);
    EXPECT_TRUE(words().contains("полые")) << words().toStdString();
    window->actions().showHints->setChecked(false);
    EXPECT_FALSE(words().contains("вершин")) << "no hints, no word of them";
}

TEST_F(PanelTest, MarksAreDrawnOverThePicturesAndLeaveTheCanvasesAlone)
{
    load(SkippingGraph);
    for (int i = 0; i < 6; ++i)
        click(window->form().btnStep);
    const QImage canvas = window->form().im->canvas().copy();
    const QImage strip = window->form().im2->canvas().copy();
    const auto shown = [](ImageView* view) { return view->grab().toImage().convertToFormat(QImage::Format_RGB32); };
    EXPECT_EQ(shown(window->form().im), canvas) << "off: exactly the picture";

    window->actions().showHints->setChecked(true);
    EXPECT_NE(shown(window->form().im), canvas);
    EXPECT_NE(shown(window->form().im2), strip);
    EXPECT_EQ(shown(window->form().im), shown(window->form().im)) << "marks do not pile up";
    click(window->form().btnStep);
    window->navigation().stepBack();
    EXPECT_EQ(window->form().im->canvas(), canvas) << "the canvas never takes the marks";

    window->actions().showHints->setChecked(false);
    EXPECT_EQ(shown(window->form().im), canvas);
    EXPECT_EQ(shown(window->form().im2), strip);
}

TEST_F(PanelTest, HelpOpensOnF1)
{
    window->show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    QTest::keyClick(window.get(), Qt::Key_F1);
    ASSERT_NE(window->helpWindow(), nullptr);
    EXPECT_TRUE(window->helpWindow()->isVisible());
    const QString text = window->helpWindow()->browser->toPlainText();
    for (const char* part : {"Коды ошибок", "Эксцентриситет", "Файл графа", "126", "голова"})
        EXPECT_TRUE(text.contains(QString::fromUtf8(part), Qt::CaseInsensitive)) << part;
    EXPECT_TRUE(prompts.messages.empty()) << "no box";
    window->close();
}

} // namespace

namespace {

QColor DiskColour(const TfrmMain& window, int vertex)
{
    // Inside the disk, above the number.
    const QPoint at = VertexPosition(vertex, window.lesson().graph().VertexCount, FormGeometry::PictureSize);
    return window.form().im->canvas().pixelColor(at + QPoint(0, -9));
}

// The distinct colours repaint every picture at once, give a vertex not
// reached yet a colour of its own, and the legend names that state in
// either palette; the original colours come back just as they were.
TEST_F(WindowTest, DistinctColoursRepaintThePictureAndTheLegendNamesUnvisited)
{
    load("3 1 2");
    click(window->form().btnStep); // 1 is the source; 3 is never reached
    const QImage original = window->form().im->canvas();
    EXPECT_EQ(DiskColour(*window, 3), LevelColor(0)) << "in the original colours, as level 0";

    window->actions().distinctColours->trigger();
    EXPECT_TRUE(window->options().distinctColours());
    EXPECT_EQ(DiskColour(*window, 3), QColor(Qt::white));
    EXPECT_EQ(DiskColour(*window, 1), LevelColor(0));
    EXPECT_NE(LevelColor(0), QColor(0, 255, 255)) << "a palette of its own";
    window->panel().tabs->setCurrentIndex(window->panel().tabs->count() - 1); // the legend
    // The unvisited disk, in the row under the one row of levels in use.
    const auto unvisitedSwatch = [&] { return window->panel().legend()->grab().toImage().pixelColor(18, 4 + 26 + 26 + 13); };
    EXPECT_EQ(unvisitedSwatch(), QColor(Qt::white));

    window->actions().originalColours->trigger();
    EXPECT_FALSE(window->options().distinctColours());
    EXPECT_EQ(window->form().im->canvas(), original);
    EXPECT_EQ(unvisitedSwatch(), LevelColor(0));
}

// At the end of each traversal the panel lists what it found: order,
// vertex, level and parent; the next step takes the table away and a step
// back brings the same one back.
TEST_F(WindowTest, EachTraversalEndsWithATableOfWhatItFound)
{
    load("4 1 2 1 3 2 4");
    const auto rows = [&] {
        QStringList lines;
        const QTableWidget& table = *window->panel().tblTraversal;
        for (int row = 0; row < table.rowCount(); ++row) {
            QStringList cells;
            for (int column = 0; column < table.columnCount(); ++column)
                cells << table.item(row, column)->text();
            lines << cells.join(' ');
        }
        return lines;
    };
    window->navigation().toEndOfTraversal();
    ASSERT_TRUE(window->panel().tblTraversal->isVisibleTo(&window->panel()));
    EXPECT_EQ(window->panel().lblTraversalHeading->text(), "Итоги обхода из вершины 1");
    const QStringList fromOne = {"1 1 0 —", "2 2 1 1", "3 3 1 1", "4 4 2 2"};
    EXPECT_EQ(rows(), fromOne);

    window->navigation().step();
    EXPECT_FALSE(window->panel().tblTraversal->isVisibleTo(&window->panel())) << "the next traversal has begun";
    window->navigation().stepBack();
    EXPECT_TRUE(window->panel().tblTraversal->isVisibleTo(&window->panel()));
    EXPECT_EQ(rows(), fromOne);

    window->navigation().toFinish(); // the last traversal, from 4: 4, 2, 1, 3
    EXPECT_EQ(window->panel().lblTraversalHeading->text(), "Итоги обхода из вершины 4");
    EXPECT_EQ(rows(), (QStringList{"1 4 0 —", "2 2 1 4", "3 1 2 2", "4 3 3 1"}));
}

// A text laid out as a paragraph lays it out, from scratch, at `width`
// (-1: no wrapping).
void LayOut(QTextDocument& document, const QString& text, const QFont& font, int width)
{
    document.setDefaultFont(font);
    document.setDocumentMargin(0);
    QTextOption option;
    option.setWrapMode(QTextOption::WordWrap);
    document.setDefaultTextOption(option);
    if (Qt::mightBeRichText(text))
        document.setHtml(text);
    else
        document.setPlainText(text);
    document.setTextWidth(width);
}

int FreshHeight(const QString& text, const QFont& font, int width)
{
    QTextDocument document;
    LayOut(document, text, font, width);
    return int(std::ceil(document.size().height()));
}

int NaturalWidth(const QString& text, const QFont& font)
{
    QTextDocument document;
    LayOut(document, text, font, -1);
    return int(std::ceil(document.idealWidth()));
}

// The panel's paragraphs remember their heights and skip the layout where no
// line wraps; whatever came before, the height for a width is the one the
// text takes laid out afresh at that width.
TEST(WrappedTextTest, RememberedHeightsFollowTextAndFont)
{
    WrappedText text(nullptr);
    const QFontMetrics metrics(text.font());
    // One line of about 200 px, to try the widths around its end.
    QString fill = QStringLiteral("Соседи");
    while (metrics.horizontalAdvance(fill + QStringLiteral(" вершины")) < 200)
        fill += QStringLiteral(" вершины");
    const QString longText = QStringLiteral("Из вершины 12 обнаружена вершина 17, уровень 2; "
                                            "вершина 17 встаёт в конец очереди.\n\n")
                                 .repeated(3);
    struct Case {
        const char* name;
        QString text;
    };
    const Case cases[] = {
        {"long text", longText},
        {"short text after the long", QStringLiteral("Коротко.")},
        {"lines that never wrap", QStringLiteral("Соседи вершины 3:\n1 — посещена\n→ 2 — новая")},
        {"one line filling the column", fill},
        {"rich text", QStringLiteral("<b>3: 1, 2 — голова очереди</b>")},
    };
    QFont large = text.font();
    large.setPointSizeF(large.pointSizeF() * 2);
    for (const QFont& font : {text.font(), large}) {
        text.setFont(font);
        for (const Case& c : cases) {
            text.showText(c.text);
            const int natural = NaturalWidth(c.text, font);
            // The two widths a scroll area asks for, others, and the two again;
            // then the widths around the text's widest line.
            for (int width : {240, 256, 120, 240, 256, natural - 1, natural, natural + 1, natural + 2})
                EXPECT_EQ(text.heightForWidth(width), FreshHeight(c.text, font, width))
                    << c.name << ", font " << font.pointSizeF() << ", width " << width;
        }
    }
    text.setFont(QFont());
    text.showText(longText);
    const int smallHeight = text.heightForWidth(240);
    text.setFont(large);
    EXPECT_GT(text.heightForWidth(240), smallHeight);

    // Room for three lines is kept under a shorter text, in the font it has:
    // as much as three lines take laid out, so that a text of one, two or
    // three lines is as high.
    text.setLeastLines(3);
    const int threeLines = FreshHeight(QStringLiteral("Один\nдва\nтри"), large, 240);
    for (const char* shorter : {"Коротко.", "Одна\nи две", "Один\nдва\nтри"}) {
        text.showText(QString::fromUtf8(shorter));
        EXPECT_EQ(text.heightForWidth(240), threeLines) << shorter;
    }
    text.showText(longText);
    EXPECT_EQ(text.heightForWidth(240), FreshHeight(longText, large, 240)) << "a longer text takes its own height";
}

// A paragraph shown in its column changes only the lines that differ; the
// result is the text laid out afresh, whatever it replaced.
TEST(WrappedTextTest, ChangedLinesLeaveTheTextAFreshOneWouldShow)
{
    const QString list = QStringLiteral("Соседи вершины 3 (голова очереди) по порядку списка:\n"
                                        "1 — посещена\n→ 2 — новая\n4 — новая");
    struct Case {
        const char* name;
        QString before;
        QString after;
    };
    const Case cases[] = {
        {"one line changes", list, QString(list).replace("→ 2 — новая\n4", "2 — в очереди\n→ 4")},
        {"lines go", list, list.section('\n', 0, 1)},
        {"lines come", list.section('\n', 0, 0), list},
        {"all change, to one", list, QStringLiteral("Из вершины 3 обнаружена вершина 4, уровень 2; вершина 4 "
                                                    "встаёт в конец очереди.")},
        {"to nothing", list, QString()},
        {"from nothing", QString(), list},
        {"rich to plain", QStringLiteral("<b>3: 1, 2</b>"), list},
        {"plain to rich", list, QStringLiteral("<b>3: 1, 2</b>")},
    };
    QWidget column;
    auto* layout = new QVBoxLayout(&column);
    layout->setContentsMargins(0, 0, 0, 0);
    auto* text = new WrappedText(&column);
    layout->addWidget(text);
    layout->addStretch();
    column.resize(240, 600);
    column.show();
    for (const Case& c : cases) {
        text->showText(c.before);
        QApplication::processEvents();
        text->showText(c.after);
        QApplication::processEvents();
        QTextDocument fresh;
        LayOut(fresh, c.after, text->font(), 240);
        EXPECT_EQ(text->document()->toPlainText(), fresh.toPlainText()) << c.name;
        EXPECT_EQ(text->text(), c.after) << c.name;
        // No text takes no room, not the height of an empty line.
        const int height = c.after.isEmpty() ? 0 : FreshHeight(c.after, text->font(), 240);
        EXPECT_EQ(text->heightForWidth(240), height) << c.name;
        EXPECT_EQ(text->height(), height) << c.name << ": the height the column gave";
    }
}

} // namespace
