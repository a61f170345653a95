#include "MomentImage.h"

#include "FormGeometry.h"
#include "GraphPicture.h"
#include "MomentPicture.h"
#include "PictureHints.h"
#include "QueueStrip.h"

#include <QPainter>

using namespace FormGeometry;

QImage MomentImage(const StepHistory& history, const PictureMarks& marks, bool withStrip, qreal devicePixelRatio)
{
    const GraphState& state = history.state();
    QImage graph = NewCanvas(PictureSize, devicePixelRatio);
    PaintMoment(graph, history);
    {
        QPainter painter(&graph);
        PaintPictureMarks(painter, history, marks.hints, marks.nextStepHidden, marks.picked, PictureSize);
    }
    if (!withStrip)
        return graph;
    QImage strip = NewCanvas(QueueStripSize, devicePixelRatio);
    PaintQueue(strip, state);
    if (marks.hints) {
        QPainter painter(&strip);
        PaintQueueHints(painter, state, QueueStripSize, marks.headWord, marks.tailWord);
    }
    // The strip is wider than the picture; both keep their pixels, side by
    // side in their places of the form, with the form's gap between them.
    const QPoint stripAt(0, QueueStripTop - PictureTop);
    const QSize size(std::max(graph.width(), strip.width()), int(stripAt.y() * devicePixelRatio) + strip.height());
    QImage both(size, QImage::Format_RGB32);
    both.setDevicePixelRatio(devicePixelRatio);
    both.fill(Qt::white);
    QPainter painter(&both);
    painter.drawImage(QPoint(0, 0), graph);
    painter.drawImage(stripAt, strip);
    return both;
}
