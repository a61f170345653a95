/*
 * Replaces the lesson's graph from files, links, random numbers or nothing, and writes graphs and
 * other output to disk. The commands that the user starts to replace the graph pass through
 * whenLessonMayGo, which asks about answers, then about edits, and then runs the rest as a
 * callback. Such callbacks may run after the command has returned, so they capture their arguments
 * by value. Errors are thrown and left to the runner, while wrong input that the user can correct
 * gets a warning box. The three ways of saving share one remembered folder.
 */
#include "DocumentCommands.h"

#include "AnswersGuard.h"
#include "AtomicSave.h"
#include "BackgroundWork.h"
#include "ClassSet.h"
#include "CommandRunner.h"
#include "FilePaths.h"
#include "FormWording.h"
#include "IntegerText.h"
#include "IoError.h"
#include "Lesson.h"
#include "LessonLink.h"
#include "LinkWording.h"
#include "OutputFiles.h"
#include "PredictionSession.h"
#include "PromptWording.h"
#include "WorkProgress.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

#include <sstream>

QString ExamplesFolder()
{
#ifdef Q_OS_WASM
    return QStringLiteral("/examples");
#else
    const QDir program(QCoreApplication::applicationDirPath());
    // The installed place is tried first, then the one beside the program. When neither exists,
    // the second path is returned anyway, so the result is not proof that the folder is there.
    for (const QString& candidate : {QStringLiteral("../share/bfs-tutor/examples"), QStringLiteral("examples")})
        if (program.exists(candidate))
            return QDir::cleanPath(program.filePath(candidate));
    return program.filePath(QStringLiteral("examples"));
#endif
}

DocumentCommands::DocumentCommands(Lesson& lesson, const PredictionSession& prediction, CommandRunner& runner)
    : lesson_(lesson)
    , prediction_(prediction)
    , runner_(runner)
{
}

void DocumentCommands::warn(const QString& text)
{
    runner_.prompts().showMessage(&runner_.window(), MessageIcon::Warning, PromptWording::errorCaption(), text);
}

// Asks nothing itself: open and writeRandom call it from inside whenLessonMayGo. A numbered graph
// gets a title that carries its numbers, any other file just its name.
void DocumentCommands::loadFile(const QString& path, std::optional<RandomGraphId> randomGraph)
{
    // Nothing changes unless the whole file is good.
    const GraphText text = ReadGraphFile(FilePath(path));
    const QString name = QFileInfo(path).fileName();
    lesson_.load(text, randomGraph ? GraphTitle::numberedRandom(name, *randomGraph) : GraphTitle::file(name), path,
                 false);
}

void DocumentCommands::open()
{
    whenLessonMayGo([this] {
        // The remembered folder may have been removed since, so it is checked before the dialog
        // starts there.
        const QString folder =
            !lastFolder.isEmpty() && QFileInfo(lastFolder).isDir() ? lastFolder : QDir::currentPath();
        runner_.prompts().chooseFileToOpen(&runner_.window(), folder, lastFileName, PromptWording::graphFilter(),
                                           [this](const QString& fileName) {
                                               // Remembered before the file is read, so that after
                                               // an unreadable file the next dialog still starts
                                               // beside it.
                                               lastFileName = QFileInfo(fileName).fileName();
                                               lastFolder = QFileInfo(fileName).absolutePath();
                                               loadFile(fileName);
                                           });
    });
}

void DocumentCommands::openFile(const QString& fileName)
{
    openFile(EncodedName(fileName));
}

// The name is kept in two forms: the decoded text is for the title and the lesson's path, while
// the file is opened by the original bytes. Opening by the decoded text could miss a file whose
// name does not survive the conversion.
void DocumentCommands::openFile(const QByteArray& encodedName)
{
    whenLessonMayGo([this, encodedName] {
        const QString shown = DecodedName(encodedName);
        lastFileName = QFileInfo(shown).fileName();
        const GraphText text = ReadGraphFile(FilePathOfEncoded(encodedName));
        lesson_.load(text, GraphTitle::file(lastFileName), shown, false);
    });
}

