#include "CommandLine.h"

#include "ErrorWording.h"
#include "GraphFile.h"
#include "IoError.h"
#include "Protocol.h"

#include <QCommandLineParser>
#include <QFile>

CommandLine CommandLineWords::parse(const QStringList& arguments)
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
    line.language = parser.value(language);
    line.helpText = parser.helpText();
    const QStringList files = parser.positionalArguments();
    if (files.size() > 1)
        line.error = tr("Можно открыть только один файл графа.");
    else if (!files.isEmpty())
        line.file = files.first();
    if (!line.language.isEmpty() && line.language != QLatin1String("ru") && line.language != QLatin1String("en"))
        line.error = tr("Неизвестный язык «%1»: можно ru или en.").arg(line.language);
    return line;
}

int WriteProtocol(const QString& file, std::FILE* out, std::FILE* err)
{
    try {
        GraphState graph;
        LoadGraph(graph, std::filesystem::path(QFile::encodeName(file).toStdString()));
        BuildAdjacency(graph);
        StepHistory history;
        history.reset(graph);
        history.goTo(history.totalSteps());
        const std::string csv = FormatProtocol(history, history.step());
        if (std::fwrite(csv.data(), 1, csv.size(), out) != csv.size() || std::fflush(out) != 0)
            throw IoError(DiskWriteError, QT_TRANSLATE_NOOP("IoError", "не удалось записать протокол"));
        return 0;
    } catch (const IoError& error) {
        std::fprintf(err, "%s.\n", qPrintable(ErrorWording::text(error)));
        return error.code();
    }
}
