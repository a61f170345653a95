#include "ExportCommands.h"

#include "DocumentCommands.h"
#include "FormGeometry.h"
#include "FormWording.h"
#include "GraphPicture.h"
#include "Lesson.h"
#include "MomentPicture.h"
#include "PictureHints.h"
#include "PredictionSession.h"
#include "PromptWording.h"
#include "Protocol.h"
#include "QueueStrip.h"
#include "ViewOptions.h"
#include "WorksheetPdf.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QPainter>

using namespace FormGeometry;

ExportCommands::ExportCommands(const Lesson& lesson, const PredictionSession& prediction, const ViewOptions& options,
                               DocumentCommands& documents, qreal devicePixelRatio)
    : lesson_(lesson)
    , prediction_(prediction)
    , options_(options)
    , documents_(documents)
    , devicePixelRatio_(devicePixelRatio)
{
}

QImage ExportCommands::picture(bool withStrip) const
{
    const GraphState& state = lesson_.graph();
    QImage graph = NewCanvas(PictureSize, devicePixelRatio_);
    PaintMoment(graph, lesson_.history());
    {
        QPainter painter(&graph);
        PaintPictureMarks(painter, lesson_.history(), options_.hintsShown(), prediction_.nextStepHidden(),
                          options_.edgeMode() ? options_.picked() : 0, PictureSize);
    }
    if (!withStrip)
        return graph;
    QImage strip = NewCanvas(QueueStripSize, devicePixelRatio_);
    PaintQueue(strip, state);
    if (options_.hintsShown()) {
        QPainter painter(&strip);
        PaintQueueHints(painter, state, QueueStripSize, FormWording::queueHead(), FormWording::queueTail());
    }
    // The strip is wider than the picture; both keep their pixels, side by
    // side in their places of the form, with the form's gap between them.
    const QPoint stripAt(0, QueueStripTop - PictureTop);
    const QSize size(std::max(graph.width(), strip.width()), int(stripAt.y() * devicePixelRatio_) + strip.height());
    QImage both(size, QImage::Format_RGB32);
    both.setDevicePixelRatio(devicePixelRatio_);
    both.fill(Qt::white);
    QPainter painter(&both);
    painter.drawImage(QPoint(0, 0), graph);
    painter.drawImage(stripAt, strip);
    return both;
}

void ExportCommands::savePicture(bool withStrip)
{
    const QString path = documents_.askFileToSave(PromptWording::defaultPictureName(), PromptWording::pictureFilter(),
                                                  QStringLiteral("png"))
                             .path;
    if (!path.isEmpty())
        SaveImageAtomically(path, picture(withStrip));
}

void ExportCommands::copyPicture()
{
    QGuiApplication::clipboard()->setImage(picture(false));
}

void ExportCommands::copy(const QString& selectedText)
{
    if (selectedText.isEmpty())
        copyPicture();
    else
        QGuiApplication::clipboard()->setText(selectedText);
}

void ExportCommands::saveWorksheet()
{
    const StepHistory& history = lesson_.history();
    const auto source = documents_.askNumber(PromptWording::worksheetCaption(), PromptWording::worksheetSource(), 1,
                                             history.state().VertexCount, 1);
    if (!source)
        return;
    const SaveTarget target = documents_.askFileToSave(PromptWording::defaultWorksheetName(),
                                                       PromptWording::worksheetFilter(), QStringLiteral("pdf"));
    if (target.path.isEmpty())
        return;
    SaveAtomically(target.path, WorksheetPdf::write({history, FormWording::graphTitle(lesson_.title()), {*source},
                                                     lesson_.title().randomGraph}));
}

void ExportCommands::saveProtocol()
{
    const SaveTarget target = documents_.askFileToSave(PromptWording::defaultProtocolName(),
                                                       PromptWording::protocolFilter(), QStringLiteral("csv"));
    if (target.path.isEmpty())
        return;
    const bool withAnswers = prediction_.enabled() || !prediction_.records().empty();
    const std::map<int, ProtocolAnswer>& answers = prediction_.records();
    const ProtocolForm form = target.filter == 1 ? ProtocolForm::RussianSpreadsheet : ProtocolForm::Standard;
    const std::optional<RandomGraphId>& randomGraph = lesson_.title().randomGraph;
    // In prediction mode the rows stop where the lesson is: the rest would
    // answer the questions still to come.
    const std::optional<int> upToStep =
        prediction_.enabled() ? std::optional<int>(lesson_.history().step()) : std::nullopt;
    SaveAtomically(target.path, QByteArray::fromStdString(FormatProtocol(lesson_.history(),
                                                                         withAnswers ? &answers : nullptr, form,
                                                                         randomGraph ? &*randomGraph : nullptr,
                                                                         upToStep)));
}
