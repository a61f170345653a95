#include "ExplanationPanel.h"

#include "AdjacencyView.h"
#include "Lesson.h"
#include "LegendView.h"
#include "LevelColors.h"
#include "PaintedInBands.h"
#include "PredictionSession.h"
#include "PseudocodeView.h"
#include "QuestionBox.h"
#include "SnugTabs.h"
#include "StepLog.h"
#include "StepWording.h"
#include "TreeView.h"
#include "ViewOptions.h"
#include "Worksheet.h"
#include "WrappedText.h"

#include <QApplication>
#include <QHeaderView>
#include <QLabel>
#include <QScrollArea>
#include <QScrollBar>
#include <QTabBar>
#include <QTabWidget>
#include <QTableWidget>
#include <QTextDocumentFragment>
#include <QTextEdit>
#include <QVBoxLayout>

#include <algorithm>

namespace {

constexpr int PanelWidth = ExplanationPanel::Width;
enum Tab { ExplanationTab, TreeTab, AlgorithmTab, LegendTab };

QLabel* NewHeading(QWidget* parent)
{
    auto* label = new QLabel(parent);
    // Bold and nothing else, so that it follows the panel's size.
    QFont bold;
    bold.setBold(true);
    label->setFont(bold);
    return label;
}

// What the traversal just finished found: one row per vertex reached.
QTableWidget* NewTraversalTable(QWidget* parent)
{
    auto* table = new QTableWidget(0, 4, parent);
    table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table->setFocusPolicy(Qt::NoFocus);
    table->setSelectionMode(QAbstractItemView::NoSelection);
    table->verticalHeader()->hide();
    table->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    table->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    table->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    table->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    table->hide();
    return table;
}

QScrollArea* NewScroll(QWidget* parent)
{
    auto* scroll = new QScrollArea(parent);
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scroll->setFocusPolicy(Qt::NoFocus);
    return scroll;
}

} // namespace

ExplanationPanel::ExplanationPanel(const Lesson& lesson, const PredictionSession& prediction,
                                   const ViewOptions& options, int height, QWidget* parent)
    : QDockWidget(parent)
    , lesson_(lesson)
    , prediction_(prediction)
    , options_(options)
    , height_(height)
{
    setMinimumHeight(height / 2);
    setMaximumHeight(height);
    setObjectName(QStringLiteral("explanationPanel"));
    // Part of the window, not a floating tool: only the View menu hides it.
    setFeatures(QDockWidget::NoDockWidgetFeatures);
    setTitleBarWidget(new QWidget(this));
    setFixedWidth(PanelWidth);

    tabs = new QTabWidget(this);
    auto* page = new QWidget(tabs);
    auto* layout = new QVBoxLayout(page);
    layout->setContentsMargins(6, 6, 6, 6);
    questionBox = new QuestionBox(prediction, lesson, page);
    layout->addWidget(questionBox);
    lblWhatHeading = NewHeading(page);
    layout->addWidget(lblWhatHeading);
    lblWhat = new WrappedText(page);
    // Most steps take two or three lines to tell: the list below stays put.
    lblWhat->setLeastLines(3);
    layout->addWidget(lblWhat);
    lblNeighbours = new WrappedText(page);
    layout->addWidget(lblNeighbours);
    lblPath = new WrappedText(page);
    lblPath->hide();
    layout->addWidget(lblPath);
    lblSummary = new WrappedText(page);
    lblSummary->hide();
    layout->addWidget(lblSummary);
    lblTraversalHeading = NewHeading(page);
    layout->addWidget(lblTraversalHeading);
    tblTraversal = NewTraversalTable(page);
    layout->addWidget(tblTraversal);
    lblLogHeading = NewHeading(page);
    layout->addWidget(lblLogHeading);
    log = new StepLog(page);
    layout->addWidget(log, 1);
    // The panel is exactly as tall as the form: what does not fit scrolls.
    auto* pageScroll = NewScroll(tabs);
    // Its scroll bar stays, so that the paragraphs keep their width when the
    // page grows past the panel's height: coming and going, it made every
    // paragraph and the whole log be laid out again for the other width.
    pageScroll->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    PaintInBands(*pageScroll->verticalScrollBar()); // it changes as each traversal's table comes and goes
    pageScroll->setWidget(page);
    tabs->addTab(pageScroll, QString());
    auto* treePage = new QWidget(tabs);
    auto* treeLayout = new QVBoxLayout(treePage);
    treeLayout->setContentsMargins(6, 6, 6, 6);
    tree = new TreeView(lesson_, options_, treePage);
    // A deep tree keeps its disks readable and scrolls.
    auto* treeScroll = NewScroll(treePage);
    treeScroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    treeScroll->setWidget(tree);
    connect(tree, &TreeView::widthGrown, treeScroll->horizontalScrollBar(), &QScrollBar::setValue,
            Qt::QueuedConnection);
    treeLayout->addWidget(treeScroll, 3);
    lblTreePath = new WrappedText(treePage);
    lblTreePath->hide();
    treeLayout->addWidget(lblTreePath);
    lblTreeProperty = new WrappedText(treePage);
    lblTreeProperty->hide();
    treeLayout->addWidget(lblTreeProperty);
    // Under the tree, what shapes it: the lists, and the edge order they come from.
    adjacency = new AdjacencyView(lesson_, prediction_, treePage);
    treeLayout->addWidget(adjacency, 2);
    tabs->addTab(treePage, QString());
    tabs->addTab(new QWidget(tabs), QString());
    tabs->addTab(NewScroll(tabs), QString());
    tabs->setFocusPolicy(Qt::NoFocus);
    MakeTabsSnug(*tabs->tabBar());
    // The bar's scroll arrows too: Tab walks the form's controls only.
    for (QWidget* arrow : tabs->tabBar()->findChildren<QWidget*>())
        arrow->setFocusPolicy(Qt::NoFocus);
    setWidget(tabs);

    connect(tabs, &QTabWidget::currentChanged, this, &ExplanationPanel::renderTab);
    connect(&lesson_, &Lesson::graphReplaced, this, &ExplanationPanel::showMoment);
    connect(&lesson_, &Lesson::moved, this, &ExplanationPanel::showMoment);
    connect(&prediction_, &PredictionSession::changed, this, &ExplanationPanel::showQuestion);
    connect(&options_, &ViewOptions::changed, this, [this] {
        showPath();
        renderTab(tabs->currentIndex());
    });
    connect(tree, &TreeView::vertexClicked, this, &ExplanationPanel::vertexClicked);
    connect(tree, &TreeView::edgeClicked, this, &ExplanationPanel::treeEdgeClicked);
    connect(adjacency, &AdjacencyView::moveEdgeRequested, this, &ExplanationPanel::moveEdgeRequested);
    render();
}

