#include "CommandLine.h"

#include "ErrorWording.h"
#include "GraphFile.h"
#include "IoError.h"
#include "Protocol.h"

#include <QCommandLineParser>
#include <QFile>

namespace {

// The bytes of the argument that gave `value`, alone or after `prefix`.
QByteArray RawArgument(const QStringList& arguments, const QList<QByteArray>& raw, const QString& value,
                       const QString& prefix = QString())
{
    if (raw.size() == arguments.size())
        for (qsizetype i = arguments.size() - 1; i > 0; --i) {
            if (arguments[i] == value)
                return raw[i];
            if (!prefix.isEmpty() && arguments[i] == prefix + value)
                return raw[i].mid(QFile::encodeName(prefix).size());
        }
    return QFile::encodeName(value);
}

} // namespace

CommandLine CommandLineWords::parse(const QStringList& arguments, const QList<QByteArray>& raw)
{
    QCommandLineParser parser;
    parser.setApplicationDescription(tr("Обход в ширину: радиус каждой вершины и диаметр графа."));
    const QCommandLineOption help({QStringLiteral("h"), QStringLiteral("help")}, tr("Показать эту справку."));
    const QCommandLineOption version({QStringLiteral("v"), QStringLiteral("version")}, tr("Показать версию."));
    const QCommandLineOption protocol(QStringLiteral("protocol"),
                                      tr("Записать протокол всего обхода графа из файла в CSV на стандартный вывод, "
                                         "без окна."),
                                      tr("файл"));
    const QCommandLineOption language(QStringLiteral("lang"), tr("Язык программы: ru или en."), tr("язык"));
    parser.addOption(help);
    parser.addOption(version);
    parser.addOption(protocol);
    parser.addOption(language);
    parser.addPositionalArgument(tr("файл"), tr("Файл графа, который открыть при запуске."), tr("[файл]"));

    CommandLine line;
    if (!parser.parse(arguments)) {
        line.error = parser.errorText();
        return line;
    }
    line.help = parser.isSet(help);
    line.version = parser.isSet(version);
    line.protocolFile = parser.value(protocol);
    if (parser.isSet(protocol) && line.protocolFile.isEmpty())
        line.error = tr("Не задан файл графа для --protocol.");
    line.language = parser.value(language);
    line.helpText = parser.helpText();
    const QStringList files = parser.positionalArguments();
    if (!line.error.isEmpty())
        return line;
    if (!line.protocolFile.isEmpty() && !files.isEmpty())
        line.error = tr("Лишний операнд «%1»: с --protocol файл графа задаётся только после --protocol.")
                         .arg(files.first());
    else if (files.size() > 1)
        line.error = tr("Можно открыть только один файл графа.");
    else if (!files.isEmpty())
        line.file = files.first();
    line.fileBytes = line.file.isEmpty() ? QByteArray() : RawArgument(arguments, raw, line.file);
    line.protocolFileBytes =
        line.protocolFile.isEmpty() ? QByteArray() : RawArgument(arguments, raw, line.protocolFile, QStringLiteral("--protocol="));
    if (!line.language.isEmpty() && line.language != QLatin1String("ru") && line.language != QLatin1String("en"))
        line.error = tr("Неизвестный язык «%1»: можно ru или en.").arg(line.language);
    return line;
}

namespace {

void WriteOrThrow(const char* data, std::size_t size, std::FILE* out, const char* what)
{
    if (std::fwrite(data, 1, size, out) != size || std::fflush(out) != 0)
        throw IoError(DiskWriteError, what);
}

int Report(const IoError& error, std::FILE* err)
{
    std::fprintf(err, "%s.\n", qPrintable(ErrorWording::text(error)));
    return error.code();
}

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
        GraphState graph;
        // Named as it was given: the user may not know what folder it meant.
        LoadGraph(graph, std::filesystem::path(file.toStdString()), file.toStdString());
        BuildAdjacency(graph);
        StepHistory history;
        history.reset(graph);
        const std::string csv = FormatProtocol(history);
        WriteOrThrow(csv.data(), csv.size(), out, QT_TRANSLATE_NOOP("IoError", "не удалось записать протокол"));
        return 0;
    } catch (const IoError& error) {
        return Report(error, err);
    }
}
