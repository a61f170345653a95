#pragma once

#include <stdexcept>
#include <optional>
#include <string>
#include <vector>

// Marks a message form for the translation tools, which read it from the
// source; the core uses the Russian text as it stands. (The same definition
// as the toolkit's, so either may come first.)
#ifndef QT_TRANSLATE_NOOP
#define QT_TRANSLATE_NOOP(scope, x) x
#endif

// Run-time error codes. The first ones are the classic input/output codes;
// from 120 on they name the ways a graph file's content is rejected.
enum IoErrorCode : int {
    FileNotFound = 2,
    PathNotFound = 3,
    AccessDenied = 5,
    DiskReadError = 100,
    DiskWriteError = 101,
    InvalidNumber = 106,
    NoVertexCount = 120,
    VertexCountOutOfRange = 121,
    VertexOutOfRange = 122,
    EdgeWithoutEnd = 123,
    TooManyEdges = 124,
    TooManyNeighbours = 125,
    FileTooLarge = 126,
};

// Puts the arguments into a message form: %1 is the first, %2 the second.
std::string FillForm(const std::string& form, const std::vector<std::string>& arguments);

// An input/output error: a code and a message for the student, in Russian.
// The message is kept as its form and arguments too, so that the window can
// say it in another language.
class IoError : public std::runtime_error {
public:
    IoError(int code, const char* form, std::vector<std::string> arguments = {});

    int code() const { return code_; }
    const char* form() const { return form_; }
    const std::vector<std::string>& arguments() const { return arguments_; }

private:
    int code_;
    const char* form_;
    std::vector<std::string> arguments_;
};

enum class FileAction { Open, Create, Write };

// The error for a failed system call on a file (error is the errno value),
// with a code and wording that fit what was being done.
IoError SystemIoError(int error, const std::string& fileName, FileAction action);

// What was found about a file that could not be saved: whether its folder
// exists, and what writing the file and the folder gives (0 when it is
// allowed, else the errno value, as access() reports it).
struct SaveFacts {
    std::string fileName;
    bool folderExists = true;
    bool fileExists = false;
    int fileWriteError = 0;
    int folderWriteError = 0;
};

// The real cause of a failed save: a missing folder, a read-only file, a
// read-only disk or a folder one may not write in. Without one of these,
// nothing (the caller reports what the write itself said).
std::optional<IoError> SaveFailure(const SaveFacts& facts);

// The error for a name that is a pipe, a device or a socket: only ordinary
// files hold graphs, and reading anything else could wait for ever.
IoError NotARegularFileError(const std::string& fileName);
// The same for an output: the program writes only into ordinary files, and
// never replaces a device or a pipe with one.
IoError NotARegularOutputError(const std::string& fileName);