PseudocodeView* ExplanationPanel::algorithm()
{
    if (!algorithm_) {
        auto* holder = tabs->widget(AlgorithmTab);
        algorithm_ = new PseudocodeView(holder);
        auto* layout = new QVBoxLayout(holder);
        layout->setContentsMargins(0, 0, 0, 0);
        layout->addWidget(algorithm_);
        algorithm_->render(lesson_.history());
    }
    return algorithm_;
}

LegendView* ExplanationPanel::legend()
{
    if (!legend_) {
        auto* scroll = static_cast<QScrollArea*>(tabs->widget(LegendTab));
        legend_ = new LegendView(scroll);
        scroll->setWidget(legend_);
        renderTab(LegendTab);
    }
    return legend_;
}

void ExplanationPanel::render()
{
    setWindowTitle(tr("Пояснения"));
    lblWhatHeading->setText(tr("Что произошло"));
    lblLogHeading->setText(tr("Журнал шагов"));
    tabs->setTabText(ExplanationTab, tr("Пояснения"));
    tabs->setTabText(TreeTab, tr("Дерево"));
    tabs->setTabToolTip(TreeTab, tr("Дерево обхода по уровням, списки смежности и порядок рёбер"));
    tabs->setTabText(AlgorithmTab, tr("Алгоритм"));
    tabs->setTabText(LegendTab, tr("Легенда"));
    tblTraversal->setHorizontalHeaderLabels(StepWording::foundColumns());
    questionBox->render();
    if (legend_)
        legend_->update();
    adjacency->render(true);
    // The log's sentences are in the old language: word them again.
    log->forget();
    showMoment();
}

void ExplanationPanel::showEvent(QShowEvent* event)
{
    showMoment();
    QDockWidget::showEvent(event);
}

void ExplanationPanel::showMoment()
{
    // The box says more at a traversal's end, so it follows the moves too.
    questionBox->render();
    if (!drawing())
        return;
    const StepHistory& history = lesson_.history();
    const GraphState& state = history.state();
    const int step = history.step();
    if (!history.hasGraph())
        lblWhat->showText(tr("Загрузите граф из файла или создайте случайный, затем делайте шаги."));
    else if (step == 0)
        lblWhat->showText(tr("Граф загружен. Первый шаг начнёт обход из вершины 1."));
    else
        lblWhat->showText(StepWording::sentence(history.outcomeAt(step), state));

    const QString neighbours = StepWording::neighbourList(state, !prediction_.nextStepHidden());
    lblNeighbours->showText(neighbours);
    lblNeighbours->setVisible(!neighbours.isEmpty());

    const QString summary =
        history.finished()
            ? StepWording::finishSummary(SummarizeRun(state, history.recordedRadii())).join(QStringLiteral("\n\n"))
            : QString();
    lblSummary->showText(summary);
    lblSummary->setVisible(!summary.isEmpty());
    showTraversalFound();
    showPath();
    log->follow(lesson_.history());
    renderTab(tabs->currentIndex());
}

