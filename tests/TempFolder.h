/*
 * Gives tests a scratch folder, a reader for whole files and, where the platform has it, a
 * temporary limit on file size. The folder and the limit are tied to the life of an object: the
 * destructor undoes what the constructor did. Neither can be copied, so that the undoing happens
 * once.
 */
#pragma once

#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <system_error>

#ifdef _WIN32
#include <process.h>
#else
#include <csignal>
#include <sys/resource.h>
#include <unistd.h>
#endif

// A folder of its own for one test, removed with everything in it.
class TempFolder {
public:
    // The process id keeps apart test programs that run at the same time, and the counter keeps
    // apart the folders of one process.
    explicit TempFolder(const std::string& prefix = "bfs-test")
        : path_(std::filesystem::temp_directory_path()
                / (prefix + "-" + std::to_string(::getpid()) + "-" + std::to_string(counter_++)))
    {
        std::filesystem::create_directories(path_);
    }
    ~TempFolder()
    {
        std::error_code ignored;
        // A test may have taken rights away from the folder, which would block its removal. The
        // error code keeps a failure from throwing out of the destructor.
        std::filesystem::permissions(path_, std::filesystem::perms::owner_all, ignored);
        std::filesystem::remove_all(path_, ignored);
    }
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    const std::filesystem::path& path() const { return path_; }

    std::filesystem::path write(const std::filesystem::path& name, const std::string& bytes) const
    {
        // The unnamed stream is closed at the end of the statement, so the bytes are written out
        // before the path is returned.
        std::ofstream(path_ / name, std::ios::binary) << bytes;
        return path_ / name;
    }
    void touch(const std::string& name) const { write(name, "keep"); }

    // The names in the folder, as bytes.
    std::set<std::string> names() const
    {
        std::set<std::string> found;
        for (const auto& entry : std::filesystem::directory_iterator(path_))
            found.insert(entry.path().filename().string());
        return found;
    }

private:
    static inline int counter_ = 0;
    std::filesystem::path path_;
};

inline std::string ReadWholeFile(const std::filesystem::path& file)
{
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

#if !defined(_WIN32) && !defined(__EMSCRIPTEN__)
// While it lives, writes past `bytes` fail as on a full disk.
class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t bytes)
    {
        ::getrlimit(RLIMIT_FSIZE, &saved_);
        // Going past the limit raises SIGXFSZ, which by default ends the process; once ignored,
        // the write itself fails.
        previousHandler_ = std::signal(SIGXFSZ, SIG_IGN);
        rlimit limit = saved_;
        // Only the soft limit is lowered, as an ordinary user could not raise the hard one again.
        limit.rlim_cur = bytes;
        ::setrlimit(RLIMIT_FSIZE, &limit);
    }
    ~FileSizeLimit()
    {
        ::setrlimit(RLIMIT_FSIZE, &saved_);
        std::signal(SIGXFSZ, previousHandler_);
    }
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;

private:
    rlimit saved_{};
    void (*previousHandler_)(int) = nullptr;
};
#endif
