/*
 * Turns the current lesson into pictures, links, PDFs, animations, class sets and protocols. Small
 * output is made on the window's thread when the target is chosen, and goes through
 * DocumentCommands::saveFile. Long output is prepared as a function that owns copies of its data,
 * and DocumentCommands runs it aside with a progress box. The lesson is read and not changed here;
 * the one thing remembered between commands is the last class set typed.
 */
#include "ExportCommands.h"

#include "AnimationGif.h"
#include "AutoRun.h"
#include "ClassSet.h"
#include "DocumentCommands.h"
#include "FormWording.h"
#include "Language.h"
#include "Lesson.h"
#include "LessonLink.h"
#include "MomentImage.h"
#include "OutputFiles.h"
#include "Page.h"
#include "PredictionSession.h"
#include "PromptWording.h"
#include "Protocol.h"
#include "SlidesPdf.h"
#include "ViewOptions.h"
#include "Worksheet.h"
#include "WorkProgress.h"
#include "WorksheetPdf.h"

#include <QClipboard>
#include <QGuiApplication>

ExportCommands::ExportCommands(const Lesson& lesson, const PredictionSession& prediction, const ViewOptions& options,
                               const AutoRun& autoRun, DocumentCommands& documents, qreal devicePixelRatio)
    : lesson_(lesson)
    , prediction_(prediction)
    , options_(options)
    , autoRun_(autoRun)
    , documents_(documents)
    , devicePixelRatio_(devicePixelRatio)
{
}

// Takes the marks from the view and from prediction mode, so a step hidden on the screen is passed
// on as hidden for the picture. A picked vertex counts in edge mode; otherwise 0 is passed.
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
    // The picture is drawn after the dialog is answered, so it shows the lesson as it is then.
    documents_.saveFile(PromptWording::defaultPictureName(), PromptWording::pictureFilter(), QStringLiteral("png"),
                        [this, withStrip](const SaveTarget&) { return PngBytes(picture(withStrip)); });
}

void ExportCommands::copyPicture()
{
    QGuiApplication::clipboard()->setImage(picture(false));
}

// The link carries the graph itself, the current step and the language, so opening it needs no
// file. It is returned as well as copied, for the caller to use.
QString ExportCommands::copyLessonLink()
{
    const QString link = Page::Address() + QLatin1Char('?')
                         + LessonLinkQuery(lesson_.graph(), lesson_.step(), Language::current());
    QGuiApplication::clipboard()->setText(link);
    return link;
}

void ExportCommands::copy(const QString& selectedText)
{
    // Selected text takes precedence; with nothing selected, the picture without the strip is
    // copied.
    if (selectedText.isEmpty())
        copyPicture();
    else
        QGuiApplication::clipboard()->setText(selectedText);
}

void ExportCommands::saveWorksheet()
{
    // The source is limited to 1 up to the vertex count, so the worksheet gets a vertex that
    // exists.
    documents_.askNumber(PromptWording::worksheetCaption(), PromptWording::worksheetSource(), 1,
                         lesson_.graph().VertexCount, 1, [this](int source) {
                             documents_.saveFileMadeAside(
                                 PromptWording::defaultWorksheetName(), PromptWording::worksheetFilter(),
                                 QStringLiteral("pdf"), PromptWording::worksheetProgress(),
                                 [this, source](const SaveTarget&) {
                                     // The work gets its own copy of the lesson, which goes on moving.
                                     return [history = lesson_.history(), name = FormWording::graphTitle(lesson_.title()),
                                             source, random = lesson_.title().randomGraph](WorkProgress& progress) {
                                         return WorksheetPdf::write({history, name, {source}, random, QDate::currentDate(),
                                                                     &progress});
                                     };
                                 });
                         });
}