void DocumentCommands::openDropped(const QList<QUrl>& urls)
{
    // Refused before anything is asked about unsaved edits.
    QString refusal;
    if (urls.size() != 1)
        refusal = PromptWording::notOneFile(int(urls.size()));
    else if (!urls[0].isLocalFile())
        refusal = PromptWording::notAFile();
    else if (const QString host = urls[0].host(); !host.isEmpty() && host != QLatin1String("localhost"))
        refusal = PromptWording::notLocal(urls[0].toDisplayString());
    if (!refusal.isEmpty()) {
        warn(refusal);
        return;
    }
    openFile(urls[0].toLocalFile());
}

// The lesson gets an empty path here, unlike a file the user opened, so the example's own file is
// not handed on as the lesson's.
void DocumentCommands::openExample(const QString& file)
{
    whenLessonMayGo([this, file] {
        const GraphText text = ReadGraphFile(FilePath(QDir(ExamplesFolder()).filePath(file)));
        lesson_.load(text, GraphTitle::example(file), QString(), false);
    });
}

// Without a number the graph is drawn from random_, so the same two fields can give another graph
// next time.
void DocumentCommands::openRandom(const QString& vertexCountText, const QString& densityText)
{
    whenLessonMayGo([=, this] { writeRandom(vertexCountText, densityText, std::nullopt); });
}

void DocumentCommands::openNumberedRandom(const QString& vertexCountText, const QString& densityText)
{
    whenLessonMayGo([=, this] {
        runner_.prompts().askRandomGraph(
            &runner_.window(), {vertexCountText, densityText, lastGraphNumber}, [this](const RandomGraphFields& fields) {
                // Kept as typed, before it is checked, so a mistyped number is there to correct
                // when the dialog opens again.
                lastGraphNumber = fields.number;
                const auto number = GraphNumberFromText(fields.number.trimmed().toStdString());
                if (!number) {
                    warn(PromptWording::badGraphNumber());
                    return;
                }
                writeRandom(fields.vertexCount, fields.density, number);
            });
    });
}

// The graph reaches the lesson by way of its file: it is written to the current directory and read
// back through loadFile, so what is shown is what the file holds. Expects whenLessonMayGo to have
// been passed already.
void DocumentCommands::writeRandom(const QString& vertexCountText, const QString& densityText,
                                   std::optional<std::uint32_t> number)
{
    // Both fields are checked before anything changes.
    const auto vertexCount = VertexCountFromText(vertexCountText.toStdString());
    if (!vertexCount) {
        warn(PromptWording::badVertexCount());
        return;
    }
    const auto density = DensityFromText(densityText.toStdString());
    if (!density) {
        warn(PromptWording::badDensity());
        return;
    }
    const std::filesystem::path folder = FilePath(QDir::currentPath());
    const std::optional<RandomGraphId> numbered =
        number ? std::optional<RandomGraphId>(RandomGraphId{*vertexCount, *density, *number}) : std::nullopt;
    // A numbered graph is made from its vertex count, density and number alone and leaves random_
    // untouched; the other kind is handed random_.
    const std::filesystem::path file = numbered ? GenerateNumberedGraphFile(folder, *numbered)
                                                : GenerateRandomGraphFile(folder, *vertexCount, *density, random_);
    const QString name = ShownName(file.filename());
    loadFile(QDir::current().filePath(name), numbered);
    // Comes after the load, so a file that could not be read back is not announced as written.
    runner_.prompts().showMessage(&runner_.window(), MessageIcon::Information, PromptWording::randomCaption(),
                                  PromptWording::randomWritten(name));
}

