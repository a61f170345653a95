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

// Maps an errno value of a failed open, create or write to an error code.
int IoCodeFromErrno(int error, int otherwise);

// The usual wording for such a failure, naming the file.
IoError SystemIoError(int error, const std::string& fileName, int otherwise);