void ExportCommands::saveSlides()
{
    documents_.saveFileMadeAside(PromptWording::defaultSlidesName(), PromptWording::worksheetFilter(),
                                 QStringLiteral("pdf"), PromptWording::slidesProgress(), [this](const SaveTarget&) {
                                     // Copied on the window's thread for the reason given in
                                     // saveWorksheet: the student may go on stepping while the
                                     // slides are made.
                                     return [history = lesson_.history(),
                                             name = FormWording::graphTitle(lesson_.title())](WorkProgress& progress) {
                                         return SlidesPdf::write({history, name, 1, 0, &progress});
                                     };
                                 });
}

void ExportCommands::saveAnimation()
{
    documents_.saveFileMadeAside(PromptWording::defaultAnimationName(), PromptWording::animationFilter(),
                                 QStringLiteral("gif"), PromptWording::animationProgress(), [this](const SaveTarget&) {
                                     // The delay and the zoom are taken along with the history, so
                                     // changing the speed or the window's size during the work
                                     // does not alter the animation.
                                     return [history = lesson_.history(), delay = autoRun_.interval(),
                                             zoom = options_.shownZoom()](WorkProgress& progress) {
                                         return AnimationGif::write({history, 1, 0, delay, zoom, &progress});
                                     };
                                 });
}

// The fields are checked in two stages, the graphs first, because the sources can be judged only
// against the vertex count that comes out of them. Either failure warns and ends the command
// before a folder is asked for.
void ExportCommands::saveClassSet()
{
    documents_.askClassSet(lastClassSet_, [this](const ClassSetFields& fields) {
        // Kept before the checks, so that after a warning the dialog opens with what was typed.
        lastClassSet_ = fields;
        QString error;
        const auto graphs = ClassSet::graphsFromParts(fields.vertexCount.trimmed(), fields.density.trimmed(),
                                                      fields.first.trimmed(), fields.last.trimmed(), error);
        if (!graphs) {
            documents_.warn(error);
            return;
        }
        std::string bad;
        const auto sources = SourcesFromText(fields.sources.trimmed().toStdString(), graphs->vertexCount, bad);
        if (!sources) {
            documents_.warn(PromptWording::badClassSetSources(graphs->vertexCount));
            return;
        }
        // The name is built from the numbers as parsed, not from the typed text, so it agrees with
        // the set that is made.
        documents_.saveFolderMadeAside(
            PromptWording::defaultClassSetName(QString::number(graphs->vertexCount), QString::number(graphs->density),
                                               QString::number(graphs->first), QString::number(graphs->last)),
            PromptWording::classSetProgress(),
            [graphs = *graphs, sources = *sources](WorkProgress& progress) {
                return ClassSet::make({graphs, sources, QDate::currentDate(), &progress});
            });
    });
}

void ExportCommands::saveProtocol()
{
    documents_.saveFile(PromptWording::defaultProtocolName(), PromptWording::protocolFilter(), QStringLiteral("csv"),
                        [this](const SaveTarget& target) { return protocol(target.filter); });
}

QByteArray ExportCommands::protocol(int filter) const
{
    // Answers left from prediction mode are included even after it is switched off; with the mode
    // off and no records, a null pointer is passed instead of an empty map.
    const bool withAnswers = prediction_.enabled() || !prediction_.records().empty();
    const std::map<int, ProtocolAnswer>& answers = prediction_.records();
    // Filter 1 of the save dialog selects the spreadsheet form; any other value gives the standard
    // one.
    const ProtocolForm form = filter == 1 ? ProtocolForm::RussianSpreadsheet : ProtocolForm::Standard;
    const std::optional<RandomGraphId>& randomGraph = lesson_.title().randomGraph;
    // In prediction mode the rows stop where the lesson is: the rest would
    // answer the questions still to come.
    const std::optional<int> upToStep =
        prediction_.enabled() ? std::optional<int>(lesson_.history().step()) : std::nullopt;
    // The pointers refer to data that the prediction and the lesson own, which is enough here
    // because the text is made before the call returns. With the mode on at step 4, upToStep is 4;
    // with it off, no limit is passed.
    return QByteArray::fromStdString(FormatProtocol(lesson_.history(), withAnswers ? &answers : nullptr, form,
                                                    randomGraph ? &*randomGraph : nullptr, upToStep));
}
