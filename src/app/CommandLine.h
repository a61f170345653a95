#pragma once

#include <QByteArray>
#include <QCoreApplication>
#include <QString>
#include <QStringList>

#include "ClassSet.h"
#include "RandomGraph.h"

#include <optional>

// What the program was asked on its command line:
//   bfs-tutor [FILE]            open FILE at start
//   bfs-tutor --protocol FILE   the whole run as CSV on standard output, no window
//   bfs-tutor --random N,D,NUMBER --protocol
//                               the same for numbered random graph, written
//                               first as the next free randomK.txt
//   bfs-tutor --worksheet OUT.pdf FILE [--sources 1,3]
//   bfs-tutor --worksheet OUT.pdf --random N,D,NUMBER [--sources 1,3]
//                               a worksheet with its answer key, no window
//   bfs-tutor --worksheet-set FOLDER N,D,FIRST..LAST [--sources 1,3]
//                               a worksheet per numbered random graph, and
//                               the answer keys in one booklet, into a new
//                               folder
//   bfs-tutor --slides OUT.pdf FILE [--from S] [--to T]
//                               the run as slides, a page a step
//   bfs-tutor --gif OUT.gif FILE [--from S] [--to T] [--delay MS] [--zoom P]
//                               the run as an animated picture
//                               (both also with --random instead of FILE)
//   --help, --version, --lang ru|en
struct CommandLine {
    QString file;
    QString protocolFile;
    std::optional<RandomGraphId> randomGraph;
    bool protocol = false; // the protocol is asked for, of a file or a random graph
    // A document written without a window, and where it goes.
    enum class Document { None, Worksheet, WorksheetSet, Slides, Animation };
    Document document = Document::None;
    QString documentFile; // or folder, for a class set
    QByteArray documentFileBytes; // the same, byte for byte
    std::optional<ClassSetGraphs> classSet;
    QString sources;       // --sources as given; checked against the graph
    // --from and --to (steps), --delay (ms) and --zoom (%) in decimal
    // digits, or empty when not given; the steps are checked against the run.
    QString from, to, delay, zoom;
    // The two names as they were given, byte for byte: a name that is not
    // valid in the locale's encoding still opens.
    QByteArray fileBytes;
    QByteArray protocolFileBytes;
    QString language;
    bool help = false;
    bool version = false;
    QString error; // what was wrong with the arguments, if anything
    QString helpText;
};

class CommandLineWords {
    Q_DECLARE_TR_FUNCTIONS(CommandLineWords)

public:
    // `raw` are the arguments as the system passed them, when known.
    static CommandLine parse(const QStringList& arguments, const QList<QByteArray>& raw = {});
    // Whether `option` ("--name") is among the arguments, alone or with "=value".
    static bool asksFor(const QStringList& arguments, const QString& option);
    // The graph of --random's value, or nothing and why in `error`: three
    // parts in decimal digits.
    static std::optional<RandomGraphId> randomGraph(const QString& text, QString& error);
};
