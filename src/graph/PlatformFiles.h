#pragma once

#include <cstdio>
#include <filesystem>
#include <string>

// The few file calls that differ between POSIX and Windows. Paths are the
// platform's own (bytes on POSIX, UTF-16 on Windows), so any name opens.
// Each returns what the C library does, with errno set on failure.

// For reading, in binary, without waiting on a pipe or a device: -1 on failure.
int OpenForReading(const std::filesystem::path& path);

// What `OpenForReading` opened: 1 a regular file, 0 something else (a
// device, a pipe, a console), -1 a folder; errno and -2 when unknown.
int KindOfOpened(int descriptor);

// Later reads of `descriptor` wait for their bytes as usual.
void WaitOnReads(int descriptor);

// Up to `size` bytes; -1 on failure.
long ReadSome(int descriptor, void* buffer, std::size_t size);
void CloseDescriptor(int descriptor);

// A new file for writing in binary, never one that exists (errno EEXIST).
std::FILE* CreateExclusively(const std::filesystem::path& path);

// A file's name for messages: its bytes on POSIX (shown safely later), UTF-8
// on Windows, where the narrow form would lose every letter outside the
// system's code page.
std::string NameForMessages(const std::filesystem::path& path);

// A name that opens a device whatever folder it is in (CON, NUL, COM1, …,
// with any extension) on Windows; never on POSIX, where devices are files
// that the opened file's kind gives away.
bool IsDeviceName(const std::filesystem::path& path);
