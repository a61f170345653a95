#include "AtomicSave.h"

#include "IoError.h"
#include "PlatformFiles.h"

#include <cerrno>
#include <cstdio>
#include <string>
#include <system_error>

#ifdef _WIN32
#include <io.h>
#include <windows.h>
#else
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace fs = std::filesystem;

namespace {

std::string ShownName(const fs::path& path)
{
    return NameForMessages(path.filename());
}

// The file the bytes go to: a link's target, so that the link stays.
fs::path Destination(const fs::path& path)
{
    std::error_code error;
    if (fs::is_symlink(fs::symlink_status(path, error))) {
        const fs::path target = fs::canonical(path, error);
        if (!error)
            return target;
    }
    return path;
}

int WriteAccessError(const fs::path& path)
{
#ifdef _WIN32
    constexpr int Write = 2;
    return ::_waccess(path.c_str(), Write) == 0 ? 0 : errno;
#else
    return ::access(path.c_str(), W_OK) == 0 ? 0 : errno;
#endif
}

fs::path FolderOf(const fs::path& path)
{
    const fs::path folder = path.parent_path();
    return folder.empty() ? fs::path(".") : folder;
}

// What stands in the way of writing `path`, named as `shown`.
void CheckTarget(const fs::path& path, const std::string& shown)
{
    std::error_code error;
    const fs::file_status status = fs::status(path, error);
    if (error == std::errc::filename_too_long)
        throw SystemIoError(ENAMETOOLONG, shown, FileAction::Create);
    if (fs::is_directory(status))
        throw IoError(AccessDenied, QT_TRANSLATE_NOOP("IoError", "\"%1\" — это папка, а не файл"), {shown});
    if (fs::exists(status) && !fs::is_regular_file(status))
        throw NotARegularOutputError(shown);
    if (IsDeviceName(path))
        throw NotARegularOutputError(shown);
    SaveFacts facts;
    facts.fileName = shown;
    const fs::path folder = FolderOf(path);
    facts.folderExists = fs::is_directory(folder, error);
    facts.fileExists = fs::exists(status);
    facts.fileWriteError = facts.fileExists ? WriteAccessError(path) : 0;
    facts.folderWriteError = facts.folderExists ? WriteAccessError(folder) : 0;
    if (const std::optional<IoError> cause = SaveFailure(facts))
        throw *cause;
}

// A new file beside `path` that nobody else has. Its name is short, so that
// the longest name the file system takes can still be written.
std::pair<fs::path, std::FILE*> CreateBeside(const fs::path& path, const std::string& shown)
{
    for (int attempt = 0;; ++attempt) {
        const fs::path temporary = FolderOf(path) / (".bfs-tutor-saving-" + std::to_string(attempt));
        if (std::FILE* file = CreateExclusively(temporary))
            return {temporary, file};
        if (errno != EEXIST || attempt > 1000)
            throw SystemIoError(errno, shown, FileAction::Create);
    }
}

// Writes, flushes to the disk and closes; the errno of the first failure, or 0.
int WriteToDisk(std::FILE* file, std::string_view bytes)
{
    errno = 0;
    bool written = std::fwrite(bytes.data(), 1, bytes.size(), file) == bytes.size() && std::fflush(file) == 0;
#ifdef _WIN32
    written = written && ::_commit(::_fileno(file)) == 0;
#else
    written = written && ::fsync(::fileno(file)) == 0;
#endif
    int error = written ? 0 : (errno ? errno : EIO);
    if (std::fclose(file) != 0 && error == 0)
        error = errno ? errno : EIO;
    return error;
}

// The old file's permissions, given to the new one before it takes its place.
void KeepPermissions([[maybe_unused]] const fs::path& from, [[maybe_unused]] const fs::path& to)
{
#ifndef _WIN32
    struct stat info {};
    if (::stat(from.c_str(), &info) == 0)
        ::chmod(to.c_str(), info.st_mode & 07777);
#endif
}

// Gives `temporary` the name `path`, replacing the file there; 0 or errno.
int TakeName(const fs::path& temporary, const fs::path& path)
{
#ifdef _WIN32
    if (::MoveFileExW(temporary.c_str(), path.c_str(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH))
        return 0;
    switch (::GetLastError()) {
    case ERROR_ACCESS_DENIED:
        return EACCES;
    case ERROR_FILENAME_EXCED_RANGE:
        return ENAMETOOLONG;
    default:
        return EIO;
    }
#else
    return std::rename(temporary.c_str(), path.c_str()) == 0 ? 0 : errno;
#endif
}

} // namespace

void CheckCanSave(const fs::path& path)
{
    CheckTarget(Destination(path), ShownName(path));
}

void SaveAtomically(const fs::path& path, std::string_view bytes)
{
    const std::string shown = ShownName(path);
    const fs::path destination = Destination(path);
    CheckTarget(destination, shown);
    auto [temporary, file] = CreateBeside(destination, shown);
    std::error_code ignored;
    if (const int error = WriteToDisk(file, bytes)) {
        fs::remove(temporary, ignored);
        throw SystemIoError(error, shown, FileAction::Write);
    }
    KeepPermissions(destination, temporary);
    if (const int error = TakeName(temporary, destination)) {
        fs::remove(temporary, ignored);
        // The target may have changed since it was checked; else the name
        // could not be made (too long, say).
        CheckTarget(destination, shown);
        throw SystemIoError(error, shown, FileAction::Create);
    }
}

namespace {

// A new, empty folder beside `folder` that nobody else has.
fs::path CreateFolderBeside(const fs::path& folder, const std::string& shown)
{
    for (int attempt = 0;; ++attempt) {
        const fs::path temporary = FolderOf(folder) / (".bfs-tutor-saving-" + std::to_string(attempt));
        std::error_code error;
        if (fs::create_directory(temporary, error))
            return temporary;
        if (error && error != std::errc::file_exists)
            throw SystemIoError(error.value(), shown, FileAction::Create);
        if (attempt > 1000)
            throw SystemIoError(EEXIST, shown, FileAction::Create);
    }
}

// Gives the folder `temporary` the name `folder`, which is missing or an
// empty folder; 0 or errno.
int TakeFolderName(const fs::path& temporary, const fs::path& folder)
{
    std::error_code error;
#ifdef _WIN32
    // Windows renames onto no folder, not even an empty one.
    if (fs::is_directory(folder, error))
        fs::remove(folder, error);
#endif
    fs::rename(temporary, folder, error);
    return error.value();
}

} // namespace

void CheckCanSaveFolder(const fs::path& path)
{
    const std::string shown = ShownName(path);
    const fs::path folder = Destination(path);
    std::error_code error;
    const fs::file_status status = fs::status(folder, error);
    if (error == std::errc::filename_too_long)
        throw SystemIoError(ENAMETOOLONG, shown, FileAction::Create);
    if (fs::exists(status) && !fs::is_directory(status))
        throw IoError(AccessDenied, QT_TRANSLATE_NOOP("IoError", "\"%1\" уже есть, и это не папка"), {shown});
    std::error_code unreadable;
    const bool holdsFiles = fs::is_directory(status) && !fs::is_empty(folder, unreadable);
    if (unreadable)
        throw SystemIoError(unreadable.value(), shown, FileAction::Create);
    if (holdsFiles)
        throw IoError(AccessDenied,
                      QT_TRANSLATE_NOOP("IoError", "папка \"%1\" не пуста: набор записывается в новую или пустую "
                                                   "папку, чтобы не смешаться с другими файлами"),
                      {shown});
    SaveFacts facts;
    facts.fileName = shown;
    const fs::path parent = FolderOf(folder);
    facts.folderExists = fs::is_directory(parent, error);
    facts.folderWriteError = facts.folderExists ? WriteAccessError(parent) : 0;
    if (const std::optional<IoError> cause = SaveFailure(facts))
        throw *cause;
}

void SaveFolderAtomically(const fs::path& path, const std::vector<FolderFile>& files)
{
    CheckCanSaveFolder(path);
    const std::string shown = ShownName(path);
    const fs::path folder = Destination(path);
    const fs::path temporary = CreateFolderBeside(folder, shown);
    std::error_code ignored;
    try {
        for (const FolderFile& file : files)
            SaveAtomically(temporary / file.name, file.bytes);
    } catch (...) {
        fs::remove_all(temporary, ignored);
        throw;
    }
    if (const int error = TakeFolderName(temporary, folder)) {
        fs::remove_all(temporary, ignored);
        // The folder may have been filled since it was checked.
        CheckCanSaveFolder(path);
        throw SystemIoError(error, shown, FileAction::Create);
    }
}
