#include "TreeView.h"

#include "Lesson.h"
#include "TraversalTree.h"
#include "TreeEdges.h"
#include "TreePicture.h"
#include "ViewOptions.h"

#include <QMouseEvent>
#include <QPainter>
#include <QResizeEvent>

#include <cmath>

TreeView::TreeView(const Lesson& lesson, const ViewOptions& options, QWidget* parent)
    : QWidget(parent)
    , lesson_(lesson)
    , options_(options)
{
    setObjectName(QStringLiteral("treeView"));
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    // A hidden view is not painted, nor measured: these cost nothing while
    // another tab is open.
    connect(&lesson_, &Lesson::graphReplaced, this, &TreeView::follow);
    connect(&lesson_, &Lesson::moved, this, &TreeView::follow);
    connect(&options_, &ViewOptions::changed, this, qOverload<>(&QWidget::update));
}

QImage TreeView::picture() const
{
    QImage image(size() * devicePixelRatioF(), QImage::Format_RGB32);
    image.setDevicePixelRatio(devicePixelRatioF());
    const GraphState& graph = lesson_.graph();
    PaintTree(image, graph, TreePathTo(graph, options_.pathTarget()), &lines_, zoom_);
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
    const TreePlacement placement = PlaceTree(tree, size(), zoom_);
    const int vertex = TreeVertexAt(placement, event->position());
    if (vertex == 0) {
        if (const auto edge = TreeEdgeAt(ShapeTreeEdges(tree, placement, size()), event->position())) {
            emit edgeClicked(edge->Edge.U, edge->Edge.V);
            return;
        }
    }
    emit vertexClicked(vertex);
}

void TreeView::setZoom(qreal zoom)
{
    zoom_ = zoom;
    follow();
}

void TreeView::follow()
{
    if (!isVisible())
        return;
    fitSize();
    update();
}

void TreeView::fitSize()
{
    // Measured against the room it is shown in, not its own size: a tree
    // that took more room a moment ago does not keep it.
    const QWidget* room = parentWidget() ? parentWidget() : this;
    const TraversalTree tree = TreeOf(lesson_.graph());
    const TreePlacement placement = PlaceTree(tree, QSizeF(room->width(), 0), zoom_);
    const int wide = int(std::ceil(placement.Width));
    const bool widened = wide > room->width() && wide != minimumWidth();
    setMinimumSize(wide, int(std::ceil(placement.Height)));
    // A tree wider than its room opens on its source, in the middle.
    if (widened)
        emit widthGrown((wide - room->width()) / 2);
}

void TreeView::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    fitSize();
}