// Does not ask about edits or answers, so the caller must have settled that before. A returned
// text does not mean that nothing was opened: once the graph is read, the lesson stays loaded even
// if the step or the source could not be followed.
QString DocumentCommands::openLessonLink(const LessonLink& link)
{
    switch (link.fault) {
    case LessonLink::Fault::TooLong:
        return LinkWording::tooLong();
    case LessonLink::Fault::UnreadableGraph:
        return LinkWording::unreadableGraph();
    case LessonLink::Fault::None:
        break;
    }
    // A link with neither graph, step nor source asks for nothing and gets an empty answer; a step
    // or a source without a graph is reported.
    if (!link.graphText)
        return link.step.isEmpty() && link.source.isEmpty() ? QString() : LinkWording::noGraph();
    std::istringstream in(link.graphText->toStdString());
    // The text is read before load is entered, so an unreadable graph throws while the old lesson
    // is still in place.
    lesson_.load(ReadGraphText(in), GraphTitle::link(), QString(), false);
    const int lastStep = lesson_.history().totalSteps();
    if (!link.step.isEmpty()) {
        const std::optional<long long> step = DecimalDigits(link.step.toStdString());
        // A step past the end is cut to the last one: with 12 steps, 40 shows step 12 and is
        // reported below. The smaller value is taken as long long before the cast, so a huge
        // number cannot wrap round in int. A step that cannot be read shows step 0.
        lesson_.goTo(step ? int(std::min<long long>(*step, lastStep)) : 0);
        if (!step)
            return LinkWording::stepNotRead(link.step, lastStep);
        if (*step > lastStep)
            return LinkWording::stepBeyondTheEnd(link.step, lastStep);
        // The step wins when a link names both; the source is then left unused and the text says
        // so.
        return link.source.isEmpty() ? QString() : LinkWording::stepAndSource();
    }
    if (!link.source.isEmpty()) {
        const std::optional<long long> source = DecimalDigits(link.source.toStdString());
        // The range is tested before the cast to int and before the lesson is asked to move. In a
        // graph of 5 vertices, source 7 stops at the third test and the lesson stays where load
        // put it. A false from goToTraversalFrom gives the same text.
        if (!source || *source < 1 || *source > lesson_.graph().VertexCount
            || !lesson_.goToTraversalFrom(int(*source)))
            return LinkWording::sourceNotRead(link.source, lesson_.graph().VertexCount);
    }
    return {};
}

void DocumentCommands::newGraph()
{
    whenLessonMayGo([this] {
        // The count is asked for after the questions about the old lesson, and the old lesson
        // stays until a count is given.
        askNumber(PromptWording::newGraphCaption(), PromptWording::newGraphLabel(), 1, MaxVertices, 5,
                  [this](int count) {
                      lesson_.load(GraphText{.VertexCount = count, .Edges = {}}, GraphTitle::newGraph(), QString(),
                                   true);
                  });
    });
}

// `write` runs once the target is chosen, so the bytes show the state at that moment, not when the
// dialog opened. If it or SaveOutput throws, neither the saved notice nor `then` follows.
void DocumentCommands::saveFile(const QString& startName, const QString& filter, const QString& suffix,
                                const std::function<QByteArray(const SaveTarget&)>& write,
                                const std::function<void(const SaveTarget&)>& then)
{
    // Empty until the first save; from then on it follows the saves and is independent of
    // lastFolder, where the open dialog starts.
    if (saveFolder_.isEmpty())
        saveFolder_ = QDir::currentPath();
    Prompts& prompts = runner_.prompts();
    prompts.chooseFileToSave(&runner_.window(), saveFolder_, startName, filter, suffix,
                             [this, &prompts, write, then](const SaveTarget& target) {
                                 saveFolder_ = QFileInfo(target.path).absolutePath();
                                 SaveOutput(target.path, write(target));
                                 prompts.saved(target.path);
                                 if (then)
                                     then(target);
                             });
}

