#pragma once

#include "RandomGraph.h"

#include <QByteArray>
#include <QString>

#include <cstdio>
#include <filesystem>

class IoError;
struct CommandLine;

// The program's answers on the terminal: --help, --version, --protocol and
// bad arguments. It starts a QCoreApplication, and needs Qt Core alone.
// Returns the exit status.
int RunWithoutWindow(int argc, char* argv[], const QString& language);

// Writes the text to `out`. When it cannot (a full or closed output),
// writes why to `err` and returns the error's code; else 0.
int WriteAll(const QByteArray& text, std::FILE* out, std::FILE* err);

// Loads the file and writes the protocol of its whole run to `out`. On an
// error, writes the message to `err` and returns the error's code; else 0.
int WriteProtocol(const QByteArray& file, std::FILE* out, std::FILE* err);
// The same for a numbered random graph, also written to the next free
// randomK.txt in the current folder; when the protocol cannot be written,
// the file is taken back.
int WriteRandomProtocol(const RandomGraphId& graph, std::FILE* out, std::FILE* err);

// Writes the error's message to `err`; returns its code.
int ReportError(const IoError& error, std::FILE* err);

// A randomK.txt written by a command, taken back unless the command
// succeeds.
class WrittenGraphFile {
public:
    explicit WrittenGraphFile(const RandomGraphId& id);
    ~WrittenGraphFile();
    WrittenGraphFile(const WrittenGraphFile&) = delete;
    WrittenGraphFile& operator=(const WrittenGraphFile&) = delete;
    const std::filesystem::path& path() const { return path_; }
    void keep() { kept_ = true; }

private:
    std::filesystem::path path_;
    bool kept_ = false;
};
