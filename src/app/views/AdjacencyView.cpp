/*
 * Shows the neighbour lists as one text line per vertex and the edges as a list with two move
 * buttons. render() refreshes both, rewording only what differs from what was last shown:
 * shownInputs_ remembers this for the lines, shownEdges_ for the edges. A button sends
 * moveEdgeRequested and leaves the change to its receiver. selected_ carries the chosen edge
 * through the redraws that follow.
 */
#include "AdjacencyView.h"

#include "GraphEdit.h"
#include "Lesson.h"
#include "PredictionSession.h"
#include "StepWording.h"
#include "WrappedText.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>

namespace {

// Only the weight is set on the font, so family and size still follow the parent.
QLabel* NewHeading(QWidget* parent)
{
    auto* label = new QLabel(parent);
    QFont bold;
    bold.setBold(true);
    label->setFont(bold);
    label->setWordWrap(true);
    return label;
}

} // namespace

AdjacencyView::AdjacencyView(const Lesson& lesson, const PredictionSession& prediction, QWidget* parent)
    : QWidget(parent)
    , lesson_(lesson)
    , prediction_(prediction)
{
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);

    auto* lists = new QVBoxLayout;
    lblListsHeading = NewHeading(this);
    lists->addWidget(lblListsHeading);
    auto* scroll = new QScrollArea(this);
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    listsHolder_ = new QWidget(scroll);
    auto* lines = new QVBoxLayout(listsHolder_);
    lines->setContentsMargins(0, 0, 0, 0);
    lines->setSpacing(0);
    // The stretch stays last, since render() inserts each line before it; it keeps a few lines at
    // the top instead of spreading them over the height.
    lines->addStretch(1);
    scroll->setWidget(listsHolder_);
    lists->addWidget(scroll, 1);
    layout->addLayout(lists, 3);

    auto* edges = new QVBoxLayout;
    lblEdgesHeading = NewHeading(this);
    edges->addWidget(lblEdgesHeading);
    lstEdges = new QListWidget(this);
    lstEdges->setObjectName(QStringLiteral("lstEdges"));
    edges->addWidget(lstEdges, 1);
    btnEarlier = new QPushButton(this);
    btnLater = new QPushButton(this);
    edges->addWidget(btnEarlier);
    edges->addWidget(btnLater);
    layout->addLayout(edges, 2);
    // By mouse: the keyboard stays with the form's controls and the window's keys.
    for (QWidget* widget : std::initializer_list<QWidget*>{lstEdges, btnEarlier, btnLater, scroll})
        widget->setFocusPolicy(Qt::NoFocus);

    // Keeps selected_ equal to the list's row, -1 when none is chosen. Code that changes rows
    // without meaning a choice must block this signal, as showEdges() does.
    connect(lstEdges, &QListWidget::currentRowChanged, this, [this](int row) {
        selected_ = row;
        showButtons();
    });
    connect(btnEarlier, &QPushButton::clicked, this, [this] { requestMove(-1); });
    connect(btnLater, &QPushButton::clicked, this, [this] { requestMove(+1); });
    // Another graph: what was chosen in the old one means nothing now.
    connect(&lesson_, &Lesson::graphReplaced, this, [this] { selected_ = -1; });
}

