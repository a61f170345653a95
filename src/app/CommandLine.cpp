/*
 * Turns the argument list into one CommandLine value and reports what is wrong with it as a
 * translated message in `error`, never by exiting or throwing on its own. The parse runs in
 * stages: Qt's parser splits options from operands, then the combinations of options are checked,
 * then the digits of the numeric ones, and last the operands, whose meaning depends on the options
 * found. The value of --random goes through randomGraph, which names the part that failed. File
 * names are looked up once more among the raw arguments, so that their exact bytes travel beside
 * the decoded text.
 */
#include "CommandLine.h"

#include "FilePaths.h"

#include <QCommandLineParser>

#include <algorithm>

namespace {

// The bytes of the argument that gave `value`, alone or after `prefix`.
QByteArray RawArgument(const QStringList& arguments, const QList<QByteArray>& raw, const QString& value,
                       const QString& prefix = QString())
{
    // The two lists are matched by index, so the raw one is used only when both have the same
    // length; the default empty list goes straight to the fallback. The search runs backwards
    // because the parser's value() gives the last occurrence of a repeated option, and it stops
    // before index 0, the program's name.
    if (raw.size() == arguments.size())
        for (qsizetype i = arguments.size() - 1; i > 0; --i) {
            if (arguments[i] == value)
                return raw[i];
            // Handles the joined spelling: for "--protocol=a.txt" the encoded prefix is cut off by
            // its length in bytes, which leaves the bytes of "a.txt".
            if (!prefix.isEmpty() && arguments[i] == prefix + value)
                return raw[i].mid(EncodedName(prefix).size());
        }
    // With no raw list, or no argument that matches, the decoded text is encoded again; bytes lost
    // in decoding do not come back this way.
    return EncodedName(value);
}

} // namespace

bool CommandLineWords::asksFor(const QStringList& arguments, const QString& option)
{
    // Skips the program's name, and min() keeps the start at end() for an empty list. The '=' is
    // part of the comparison, so "--random=10,30,5" counts as "--random" but "--randomly" does
    // not.
    return std::any_of(arguments.begin() + std::min<qsizetype>(1, arguments.size()), arguments.end(),
                       [&option](const QString& argument) {
                           return argument == option || argument.startsWith(option + QLatin1Char('='));
                       });
}

// "N,D,NUMBER": each part checked as the random-graph dialog checks it.
std::optional<RandomGraphId> CommandLineWords::randomGraph(const QString& text, QString& error)
{
    // split() keeps empty parts: "10,,5" still has three and gets the message about its density,
    // while "10,30" has two and gets the message about the form.
    const QStringList parts = text.split(QLatin1Char(','));
    if (parts.size() != 3) {
        error = tr("--random ждёт три числа через запятую: вершины, плотность, номер (например, 10,30,4711), а не «%1».")
                    .arg(text);
        return std::nullopt;
    }
    // Read only when the conversion gives nothing; it then selects which part the message quotes.
    GraphIdPart bad = GraphIdPart::Number;
    if (const auto id = RandomGraphIdFromText(parts[0].toStdString(), parts[1].toStdString(), parts[2].toStdString(), bad))
        return id;
    switch (bad) {
    case GraphIdPart::VertexCount:
        error = tr("В --random неверно количество вершин «%1»: нужно от %2 до %3.")
                    .arg(parts[0])
                    .arg(MinRandomVertices)
                    .arg(MaxVertices);
        break;
    case GraphIdPart::Density:
        error = tr("В --random неверна плотность «%1»: нужно от 0 до %2.").arg(parts[1]).arg(MaxDensity);
        break;
    case GraphIdPart::Number:
        error = tr("В --random неверен номер графа «%1»: нужно целое от 0 до %2.").arg(parts[2]).arg(MaxGraphNumber);
        break;
    }
    return std::nullopt;
}

