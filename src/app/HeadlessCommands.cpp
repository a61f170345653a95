#include "HeadlessCommands.h"

#include "AtomicSave.h"
#include "CommandLine.h"
#include "ErrorWording.h"
#include "FilePaths.h"
#include "GraphFile.h"
#include "IoError.h"
#include "Language.h"
#include "OutputFiles.h"
#include "Platform.h"
#include "PlatformFiles.h"
#include "Protocol.h"
#include "Worksheet.h"
#include "WorksheetPdf.h"

#include <QGuiApplication>

#include <memory>
#include <sstream>

namespace {

void WriteOrThrow(const char* data, std::size_t size, std::FILE* out, const char* what)
{
    if (std::fwrite(data, 1, size, out) != size || std::fflush(out) != 0)
        throw IoError(DiskWriteError, what);
}

int Report(const IoError& error, std::FILE* err)
{
    std::fprintf(err, "%s.\n", qUtf8Printable(ErrorWording::text(error)));
    return error.code();
}

// A graph as the loader reads it, from a file or from a numbered graph's
// text, ready for a run.
StepHistory RunOf(const GraphText& text)
{
    GraphState graph;
    ApplyGraph(graph, text);
    BuildAdjacency(graph);
    StepHistory history;
    history.reset(graph);
    return history;
}

GraphText NumberedGraph(const RandomGraphId& id)
{
    std::istringstream in(NumberedGraphText(id));
    return ReadGraphText(in);
}

// A randomK.txt written by a command, taken back unless the command
// succeeds.
class WrittenGraphFile {
public:
    explicit WrittenGraphFile(const RandomGraphId& id)
        : path_(WriteNumberedGraphFile(".", NumberedGraphText(id)))
    {
    }
    ~WrittenGraphFile()
    {
        std::error_code ignored;
        if (!kept_)
            std::filesystem::remove(path_, ignored);
    }
    const std::filesystem::path& path() const { return path_; }
    void keep() { kept_ = true; }

private:
    std::filesystem::path path_;
    bool kept_ = false;
};

} // namespace

int WriteAll(const QByteArray& text, std::FILE* out, std::FILE* err)
{
    try {
        WriteOrThrow(text.constData(), std::size_t(text.size()), out,
                     QT_TRANSLATE_NOOP("IoError", "не удалось записать на стандартный вывод"));
        return 0;
    } catch (const IoError& error) {
        return Report(error, err);
    }
}

int WriteProtocol(const QByteArray& file, std::FILE* out, std::FILE* err)
{
    try {
        // Named as it was given: the user may not know what folder it meant.
        const StepHistory history = RunOf(ReadGraphFile(FilePathOfEncoded(file), file.toStdString()));
        const std::string csv = FormatProtocol(history, nullptr, ProtocolForm::Standard, nullptr);
        WriteOrThrow(csv.data(), csv.size(), out, QT_TRANSLATE_NOOP("IoError", "не удалось записать протокол"));
        return 0;
    } catch (const IoError& error) {
        return Report(error, err);
    }
}

int WriteRandomProtocol(const RandomGraphId& graph, std::FILE* out, std::FILE* err)
{
    try {
        const StepHistory history = RunOf(NumberedGraph(graph));
        const std::string csv = FormatProtocol(history, nullptr, ProtocolForm::Standard, &graph);
        WrittenGraphFile file(graph);
        WriteOrThrow(csv.data(), csv.size(), out, QT_TRANSLATE_NOOP("IoError", "не удалось записать протокол"));
        file.keep();
        return 0;
    } catch (const IoError& error) {
        return Report(error, err);
    }
}

int WriteWorksheetFile(const CommandLine& line, std::FILE* err)
{
    try {
        const std::filesystem::path output = FilePathOfEncoded(line.worksheetFileBytes);
        const StepHistory history =
            RunOf(line.randomGraph ? NumberedGraph(*line.randomGraph)
                                   : ReadGraphFile(FilePathOfEncoded(line.fileBytes), line.fileBytes.toStdString()));
        std::string bad;
        const auto sources = SourcesFromText(line.sources.toStdString(), history.state().VertexCount, bad);
        if (!sources) {
            std::fprintf(err, "%s\n",
                         qUtf8Printable(CommandLineWords::tr("В --sources неверна вершина «%1»: нужны разные номера от 1 до %2.")
                                        .arg(QString::fromStdString(bad))
                                        .arg(history.state().VertexCount)));
            return 64;
        }
        CheckCanSave(output);
        std::optional<WrittenGraphFile> randomFile;
        if (line.randomGraph)
            randomFile.emplace(*line.randomGraph);
        const std::filesystem::path graphFile = randomFile ? randomFile->path() : FilePathOfEncoded(line.fileBytes);
        SaveOutput(output, WorksheetPdf::write({history, ShownName(graphFile.filename()), *sources, line.randomGraph}));
        if (randomFile)
            randomFile->keep();
        return 0;
    } catch (const IoError& error) {
        return Report(error, err);
    }
}

int RunWithoutWindow(int argc, char* argv[], const QString& language)
{
    Platform::AnswerOnTheTerminal();
    const QStringList arguments = Platform::Arguments(argc, argv);
    // Text on a worksheet's pages needs fonts, and fonts a GUI application,
    // here one without a screen.
    const bool pages = CommandLineWords::asksFor(arguments, QStringLiteral("--worksheet"));
    if (pages)
        qputenv("QT_QPA_PLATFORM", "offscreen");
    const std::unique_ptr<QCoreApplication> app =
        pages ? std::make_unique<QGuiApplication>(argc, argv) : std::make_unique<QCoreApplication>(argc, argv);
    Language::apply(language);
    const CommandLine line = CommandLineWords::parse(arguments, Platform::RawArguments(argc, argv));
    if (!line.error.isEmpty()) {
        std::fprintf(stderr, "%s\n", qUtf8Printable(line.error));
        return 64; // a usage error, as sysexits names it
    }
    if (line.help || line.version) {
        const QByteArray text =
            line.help ? line.helpText.toUtf8() : QByteArrayLiteral("bfs-tutor " BFS_TUTOR_VERSION "\n");
        return WriteAll(text, stdout, stderr);
    }
    if (!line.worksheetFile.isEmpty())
        return WriteWorksheetFile(line, stderr);
    if (line.randomGraph)
        return WriteRandomProtocol(*line.randomGraph, stdout, stderr);
    return WriteProtocol(line.protocolFileBytes, stdout, stderr);
}