// There are two stages: `work` is called with the target on the window's thread and returns the
// function that runs on the other thread. The first may read the lesson and should copy what it
// needs; the second must use those copies. The file itself is written back on the window's thread.
void DocumentCommands::saveFileMadeAside(
    const QString& startName, const QString& filter, const QString& suffix, const QString& caption,
    const std::function<std::function<QByteArray(WorkProgress&)>(const SaveTarget&)>& work)
{
    if (saveFolder_.isEmpty())
        saveFolder_ = QDir::currentPath();
    Prompts& prompts = runner_.prompts();
    prompts.chooseFileToSave(&runner_.window(), saveFolder_, startName, filter, suffix,
                             [this, &prompts, caption, work](const SaveTarget& target) {
                                 saveFolder_ = QFileInfo(target.path).absolutePath();
                                 CheckCanSave(FilePath(target.path)); // before the work, not after it
                                 RunInBackground(prompts, runner_.window(), caption, work(target),
                                                 [&prompts, target](const QByteArray& bytes) {
                                                     SaveOutput(target.path, bytes);
                                                     prompts.saved(target.path);
                                                 });
                             });
}

// Differs from saveFileMadeAside in that the files are also written on the work's thread, so the
// last callback has just the notice to give.
void DocumentCommands::saveFolderMadeAside(const QString& startName, const QString& caption,
                                           const std::function<std::vector<DocumentFile>(WorkProgress&)>& work)
{
    if (saveFolder_.isEmpty())
        saveFolder_ = QDir::currentPath();
    Prompts& prompts = runner_.prompts();
    prompts.chooseNewFolder(
        &runner_.window(), saveFolder_, startName, [this, &prompts, caption, work](const QString& path) {
            saveFolder_ = QFileInfo(path).absolutePath();
            CheckCanSaveFolder(FilePath(path)); // before the work, not after it
            RunInBackground(
                prompts, runner_.window(), caption,
                [work, path](WorkProgress& progress) {
                    const std::vector<DocumentFile> files = work(progress);
                    // The work may return normally although Cancel was pressed; without this test
                    // the folder would still be written.
                    if (progress.cancelled)
                        throw WorkCancelled{};
                    SaveOutputFolder(path, files);
                    // Background work has to return bytes; these are empty and the callback
                    // ignores them.
                    return QByteArray();
                },
                [&prompts, path](const QByteArray&) { prompts.saved(path); });
        });
}

void DocumentCommands::askClassSet(const ClassSetFields& start, const std::function<void(const ClassSetFields&)>& answered)
{
    runner_.prompts().askClassSet(&runner_.window(), start, answered);
}

void DocumentCommands::askNumber(const QString& caption, const QString& label, int minimum, int maximum, int value,
                                 const std::function<void(int)>& answered)
{
    runner_.prompts().askNumber(&runner_.window(), caption, label, minimum, maximum, value, answered);
}

void DocumentCommands::saveGraphAs(const std::function<void()>& then)
{
    const QString shown = FormWording::graphTitle(lesson_.title());
    // A title that already ends in .txt serves as the file name; other titles are not offered as
    // names.
    const QString name = shown.endsWith(QStringLiteral(".txt")) ? shown : PromptWording::defaultGraphName();
    saveFile(
        name, PromptWording::graphFilter(), QStringLiteral("txt"),
        [this](const SaveTarget&) { return GraphFileBytes(lesson_.graph()); },
        [this, then](const SaveTarget& target) {
            // Marked before `then` runs, so whatever replaces the lesson next finds the edits
            // recorded as saved.
            lesson_.markSaved(target.path, QFileInfo(target.path).fileName());
            if (then)
                then();
        });
}

// With edits to save, `then` travels through saveGraphAs and runs after the file is written; a
// failed write therefore leaves the lesson in place. A choice other than Save goes straight on, so
// calling the question off must not arrive here as a choice.
void DocumentCommands::whenEditsMayGo(const std::function<void()>& then)
{
    if (!lesson_.isModified()) {
        then();
        return;
    }
    runner_.prompts().askToSaveChanges(&runner_.window(), [this, then](SaveChoice choice) {
        if (choice == SaveChoice::Save)
            saveGraphAs(then);
        else
            then();
    });
}

// The answers are asked about first, and the question about edits is put once they may go.
// Refusing the first question thus leaves the edits unasked and untouched.
void DocumentCommands::whenLessonMayGo(const std::function<void()>& then, ScoreLoss loss)
{
    WhenAnswersMayGo(runner_, prediction_, loss, [this, then] { whenEditsMayGo(then); });
}