// An error found while checking options ends the parse before the operands are looked at. The
// parser is used through parse(), which returns false on an unknown option or a missing value, and
// not through process(), which would print and exit. Acting on help, version and error is
// therefore left to the caller.
CommandLine CommandLineWords::parse(const QStringList& arguments, const QList<QByteArray>& raw)
{
    QCommandLineParser parser;
    parser.setApplicationDescription(tr("Обход в ширину: радиус каждой вершины и диаметр графа."));
    const QCommandLineOption help({QStringLiteral("h"), QStringLiteral("help")}, tr("Показать эту справку."));
    const QCommandLineOption version({QStringLiteral("v"), QStringLiteral("version")}, tr("Показать версию."));
    // With --random the graph comes from it, and --protocol names no file.
    const bool random = asksFor(arguments, QStringLiteral("--random"));
    // An option with an empty value name takes no value. That has to be settled before parsing,
    // which is why --random is looked for in the plain argument list first: in "--random 10,30,5
    // --protocol" nothing has to follow --protocol, and a word that does follow is an operand.
    const QCommandLineOption protocol(QStringLiteral("protocol"),
                                      tr("Записать протокол всего обхода графа из файла в CSV на стандартный вывод, "
                                         "без окна."),
                                      random ? QString() : tr("файл"));
    const QCommandLineOption randomOption(QStringLiteral("random"),
                                          tr("С --protocol вместо файла: случайный граф из n вершин с плотностью "
                                             "d % под этим номером (у всех один и тот же); он записывается в "
                                             "следующий свободный randomK.txt."),
                                          tr("n,d,номер"));
    const QCommandLineOption language(QStringLiteral("lang"), tr("Язык программы: ru или en."), tr("язык"));
    parser.addOption(help);
    parser.addOption(version);
    const QCommandLineOption worksheet(QStringLiteral("worksheet"),
                                       tr("Записать рабочий лист (PDF, A4) с ключом ответов для графа из файла "
                                          "(или --random), без окна."),
                                       tr("лист.pdf"));
    const QCommandLineOption worksheetSet(QStringLiteral("worksheet-set"),
                                          tr("Записать в новую папку рабочие листы для класса: по листу на каждый "
                                             "случайный граф с номерами от первого до последнего (графы задаются "
                                             "после папки: n,d,первый..последний) и ключ ответов для учителя, без "
                                             "окна."),
                                          tr("папка"));
    const QCommandLineOption sources(QStringLiteral("sources"),
                                     tr("Для --worksheet и --worksheet-set: вершины, из которых делать обход, через "
                                        "запятую (по умолчанию 1)."),
                                     tr("1,3"));
    const QCommandLineOption slides(QStringLiteral("slides"),
                                    tr("Записать обход графа из файла (или --random) слайдами: PDF, страница на "
                                       "шаг, без окна."),
                                    tr("слайды.pdf"));
    const QCommandLineOption gif(QStringLiteral("gif"),
                                 tr("Записать обход графа из файла (или --random) анимацией GIF, кадр на шаг, без "
                                    "окна."),
                                 tr("обход.gif"));
    const QCommandLineOption from(QStringLiteral("from"), tr("Для --slides и --gif: первый шаг (по умолчанию 1)."),
                                  tr("шаг"));
    const QCommandLineOption to(QStringLiteral("to"), tr("Для --slides и --gif: последний шаг (по умолчанию последний)."),
                                tr("шаг"));
    const QCommandLineOption delay(QStringLiteral("delay"),
                                   tr("Для --gif: сколько миллисекунд показывать каждый шаг (по умолчанию 1000)."),
                                   tr("мс"));
    const QCommandLineOption zoom(QStringLiteral("zoom"),
                                  tr("Для --gif: масштаб в процентах, от 50 до 300 (по умолчанию 100)."), tr("проценты"));
    // The help text lists the options in the order they are added, so moving these lines changes
    // what the user reads.
    parser.addOption(protocol);
    parser.addOption(worksheet);
    parser.addOption(worksheetSet);
    parser.addOption(sources);
    parser.addOption(slides);
    parser.addOption(gif);
    parser.addOption(from);
    parser.addOption(to);
    parser.addOption(delay);
    parser.addOption(zoom);
    parser.addOption(randomOption);
    parser.addOption(language);
    parser.addPositionalArgument(tr("файл"), tr("Файл графа, который открыть при запуске."), tr("[файл]"));

    CommandLine line;
    // After a failed parse only `error` is filled; the other fields, helpText among them, keep
    // their defaults.
    if (!parser.parse(arguments)) {
        line.error = parser.errorText();
        return line;
    }
    line.help = parser.isSet(help);
    line.version = parser.isSet(version);
    line.protocol = parser.isSet(protocol);
    line.protocolFile = random ? QString() : parser.value(protocol);
    // One row per option that writes a document. A new kind needs a row here, and the checks below
    // then treat it like the others; the order of the rows is the order in which the message about
    // clashing options names them.
    const std::pair<const QCommandLineOption*, CommandLine::Document> documents[] = {
        {&worksheet, CommandLine::Document::Worksheet},
        {&worksheetSet, CommandLine::Document::WorksheetSet},
        {&slides, CommandLine::Document::Slides},
        {&gif, CommandLine::Document::Animation}};
    QStringList documentOptions;
    const QCommandLineOption* documentOption = nullptr;
    // With "--slides a.pdf --gif b.gif" the later row wins and `document` is Animation, but both
    // names are collected in documentOptions, and its size of 2 is refused further down.
    for (const auto& [option, kind] : documents)
        if (parser.isSet(*option)) {
            documentOptions << QStringLiteral("--") + option->names().first();
            documentOption = option;
            line.document = kind;
            line.documentFile = parser.value(*option);
        }
    const bool documentAsked = documentOption != nullptr;
    // The option as typed, "--gif" for instance. It serves the messages and, with '=' added, as
    // the prefix when the raw bytes of the document's name are looked up.
    const QString asked = documentOption ? QStringLiteral("--") + documentOption->names().first() : QString();
    // The default applies only when the option is absent. An empty "--sources=" stays empty and is
    // left for the check against the graph.
    line.sources = parser.isSet(sources) ? parser.value(sources) : QStringLiteral("1");
    const bool classSet = line.document == CommandLine::Document::WorksheetSet;
    // A class set takes its graphs from the operand after the folder, so a --random beside it
    // would name a second source of graphs.
    if (random && classSet) {
        line.error = tr("--worksheet-set и --random задаются по отдельности: графы набора задаются после папки "
                        "(например, 10,30,1..30).");
    } else if (random) {
        line.randomGraph = randomGraph(parser.value(randomOption), line.error);
        // --random only says which graph is meant; without a protocol or a document to write there
        // is nothing to do with it. A message already set by randomGraph is kept.
        if (line.error.isEmpty() && !line.protocol && !documentAsked)
            line.error = tr("--random задаётся вместе с --protocol, --worksheet, --slides или --gif.");
    } else if (line.protocol && line.protocolFile.isEmpty()) {
        line.error = tr("Не задан файл графа для --protocol.");
    }
    // Copies the value of a given option and accepts only the characters 0 to 9. The limit of nine
    // digits keeps a later toInt() from overflowing: 999999999 fits in an int, while ten digits
    // might not. An empty value is an error here, because an empty field stands for an option that
    // was not given. Nothing happens once an error is set, so the first message survives the calls
    // that follow.
    const auto digits = [&](const QCommandLineOption& option, QString& value) {
        if (!parser.isSet(option) || !line.error.isEmpty())
            return;
        value = parser.value(option);
        const bool decimal = !value.isEmpty() && value.size() <= 9
                             && std::all_of(value.begin(), value.end(), [](QChar c) { return c >= u'0' && c <= u'9'; });
        if (!decimal)
            line.error = tr("--%1 ждёт целое число из цифр, а не «%2».").arg(option.names().first(), value);
    };
    // The first rule that fails gives the message, and each branch asks for an empty error so that
    // one from --random is not replaced. The order decides what the user is told: "--gif a.gif
    // --slides b.pdf --protocol c.txt" is refused for its two documents before the protocol is
    // considered.
    if (line.error.isEmpty() && documentOptions.size() > 1)
        line.error = tr("%1 задаются по отдельности.").arg(documentOptions.join(QStringLiteral(", ")));
    else if (line.error.isEmpty() && documentAsked && line.documentFile.isEmpty())
        line.error = tr("Не задан файл для %1.").arg(asked);
    else if (line.error.isEmpty() && documentAsked && line.protocol)
        line.error = tr("--protocol и %1 задаются по отдельности.").arg(asked);
    else if (line.error.isEmpty() && parser.isSet(sources) && line.document != CommandLine::Document::Worksheet
             && !classSet)
        line.error = tr("--sources задаётся вместе с --worksheet или --worksheet-set.");
    else if (line.error.isEmpty() && (parser.isSet(from) || parser.isSet(to))
             && line.document != CommandLine::Document::Slides && line.document != CommandLine::Document::Animation)
        line.error = tr("--from и --to задаются вместе с --slides или --gif.");
    else if (line.error.isEmpty() && (parser.isSet(delay) || parser.isSet(zoom))
             && line.document != CommandLine::Document::Animation)
        line.error = tr("--delay и --zoom задаются вместе с --gif.");
    // Digits come after the combinations, so "--from x" without slides or an animation is told
    // that --from does not belong there, not that x is no number.
    digits(from, line.from);
    digits(to, line.to);
    digits(delay, line.delay);
    digits(zoom, line.zoom);
    // Filled before the return on an error, so that the caller has the language and the help text
    // beside the message.
    line.language = parser.value(language);
    line.helpText = parser.helpText();
    const QStringList files = parser.positionalArguments();
    if (!line.error.isEmpty())
        return line;
    // What an operand means depends on the mode: none is allowed with --protocol, exactly one
    // "n,d,first..last" with a class set, none for a document with --random, one file for a
    // document without it, and at most one file otherwise.
    if (line.protocol && !files.isEmpty())
        line.error = tr("Лишний операнд «%1»: с --protocol файл графа задаётся только после --protocol.")
                         .arg(files.first());
    else if (classSet && files.size() != 1)
        line.error = files.isEmpty() ? tr("Для --worksheet-set после папки нужны графы: вершины, плотность, "
                                          "первый..последний номер (например, 10,30,1..30).")
                                     : tr("Лишний операнд «%1»: после папки задаются только графы набора.")
                                           .arg(files[1]);
    else if (classSet)
        line.classSet = ClassSet::graphsFromText(files.first(), line.error);
    else if (documentAsked && random && !files.isEmpty())
        line.error = tr("Лишний операнд «%1»: граф задан в --random.").arg(files.first());
    else if (documentAsked && !random && files.isEmpty())
        line.error = tr("Для %1 нужен файл графа (или --random).").arg(asked);
    else if (files.size() > 1)
        line.error = tr("Можно открыть только один файл графа.");
    else if (!files.isEmpty())
        line.file = files.first();
    // A graph file is an operand and has no joined spelling, so it is looked up without a prefix;
    // the other two names may follow '='. A name that was not given keeps empty bytes.
    line.fileBytes = line.file.isEmpty() ? QByteArray() : RawArgument(arguments, raw, line.file);
    line.protocolFileBytes =
        line.protocolFile.isEmpty() ? QByteArray() : RawArgument(arguments, raw, line.protocolFile, QStringLiteral("--protocol="));
    line.documentFileBytes =
        line.documentFile.isEmpty() ? QByteArray() : RawArgument(arguments, raw, line.documentFile, asked + QLatin1Char('='));
    // An empty value passes, as when --lang is absent.
    if (!line.language.isEmpty() && line.language != QLatin1String("ru") && line.language != QLatin1String("en"))
        line.error = tr("Неизвестный язык «%1»: можно ru или en.").arg(line.language);
    return line;
}