void AdjacencyView::render(bool reword)
{
    lblListsHeading->setText(tr("Списки смежности"));
    lblEdgesHeading->setText(tr("Рёбра по порядку"));
    btnEarlier->setText(tr("Раньше"));
    btnLater->setText(tr("Позже"));
    btnEarlier->setToolTip(tr("Переставить ребро на место раньше: списки его концов изменятся"));
    btnLater->setToolTip(tr("Переставить ребро на место позже: списки его концов изменятся"));
    const GraphState& graph = lesson_.graph();
    // Without a graph n is 0, and every line left from an earlier one is hidden below.
    const int n = lesson_.hasGraph() ? std::min(graph.VertexCount, MaxVertices) : 0;
    auto* lines = static_cast<QVBoxLayout*>(listsHolder_->layout());
    while (listLines_.size() < n) {
        auto* line = new WrappedText(listsHolder_);
        line->setTextFormat(Qt::RichText);
        lines->insertWidget(int(listLines_.size()), line);
        listLines_ << line;
    }
    shownInputs_.resize(listLines_.size());
    // Behind another tab the lines are left empty rather than kept current:
    // there a step costs nothing, and no line holds an earlier moment. The
    // tab, when opened, words them afresh.
    const bool inSight = isVisibleTo(window());
    // The marks would tell what the next step does, so they are left out while the student is to
    // predict it.
    const bool marked = !prediction_.nextStepHidden();
    for (int v = 1; v <= int(listLines_.size()); ++v) {
        WrappedText* line = listLines_[v - 1];
        if (!inSight) {
            line->showText(QString());
        } else {
            // Comparing these numbers costs less than wording the line and laying it out again. A
            // line beyond the last vertex has none.
            std::vector<int> inputs =
                v <= n ? StepWording::adjacencyListInputs(graph, v, marked) : std::vector<int>();
            // A step changes one or two lines: the others keep their words.
            if (reword || !worded_ || inputs != shownInputs_[v - 1]) {
                line->showText(v <= n ? StepWording::adjacencyList(graph, v, marked) : QString());
                shownInputs_[v - 1] = std::move(inputs);
            }
        }
        line->setVisible(v <= n);
    }
    // After a pass out of sight the lines are empty, though shownInputs_ still describes their
    // former words. This flag makes the next visible pass word every line, even where the inputs
    // match.
    worded_ = inSight;
    showEdges(reword);
}

QStringList AdjacencyView::lists() const
{
    QStringList shown;
    // isHidden() asks whether the line itself was hidden, not whether it can be seen, so behind
    // another tab each vertex still counts, with an empty text.
    for (const WrappedText* line : listLines_)
        if (!line->isHidden())
            shown << line->text();
    return shown;
}

void AdjacencyView::showEdges(bool reword)
{
    // The row is compared as well as the edges, because selected_ can change on its own: a new
    // graph sets it to -1, and requestMove() shifts it.
    const GraphText text = GraphTextOf(lesson_.graph());
    // 190 rows are not rebuilt at every step: the edges change only with the graph.
    if (!reword && text.Edges == shownEdges_ && lstEdges->currentRow() == selected_) {
        showButtons();
        return;
    }
    shownEdges_ = text.Edges;
    QStringList items;
    for (int i = 0; i < int(text.Edges.size()); ++i)
        items << StepWording::edgeItem(i + 1, text.Edges[std::size_t(i)]);
    const int keep = selected_;
    // clear() and setCurrentRow() would otherwise run the row handler, which overwrites selected_
    // in the middle of the refill.
    QSignalBlocker quiet(lstEdges);
    lstEdges->clear();
    lstEdges->addItems(items);
    // A choice past the new end is dropped: row 6 of a list that now has 5 rows becomes -1, which
    // leaves no row current.
    selected_ = keep < lstEdges->count() ? keep : -1;
    lstEdges->setCurrentRow(selected_);
    showButtons();
}

void AdjacencyView::showButtons()
{
    const int count = lstEdges->count();
    // With 5 edges, row 0 can only go later and row 4 only earlier; -1 disables both buttons.
    btnEarlier->setEnabled(count > 1 && selected_ > 0);
    btnLater->setEnabled(count > 1 && selected_ >= 0 && selected_ < count - 1);
}

void AdjacencyView::requestMove(int delta)
{
    // Copied before the signal goes out: its receiver may replace the graph, and that resets
    // selected_ to -1.
    const int index = selected_;
    if (index < 0)
        return;
    emit moveEdgeRequested(index, delta);
    // The moved edge stays chosen, so that it can be moved on at once.
    if (lesson_.graph().EdgeCount > index + delta) {
        // Edge 2 moved later is now edge 3. Only the upper end is tested above, because btnEarlier
        // is disabled at row 0. showEdges() then finds the list's row differing from selected_ and
        // sets it, even if the new order is already shown.
        selected_ = index + delta;
        showEdges(false);
    }
}
