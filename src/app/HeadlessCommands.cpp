/*
 * Runs the program's terminal commands and turns each outcome into an exit status.
 * RunWithoutWindow parses the arguments and picks one command; the command builds its whole output
 * in memory, then writes it in one go. Failures travel as IoError up to the command's own catch,
 * where ReportError prints the message and gives back the code.
 */
#include "HeadlessCommands.h"

#include "GraphRun.h"
#include "CommandLine.h"
#include "ErrorWording.h"
#include "FilePaths.h"
#include "GraphFile.h"
#include "IoError.h"
#include "Language.h"
#include "Platform.h"
#include "PlatformFiles.h"
#include "Protocol.h"


#include <sstream>

namespace {

void WriteOrThrow(const char* data, std::size_t size, std::FILE* out, const char* what)
{
    // The stream may buffer, so fwrite can succeed although nothing has reached the disk or pipe
    // yet. The flush brings such a failure out here, while it can still be reported.
    if (std::fwrite(data, 1, size, out) != size || std::fflush(out) != 0)
        throw IoError(DiskWriteError, what);
}

} // namespace

int ReportError(const IoError& error, std::FILE* err)
{
    std::fprintf(err, "%s.\n", qUtf8Printable(ErrorWording::text(error)));
    return error.code();
}

WrittenGraphFile::WrittenGraphFile(const RandomGraphId& id)
    : path_(WriteNumberedGraphFile(".", NumberedGraphText(id)))
{
}

WrittenGraphFile::~WrittenGraphFile()
{
    // The overload with an error code does not throw, which matters because this destructor also
    // runs while an IoError is unwinding.
    std::error_code ignored;
    if (!kept_)
        std::filesystem::remove(path_, ignored);
}

int WriteAll(const QByteArray& text, std::FILE* out, std::FILE* err)
{
    try {
        WriteOrThrow(text.constData(), std::size_t(text.size()), out,
                     QT_TRANSLATE_NOOP("IoError", "не удалось записать на стандартный вывод"));
        return 0;
    } catch (const IoError& error) {
        return ReportError(error, err);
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
        return ReportError(error, err);
    }
}

int WriteRandomProtocol(const RandomGraphId& graph, std::FILE* out, std::FILE* err)
{
    try {
        const StepHistory history = RunOf(NumberedGraph(graph));
        const std::string csv = FormatProtocol(history, nullptr, ProtocolForm::Standard, &graph);
        // Created only after the run and the text are ready, so a failure in those leaves no file
        // behind. If the write below throws, this object is destroyed before the catch body runs,
        // so the file is removed before the error is reported.
        WrittenGraphFile file(graph);
        WriteOrThrow(csv.data(), csv.size(), out, QT_TRANSLATE_NOOP("IoError", "не удалось записать протокол"));
        file.keep();
        return 0;
    } catch (const IoError& error) {
        return ReportError(error, err);
    }
}

int RunWithoutWindow(int argc, char* argv[], const QString& language)
{
    Platform::AnswerOnTheTerminal();
    const QStringList arguments = Platform::Arguments(argc, argv);
    QCoreApplication app(argc, argv);
    Language::apply(language);
    // Parsed after the language is applied, because the result carries ready texts, the error and
    // the help, that are printed as they stand.
    const CommandLine line = CommandLineWords::parse(arguments, Platform::RawArguments(argc, argv));
    if (!line.error.isEmpty()) {
        std::fprintf(stderr, "%s\n", qUtf8Printable(line.error));
        return 64; // a usage error, as sysexits names it
    }
    // Help wins when both are asked for.
    if (line.help || line.version) {
        const QByteArray text =
            line.help ? line.helpText.toUtf8() : QByteArrayLiteral("bfs-tutor " BFS_TUTOR_VERSION "\n");
        return WriteAll(text, stdout, stderr);
    }
    if (line.randomGraph)
        return WriteRandomProtocol(*line.randomGraph, stdout, stderr);
    return WriteProtocol(line.protocolFileBytes, stdout, stderr);
}
