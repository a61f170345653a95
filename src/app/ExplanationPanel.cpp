/*
 * Builds the side panel with its three tabs and keeps it in step with a run. The constructor
 * creates the widgets without texts and lets retranslate fill them in, so that start and a change
 * of language share one path. showMoment is the entry for data: it takes the history at its
 * current step and refreshes the sentence, the neighbours, the summary, the log, the pseudocode
 * and the legend. The log is the one part brought up to date by difference, and the number of its
 * rows is the state that syncLog works from.
 */
#include "ExplanationPanel.h"

#include "LegendView.h"
#include "PseudocodeView.h"
#include "QuestionBox.h"
#include "StepHistory.h"
#include "StepWording.h"

#include <QLabel>
#include <QListWidget>
#include <QScrollArea>
#include <QTabWidget>
#include <QTimer>
#include <QVBoxLayout>

namespace {

constexpr int PanelWidth = 270;

QLabel* NewText(QWidget* parent)
{
    auto* label = new QLabel(parent);
    label->setWordWrap(true);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    label->setTextInteractionFlags(Qt::TextSelectableByMouse);
    return label;
}

QLabel* NewHeading(const QString& text, QWidget* parent)
{
    auto* label = new QLabel(text, parent);
    QFont bold = label->font();
    bold.setBold(true);
    label->setFont(bold);
    return label;
}

} // namespace

ExplanationPanel::ExplanationPanel(int height, QWidget* parent)
    : QDockWidget(parent)
{
    setFixedHeight(height);
    setObjectName(QStringLiteral("explanationPanel"));
    // Part of the window, not a floating tool: only the View menu hides it.
    setFeatures(QDockWidget::NoDockWidgetFeatures);
    // An empty widget in place of the title bar is how a dock widget loses its bar; without it Qt
    // draws its own.
    setTitleBarWidget(new QWidget(this));
    setFixedWidth(PanelWidth);

    tabs = new QTabWidget(this);
    auto* page = new QWidget(tabs);
    auto* layout = new QVBoxLayout(page);
    layout->setContentsMargins(6, 6, 6, 6);
    questionBox = new QuestionBox(page);
    layout->addWidget(questionBox);
    lblWhatHeading = NewHeading(QString(), page);
    layout->addWidget(lblWhatHeading);
    lblWhat = NewText(page);
    layout->addWidget(lblWhat);
    lblNeighbours = NewText(page);
    layout->addWidget(lblNeighbours);
    lblSummary = NewText(page);
    lblSummary->hide();
    layout->addWidget(lblSummary);
    lblLogHeading = NewHeading(QString(), page);
    layout->addWidget(lblLogHeading);
    log = new QListWidget(page);
    log->setWordWrap(true);
    // Wrapped sentences differ in height, and with uniform sizes the list would assume one height
    // for all rows.
    log->setUniformItemSizes(false);
    log->setFocusPolicy(Qt::NoFocus);
    // The stretch of 1 gives the log the space the labels leave. Its minimum height below keeps it
    // visible when they take it all, and the page then scrolls.
    layout->addWidget(log, 1);
    log->setMinimumHeight(60);
    // The panel is exactly as tall as the form: what does not fit scrolls.
    auto* pageScroll = new QScrollArea(tabs);
    pageScroll->setWidget(page);
    pageScroll->setWidgetResizable(true);
    pageScroll->setFrameShape(QFrame::NoFrame);
    pageScroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    pageScroll->setFocusPolicy(Qt::NoFocus);
    tabs->addTab(pageScroll, QString());

    algorithm = new PseudocodeView(tabs);
    tabs->addTab(algorithm, QString());

    auto* legendScroll = new QScrollArea(tabs);
    legend = new LegendView(legendScroll);
    legendScroll->setWidget(legend);
    legendScroll->setWidgetResizable(true);
    legendScroll->setFrameShape(QFrame::NoFrame);
    legendScroll->setFocusPolicy(Qt::NoFocus);
    tabs->addTab(legendScroll, QString());
    tabs->setFocusPolicy(Qt::NoFocus);
    setWidget(tabs);
    // Must stay last: it writes to the labels, views and tabs created above.
    retranslate();
}

void ExplanationPanel::retranslate()
{
    setWindowTitle(tr("Пояснения"));
    lblWhatHeading->setText(tr("Что произошло"));
    lblLogHeading->setText(tr("Журнал шагов"));
    // The indices follow the order of the addTab calls in the constructor; a tab inserted there
    // shifts them.
    tabs->setTabText(0, tr("Пояснения"));
    tabs->setTabText(1, tr("Алгоритм"));
    tabs->setTabText(2, tr("Легенда"));
    questionBox->retranslate();
    algorithm->retranslate();
    legend->update();
    // The log's sentences are in the old language: word them again.
    log->clear();
}

void ExplanationPanel::showMoment(const StepHistory& history)
{
    const GraphState& state = history.state();
    const int step = history.step();
    // Step 0 has no outcome to describe, so the two cases without one are handled before outcomeAt
    // is asked.
    if (!history.hasGraph())
        lblWhat->setText(tr("Загрузите граф из файла или создайте случайный, затем делайте шаги."));
    else if (step == 0)
        lblWhat->setText(tr("Граф загружен. Первый шаг начнёт обход из вершины 1."));
    else
        lblWhat->setText(StepWording::sentence(history.outcomeAt(step), state));

    const QString neighbours = StepWording::neighbourList(state);
    lblNeighbours->setText(neighbours);
    lblNeighbours->setVisible(!neighbours.isEmpty());

    if (history.finished()) {
        lblSummary->setText(
            StepWording::finishSummary(SummarizeRun(state, history.recordedRadii())).join(QStringLiteral("\n\n")));
        lblSummary->show();
    } else {
        lblSummary->hide();
    }
    syncLog(history);
    algorithm->showMoment(history);

    // Vertices are numbered from 1, and only visited ones have their level counted. Level 0 is
    // there from the start, so the legend has an entry before the first step; visited vertices at
    // levels 0, 1, 1 and 2 give the set 0, 1, 2.
    std::set<int> levels{0};
    for (int v = 1; v <= std::min(state.VertexCount, MaxVertices); ++v)
        if (state.Visited[v])
            levels.insert(state.Level[v]);
    legend->showLevels(levels);
}

// Row k - 1 holds step k, so after the call the log has as many rows as steps taken. Going back
// from step 5 to 3 removes two rows; going on to 6 adds steps 4, 5 and 6. Rows that stay are not
// worded again, which is why retranslate has to clear them.
void ExplanationPanel::syncLog(const StepHistory& history)
{
    const int step = history.step();
    // takeItem gives up ownership of the row, so it is deleted here.
    while (log->count() > step)
        delete log->takeItem(log->count() - 1);
    // Each sentence is worded from the state at its own step, not the current one, so a jump over
    // several steps gives the same lines as single steps.
    for (int k = log->count() + 1; k <= step; ++k)
        log->addItem(tr("%1. %2").arg(k).arg(StepWording::sentence(history.outcomeAt(k), history.stateAt(k))));
    // Wrapped lines get their height when laid out: scroll after that.
    QTimer::singleShot(0, log, [list = log] { list->scrollToBottom(); });
}

void ExplanationPanel::showHints(bool on)
{
    legend->showHints(on);
}
