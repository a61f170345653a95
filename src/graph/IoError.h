#pragma once

#include <stdexcept>
#include <string>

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

// An input/output error: a code and a message for the student, in Russian.
class IoError : public std::runtime_error {
public:
    IoError(int code, const std::string& detail)
        : std::runtime_error("Ошибка ввода-вывода " + std::to_string(code) + ": " + detail)
        , code_(code)
    {
    }

    int code() const { return code_; }

private:
    int code_;
};

enum class FileAction { Open, Create, Write };

// The error for a failed system call on a file (error is the errno value),
// with a code and wording that fit what was being done.
IoError SystemIoError(int error, const std::string& fileName, FileAction action);

// The error for a name that is a pipe, a device or a socket: only ordinary
// files hold graphs, and reading anything else could wait for ever.
IoError NotARegularFileError(const std::string& fileName);