// At the end of each traversal (and at the finish, for the last one), the
// vertices it reached: order of discovery, level and parent.
void ExplanationPanel::showTraversalFound()
{
    const StepHistory& history = lesson_.history();
    const int step = history.step();
    const bool ended = step > 0 && (history.outcomeAt(step).RadiusRecorded || history.finished());
    lblTraversalHeading->setVisible(ended);
    tblTraversal->setVisible(ended);
    // The whole tree is there to see what every breadth-first tree shows.
    lblTreeProperty->showText(ended ? StepWording::treeProperty() : QString());
    lblTreeProperty->setVisible(ended);
    if (!ended) {
        // Hidden, it keeps nothing of an earlier moment either.
        lblTraversalHeading->clear();
        tblTraversal->setRowCount(0);
        return;
    }
    const TraversalKey traversal = TraversalSoFar(history, history.outcomeAt(step).Source);
    lblTraversalHeading->setText(tr("Итоги обхода из вершины %1").arg(traversal.Source));
    tblTraversal->setRowCount(int(traversal.Found.size()));
    for (int row = 0; row < int(traversal.Found.size()); ++row) {
        const FoundVertex& found = traversal.Found[std::size_t(row)];
        const QStringList cells = {QString::number(row + 1), QString::number(found.Vertex),
                                   QString::number(found.Level),
                                   found.Parent ? QString::number(found.Parent) : QStringLiteral("—")};
        for (int column = 0; column < cells.size(); ++column)
            tblTraversal->setItem(row, column, new QTableWidgetItem(cells[column]));
    }
    tblTraversal->resizeRowsToContents();
    int height = tblTraversal->horizontalHeader()->height() + 2 * tblTraversal->frameWidth();
    for (int row = 0; row < tblTraversal->rowCount(); ++row)
        height += tblTraversal->rowHeight(row);
    tblTraversal->setFixedHeight(height);
}

void ExplanationPanel::showPath()
{
    if (!drawing())
        return;
    const int target = options_.pathTarget();
    const QString path = target != 0 ? StepWording::shortestPath(lesson_.graph(), target) : QString();
    for (WrappedText* label : {lblPath, lblTreePath}) {
        label->showText(path);
        label->setVisible(!path.isEmpty());
    }
}

void ExplanationPanel::showQuestion()
{
    showMoment(); // the box, and the neighbour marks that come and go with the mode
    // The mode just switched on, or a question just asked, is read here,
    // whatever tab was open.
    const bool open = prediction_.questionOpen();
    const bool on = prediction_.enabled();
    if ((open && !questionWasOpen_) || (on && !predictionWasOn_))
        tabs->setCurrentIndex(ExplanationTab);
    questionWasOpen_ = open;
    predictionWasOn_ = on;
}

// The pseudocode and the legend are built when their tab is first shown,
// and from then on follow the lesson. The lists are worded only while their
// tab is open; behind another they hold nothing.
void ExplanationPanel::renderTab(int index)
{
    if (!drawing())
        return;
    adjacency->render();
    if (index == AlgorithmTab || algorithm_)
        algorithm()->render(lesson_.history());
    if (index == LegendTab || legend_) {
        const GraphState& state = lesson_.graph();
        std::set<int> levels{0};
        for (int v = 1; v <= std::min(state.VertexCount, MaxVertices); ++v)
            if (state.Visited[v])
                levels.insert(state.Level[v]);
        legend()->showLevels(levels);
        legend()->showHints(options_.hintsShown(), !prediction_.nextStepHidden());
    }
}

void ExplanationPanel::setZoom(qreal zoom)
{
    if (font_ == QFont())
        font_ = font();
    setFont(ScaledFont(font_, zoom));
    zoom_ = zoom;
    setFixedWidth(qRound(PanelWidth * zoom));
    tree->setZoom(zoom);
    setMaximumHeight(qRound(height_ * zoom));
    updateGeometry();
    log->showNewest();
}

QSize ExplanationPanel::sizeHint() const
{
    // As tall as the form: the window is sized to the form, not to the text.
    return {qRound(PanelWidth * zoom_), qRound(height_ * zoom_)};
}

QStringList ExplanationPanel::logLines() const
{
    return log->lines();
}

QString ExplanationPanel::selectedText() const
{
    // The paragraphs and the log are all text edits.
    const auto selectedIn = [](const QWidget* widget) {
        const auto* edit = qobject_cast<const QTextEdit*>(widget);
        return edit ? edit->textCursor().selection().toPlainText() : QString();
    };
    if (const QWidget* focus = QApplication::focusWidget(); focus && isAncestorOf(focus))
        if (QString text = selectedIn(focus); !text.isEmpty())
            return text;
    if (QString text = selectedIn(log); !text.isEmpty())
        return text;
    for (const QTextEdit* edit : findChildren<QTextEdit*>())
        if (QString text = selectedIn(edit); !text.isEmpty())
            return text;
    return {};
}
