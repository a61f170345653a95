#include "IoError.h"

#include <cerrno>

int IoCodeFromErrno(int error, int otherwise)
{
    switch (error) {
    case ENOENT:
        return FileNotFound;
    case ENOTDIR:
        return PathNotFound;
    case EACCES:
    case EPERM:
    case EROFS:
    case EISDIR:
        return AccessDenied;
    default:
        return otherwise;
    }
}

IoError SystemIoError(int error, const std::string& fileName, int otherwise)
{
    const int code = IoCodeFromErrno(error, otherwise);
    const std::string quoted = "\"" + fileName + "\"";
    switch (code) {
    case FileNotFound:
        return IoError(code, "файл " + quoted + " не найден");
    case PathNotFound:
        return IoError(code, "путь к файлу " + quoted + " не найден");
    case AccessDenied:
        if (error == EISDIR)
            return IoError(code, quoted + " — это папка, а не файл");
        return IoError(code, "нет доступа к файлу " + quoted);
    case DiskWriteError:
        return IoError(code, "не удалось записать файл " + quoted + " (диск полон?)");
    default:
        return IoError(code, "не удалось прочитать файл " + quoted);
    }
}
