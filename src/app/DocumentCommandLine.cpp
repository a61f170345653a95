/*
 * Writes a worksheet, a class set, slides or an animation from a parsed command line, without a
 * window. RunDocumentWithoutWindow sets up an offscreen GUI application and hands the parsed line
 * to WriteDocumentFile, which picks a writer by the kind of document. The kinds made from a single
 * graph share WriteCheckedDocument and give it two callbacks: the first checks the options against
 * the run and fills variables of the writer, the second reads those variables, so they must run in
 * that order. The class set goes its own way, as it has no single run. A refused option gives 64,
 * and an IoError gives the code that ReportError returns.
 */
#include "DocumentCommandLine.h"

#include "AnimationGif.h"
#include "AtomicSave.h"
#include "ClassSet.h"
#include "CommandLine.h"
#include "GraphRun.h"
#include "FilePaths.h"
#include "GraphFile.h"
#include "HeadlessCommands.h"
#include "IoError.h"
#include "Language.h"
#include "OutputFiles.h"
#include "Platform.h"
#include "SlidesPdf.h"
#include "Worksheet.h"
#include "WorksheetPdf.h"

#include <QGuiApplication>

#include <functional>

namespace {

// What a document needs beside the graph, checked against the graph's run:
// empty when it is right, else why not (a usage error, 64).
using CheckDocument = std::function<QString(const StepHistory&)>;
// The document's bytes, of the run and the graph's name.
using MakeDocument = std::function<QByteArray(const StepHistory&, const QString& graphName)>;

// Reads or generates the graph, runs it, checks, and only then touches the disk. An IoError from
// any of these steps ends in the one handler below; other exceptions pass through to the caller.
int WriteCheckedDocument(const CommandLine& line, std::FILE* err, const CheckDocument& check, const MakeDocument& make)
{
    try {
        const std::filesystem::path output = FilePathOfEncoded(line.documentFileBytes);
        const StepHistory history =
            RunOf(line.randomGraph ? NumberedGraph(*line.randomGraph)
                                   : ReadGraphFile(FilePathOfEncoded(line.fileBytes), line.fileBytes.toStdString()));
        if (const QString wrong = check(history); !wrong.isEmpty()) {
            std::fprintf(err, "%s\n", qUtf8Printable(wrong));
            return 64;
        }
        // Comes before the random graph's file is created, so that an output that cannot be saved
        // is reported before there is a second file to take back.
        CheckCanSave(output);
        // Holds the numbered graph's file while the document is made. keep() is called only after
        // SaveOutput has returned; if make or SaveOutput throws, the object is destroyed without
        // it.
        std::optional<WrittenGraphFile> randomFile;
        if (line.randomGraph)
            randomFile.emplace(*line.randomGraph);
        const std::filesystem::path graphFile = randomFile ? randomFile->path() : FilePathOfEncoded(line.fileBytes);
        SaveOutput(output, make(history, ShownName(graphFile.filename())));
        if (randomFile)
            randomFile->keep();
        return 0;
    } catch (const IoError& error) {
        return ReportError(error, err);
    }
}

// --from and --to within the run: 1 <= from <= to <= its last step.
QString CheckSteps(const CommandLine& line, const StepHistory& history, int& from, int& to)
{
    // An absent option means the end of the run on its side. With 8 steps, "--from 3" gives 3 to
    // 8, while "--from 5 --to 4" passes the first test and fails the second. toInt() needs no
    // check of its own, as the parse lets through at most nine digits.
    const int last = history.totalSteps();
    from = line.from.isEmpty() ? 1 : line.from.toInt();
    to = line.to.isEmpty() ? last : line.to.toInt();
    if (from < 1 || from > last)
        return CommandLineWords::tr("В --from неверен шаг «%1»: в обходе шаги от 1 до %2.").arg(from).arg(last);
    if (to < from || to > last)
        return CommandLineWords::tr("В --to неверен шаг «%1»: нужно от %2 до %3.").arg(to).arg(from).arg(last);
    return {};
}

// --sources for a graph of `vertexCount` vertices: empty when right, else why not.
QString CheckSources(const CommandLine& line, int vertexCount, std::vector<int>& sources)
{
    std::string bad;
    const auto checked = SourcesFromText(line.sources.toStdString(), vertexCount, bad);
    if (!checked)
        return CommandLineWords::tr("В --sources неверна вершина «%1»: нужны разные номера от 1 до %2.")
            .arg(QString::fromStdString(bad))
            .arg(vertexCount);
    // Assigned only on success; after a refusal the caller's vector is as it was.
    sources = *checked;
    return {};
}

int WriteWorksheetFile(const CommandLine& line, std::FILE* err)
{
    std::vector<int> sources;
    return WriteCheckedDocument(
        line, err,
        [&](const StepHistory& history) { return CheckSources(line, history.state().VertexCount, sources); },
        [&](const StepHistory& history, const QString& name) {
            return WorksheetPdf::write({history, name, sources, line.randomGraph});
        });
}

int WriteClassSetFolder(const CommandLine& line, std::FILE* err)
{
    try {
        std::vector<int> sources;
        // The graphs of a set share one vertex count, so the sources are checked once, before a
        // single graph is made. line.classSet must hold a value here.
        if (const QString wrong = CheckSources(line, line.classSet->vertexCount, sources); !wrong.isEmpty()) {
            std::fprintf(err, "%s\n", qUtf8Printable(wrong));
            return 64;
        }
        const std::filesystem::path folder = FilePathOfEncoded(line.documentFileBytes);
        // Checked before ClassSet::make, so an unusable folder is reported without first making
        // the whole set.
        CheckCanSaveFolder(folder);
        SaveOutputFolder(folder, ClassSet::make({*line.classSet, sources}));
        return 0;
    } catch (const IoError& error) {
        return ReportError(error, err);
    }
}

int WriteSlidesFile(const CommandLine& line, std::FILE* err)
{
    int from = 0, to = 0;
    return WriteCheckedDocument(
        line, err, [&](const StepHistory& history) { return CheckSteps(line, history, from, to); },
        [&](const StepHistory& history, const QString& name) {
            return SlidesPdf::write({history, name, from, to});
        });
}

int WriteAnimationFile(const CommandLine& line, std::FILE* err)
{
    int from = 0, to = 0;
    // The defaults are the ones the help text names, so the two must be changed together.
    const int delay = line.delay.isEmpty() ? 1000 : line.delay.toInt();
    const int zoom = line.zoom.isEmpty() ? 100 : line.zoom.toInt();
    return WriteCheckedDocument(
        line, err,
        [&](const StepHistory& history) {
            if (delay < 20 || delay > 10000)
                return CommandLineWords::tr("В --delay неверно время «%1»: нужно от 20 до 10000 мс.").arg(delay);
            if (zoom < 50 || zoom > 300)
                return CommandLineWords::tr("В --zoom неверен масштаб «%1»: нужно от 50 до 300 %.").arg(zoom);
            return CheckSteps(line, history, from, to);
        },
        [&](const StepHistory& history, const QString&) {
            // The divisor is a floating-point number on purpose: 150 % becomes 1.5, where
            // whole-number division would give 1.
            return AnimationGif::write({history, from, to, delay, zoom / 100.0});
        });
}

} // namespace

int WriteDocumentFile(const CommandLine& line, std::FILE* err)
{
    switch (line.document) {
    case CommandLine::Document::Worksheet:
        return WriteWorksheetFile(line, err);
    case CommandLine::Document::WorksheetSet:
        return WriteClassSetFolder(line, err);
    case CommandLine::Document::Slides:
        return WriteSlidesFile(line, err);
    case CommandLine::Document::Animation:
        return WriteAnimationFile(line, err);
    // Without a document there is nothing to write, and that counts as success.
    case CommandLine::Document::None:
        break;
    }
    return 0;
}

int RunDocumentWithoutWindow(int argc, char* argv[], const QString& language)
{
    Platform::AnswerOnTheTerminal();
    const QStringList arguments = Platform::Arguments(argc, argv);
    // Text on a document's pages needs fonts, and fonts a GUI application,
    // here one without a screen.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    // Applied before the parse, because the parse words its messages with tr() as it goes.
    Language::apply(language);
    return WriteDocumentFile(CommandLineWords::parse(arguments, Platform::RawArguments(argc, argv)), stderr);
}
