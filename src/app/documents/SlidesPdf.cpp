#include "SlidesPdf.h"

#include "DocumentParts.h"
#include "FormGeometry.h"
#include "GraphPicture.h"
#include "QueueStrip.h"
#include "StepHistory.h"
#include "StepWording.h"
#include "WorkProgress.h"

#include <QPainter>

#include <algorithm>

using namespace FormGeometry;

namespace {

// Points on an A4 page in landscape; the writer works at 72 dots per inch.
constexpr int Margin = 28;
constexpr int Gap = 12;
constexpr int HeaderSize = 12;
constexpr int SentenceSize = 15;

QFont TextFont(const QPainter& painter, int pointSize, bool bold)
{
    QFont font = painter.font();
    // No ligatures: copying and searching find the words whole.
    font.setStyleStrategy(QFont::PreferNoShaping);
    font.setPointSize(pointSize);
    font.setBold(bold);
    return font;
}

// One slide: a header line, the picture with the strip under it, scaled
// together to the room left by the sentence, and the sentence.
void DrawSlide(QPainter& painter, QRect page, const SlidesRequest& request, const GraphState& state,
               const QString& sentence, int step, int lastStep)
{
    painter.setFont(TextFont(painter, HeaderSize, false));
    const QRect header(page.left(), page.top(), page.width(), 2 * HeaderSize);
    painter.setPen(Qt::black);
    painter.drawText(header, Qt::AlignLeft | Qt::AlignVCenter, request.graphName);
    painter.drawText(header, Qt::AlignRight | Qt::AlignVCenter, SlidesPdf::tr("Шаг %1 из %2").arg(step).arg(lastStep));

    // The sentence takes the lines it needs at the bottom; the picture and
    // the strip, as large as the rest allows.
    painter.setFont(TextFont(painter, SentenceSize, false));
    const int sentenceHeight =
        painter.boundingRect(page, Qt::AlignHCenter | Qt::AlignTop | Qt::TextWordWrap, sentence).height();
    // The strip sits under the picture as on the form, from its left edge.
    const int stripGap = QueueStripTop - PictureTop - PictureSize.height();
    const QSizeF both(std::max(PictureSize.width(), QueueStripSize.width()),
                      PictureSize.height() + stripGap + QueueStripSize.height());
    const QRect room(page.left(), header.bottom() + Gap, page.width(),
                     page.bottom() - header.bottom() - 2 * Gap - sentenceHeight);
    const qreal scale = std::min(room.width() / both.width(), room.height() / both.height());
    const QPointF at(room.left() + (room.width() - PictureSize.width() * scale) / 2, room.top());
    painter.save();
    painter.translate(at);
    painter.scale(scale, scale);
    painter.setPen(QPen(Qt::black, 1));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(QRectF(0.5, 0.5, PictureSize.width() - 1, PictureSize.height() - 1));
    PaintGraphVector(painter, state, PictureSize);
    painter.translate(0, PictureSize.height() + stripGap);
    PaintQueueVector(painter, state, QueueStripSize.height());
    painter.restore();

    painter.setFont(TextFont(painter, SentenceSize, false));
    painter.setPen(Qt::black);
    const QRect words(page.left(), page.bottom() - sentenceHeight, page.width(), sentenceHeight);
    painter.drawText(words, Qt::AlignHCenter | Qt::AlignTop | Qt::TextWordWrap, sentence);
}

} // namespace

QByteArray SlidesPdf::write(const SlidesRequest& request)
{
    const StepsToShow steps = RunSteps(request.history, request.from, request.to, request.progress);
    const StepHistory& run = steps.run;
    PdfBytes pdf(QPageLayout::Landscape, tr("Обход в ширину — слайды: %1").arg(request.graphName));
    QPdfWriter& writer = pdf.writer();
    QPainter painter(&writer);
    const QRect page = painter.viewport().adjusted(Margin, Margin, -Margin, -Margin);
    for (int step = steps.from; step <= steps.to; ++step) {
        if (step > steps.from)
            writer.newPage();
        const GraphState state = run.stateAt(step);
        DrawSlide(painter, page, request, state, StepWording::sentence(run.outcomeAt(step), state), step, run.totalSteps());
        if (request.progress && !request.progress->advance())
            throw WorkCancelled{};
    }
    painter.end();
    return pdf.bytes();
}
