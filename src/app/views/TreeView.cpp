#include "TreeView.h"

#include "Lesson.h"
#include "TraversalTree.h"
#include "TreeEdges.h"
#include "TreePicture.h"
#include "ViewOptions.h"

#include <QMouseEvent>
#include <QPainter>

TreeView::TreeView(const Lesson& lesson, const ViewOptions& options, QWidget* parent)
    : QWidget(parent)
    , lesson_(lesson)
    , options_(options)
{
    setObjectName(QStringLiteral("treeView"));
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    setMinimumHeight(120);
    // A hidden view is not painted: these cost nothing while another tab is open.
    connect(&lesson_, &Lesson::graphReplaced, this, qOverload<>(&QWidget::update));
    connect(&lesson_, &Lesson::moved, this, qOverload<>(&QWidget::update));
    connect(&options_, &ViewOptions::changed, this, qOverload<>(&QWidget::update));
}

QImage TreeView::picture() const
{
    QImage image(size() * devicePixelRatioF(), QImage::Format_RGB32);
    image.setDevicePixelRatio(devicePixelRatioF());
    const GraphState& graph = lesson_.graph();
    PaintTree(image, graph, TreePathTo(graph, options_.pathTarget()), &lines_);
    return image;
}

QSize TreeView::sizeHint() const
{
    return {240, 300};
}

void TreeView::paintEvent(QPaintEvent*)
{
    QPainter(this).drawImage(0, 0, picture());
}

void TreeView::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton)
        return;
    const TraversalTree tree = TreeOf(lesson_.graph());
    const TreePlacement placement = PlaceTree(tree, size());
    const int vertex = TreeVertexAt(placement, event->position());
    if (vertex == 0) {
        if (const auto edge = TreeEdgeAt(ShapeTreeEdges(tree, placement, size()), event->position())) {
            emit edgeClicked(edge->Edge.U, edge->Edge.V);
            return;
        }
    }
    emit vertexClicked(vertex);
}
