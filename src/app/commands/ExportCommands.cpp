#include "ExportCommands.h"

#include "DocumentCommands.h"
#include "FormWording.h"
#include "Lesson.h"
#include "MomentImage.h"
#include "OutputFiles.h"
#include "PredictionSession.h"
#include "PromptWording.h"
#include "Protocol.h"
#include "ViewOptions.h"
#include "WorksheetPdf.h"

#include <QClipboard>
#include <QGuiApplication>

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
    const PictureMarks marks{.hints = options_.hintsShown(),
                             .nextStepHidden = prediction_.nextStepHidden(),
                             .picked = options_.edgeMode() ? options_.picked() : 0,
                             .headWord = FormWording::queueHead(),
                             .tailWord = FormWording::queueTail()};
    return MomentImage(lesson_.history(), marks, withStrip, devicePixelRatio_);
}

void ExportCommands::savePicture(bool withStrip)
{
    const QString path = documents_.askFileToSave(PromptWording::defaultPictureName(), PromptWording::pictureFilter(),
                                                  QStringLiteral("png"))
                             .path;
    if (!path.isEmpty())
        SaveOutput(path, PngBytes(picture(withStrip)));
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
    SaveOutput(target.path, WorksheetPdf::write({history, FormWording::graphTitle(lesson_.title()), {*source},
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
    SaveOutput(target.path, QByteArray::fromStdString(FormatProtocol(lesson_.history(),
                                                                         withAnswers ? &answers : nullptr, form,
                                                                         randomGraph ? &*randomGraph : nullptr,
                                                                         upToStep)));
}
