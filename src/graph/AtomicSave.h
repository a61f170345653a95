#pragma once

#include <filesystem>
#include <string_view>
#include <vector>

// Writes a file whole or not at all: the bytes go to a new file beside it,
// which then takes its name in one step, so the old file stays whole until
// the new one is complete, and a failed write leaves nothing behind. The
// path is the platform's own (bytes on POSIX, UTF-16 on Windows), so a file
// is written under exactly the name it was given.
//
// Only a regular file is ever replaced: a folder, a device, a named pipe or
// a socket is refused and left as it was. A link to a regular file stays a
// link; the file it leads to gets the bytes. A file that exists keeps its
// permissions. Throws an IoError that says why it failed.
void SaveAtomically(const std::filesystem::path& path, std::string_view bytes);

// Checks what SaveAtomically would refuse before it writes anything (a
// target that is not a regular file, a missing or read-only folder, a
// read-only file); throws the same IoError. Commands that make a file
// first call this, so that a refused output costs no work and leaves
// nothing behind.
void CheckCanSave(const std::filesystem::path& path);

// One file of a folder written whole: its name inside the folder and its
// bytes.
struct FolderFile {
    std::filesystem::path name;
    std::string_view bytes;
};

// Writes a new folder whole or not at all: the files go into a new folder
// beside it, which then takes its name in one step. The folder may be a
// missing name or an empty folder, never one that holds anything, nor
// anything but a folder. Throws an IoError that says why it failed, and
// leaves nothing behind.
void SaveFolderAtomically(const std::filesystem::path& folder, const std::vector<FolderFile>& files);

// Checks what SaveFolderAtomically would refuse, before anything is made.
void CheckCanSaveFolder(const std::filesystem::path& folder);
