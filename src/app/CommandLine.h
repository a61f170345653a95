#pragma once

#include <QByteArray>
#include <QCoreApplication>
#include <QString>
#include <QStringList>

#include <cstdio>

// What the program was asked on its command line:
//   bfs-tutor [FILE]            open FILE at start
//   bfs-tutor --protocol FILE   the whole run as CSV on standard output, no window
//   --help, --version, --lang ru|en
struct CommandLine {
    QString file;
    QString protocolFile;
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
};

// Writes the text to `out`. When it cannot (a full or closed output),
// writes why to `err` and returns the error's code; else 0.
int WriteAll(const QByteArray& text, std::FILE* out, std::FILE* err);

// Loads the file and writes the protocol of its whole run to `out`. On an
// error, writes the message to `err` and returns the error's code; else 0.
int WriteProtocol(const QByteArray& file, std::FILE* out, std::FILE* err);
