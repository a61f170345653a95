// Every file the program writes goes through one atomic save: a table of
// targets (what is there before, what must be there after).
#include "AtomicSave.h"
#include "IoError.h"

#include "PlatformSupport.h"
#include "TempFolder.h"

#include <gtest/gtest.h>

#include <functional>
#include <optional>

#ifndef _WIN32
#include <sys/stat.h>
#include <sys/sysmacros.h>
#endif

namespace fs = std::filesystem;

namespace {

struct TargetCase {
    std::string name;
    // Makes the target in the folder and returns its path; nullopt when the
    // platform or the user cannot make it (the case is skipped).
    std::function<std::optional<fs::path>(const TempFolder&)> make;
    int code = 0;             // 0: saved; else the error's code
    std::string words;        // what the message must say
    bool keepsTarget = false; // the target is left exactly as it was

    friend void PrintTo(const TargetCase& c, std::ostream* out) { *out << c.name; }
};

#ifndef _WIN32
fs::file_type TypeOf(const fs::path& path)
{
    return fs::symlink_status(path).type();
}
#endif

class SaveTargetTest : public testing::TestWithParam<TargetCase> {};

TEST_P(SaveTargetTest, WritesWholeOrRefusesAndLeavesTheTargetAlone)
{
    const TargetCase& c = GetParam();
    TempFolder folder("atomic");
    const std::optional<fs::path> target = c.make(folder);
    if (!target)
        GTEST_SKIP() << "this target cannot be made here";
    std::error_code ignored;
    const fs::file_type typeBefore = fs::symlink_status(*target, ignored).type();
    const std::set<std::string> namesBefore = folder.names();
    try {
        SaveAtomically(*target, "4\r\n1 2");
        EXPECT_EQ(c.code, 0) << "saved, though it had to be refused";
        EXPECT_EQ(ReadWholeFile(*target), "4\r\n1 2");
    } catch (const IoError& error) {
        EXPECT_EQ(error.code(), c.code) << error.what();
        EXPECT_NE(std::string(error.what()).find(c.words), std::string::npos) << error.what();
    }
    if (c.keepsTarget) {
        EXPECT_EQ(fs::symlink_status(*target, ignored).type(), typeBefore) << "the target was replaced";
        EXPECT_EQ(folder.names(), namesBefore) << "something was left behind";
    }
    for (const std::string& name : folder.names())
        EXPECT_EQ(name.find(".bfs-tutor-saving"), std::string::npos) << name << " was left behind";
}

std::vector<TargetCase> Targets()
{
    std::vector<TargetCase> cases = {
        {"missing_name", [](const TempFolder& f) { return f.path() / "new.txt"; }, 0, ""},
        {"regular_file", [](const TempFolder& f) { return f.write("old.txt", "old contents, longer than new"); }, 0,
         ""},
        {"name_with_cyrillic_and_blanks",
         [](const TempFolder& f) { return f.path() / fs::path(u8"граф с пробелами.txt"); }, 0, ""},
        {"folder", [](const TempFolder& f) { fs::create_directory(f.path() / "dir.txt"); return f.path() / "dir.txt"; },
         AccessDenied, "папка", true},
        {"missing_folder", [](const TempFolder& f) { return f.path() / "gone" / "new.txt"; }, PathNotFound,
         "не найдена", true},
        {"through_a_file", [](const TempFolder& f) { return f.write("plain.txt", "1") / "new.txt"; }, PathNotFound,
         "не найдена", true},
        // The longest name the file system takes is written (the file being
        // made has a short name of its own); one byte more is refused.
        {"longest_name", [](const TempFolder& f) { return f.path() / std::string(255, 'a'); }, 0, ""},
        {"name_too_long", [](const TempFolder& f) { return f.path() / std::string(256, 'a'); }, AccessDenied,
         "слишком длинное", true},
    };
#ifdef _WIN32
    cases.push_back({"device_name", [](const TempFolder& f) { return f.path() / "nul.txt"; }, AccessDenied,
                     "не обычный файл", true});
#else
    cases.push_back({"name_that_is_not_text", [](const TempFolder& f) { return f.path() / "\xff\x01.txt"; }, 0, ""});
#ifndef __EMSCRIPTEN__ // node's file layer, under the WebAssembly build's tests, shows pipes and devices as files
    cases.push_back({"named_pipe",
                     [](const TempFolder& f) -> std::optional<fs::path> {
                         const fs::path pipe = f.path() / "pipe.pdf";
                         return MakeFifo(pipe.c_str()) ? std::optional(pipe) : std::nullopt;
                     },
                     AccessDenied, "не обычный файл", true});
    cases.push_back({"device",
                     [](const TempFolder& f) -> std::optional<fs::path> {
                         // A node of the null device, made where it harms nothing.
                         const fs::path node = f.path() / "full";
                         if (::mknod(node.c_str(), S_IFCHR | 0666, makedev(1, 3)) != 0)
                             return std::nullopt;
                         return node;
                     },
                     AccessDenied, "не обычный файл", true});
    cases.push_back({"link_to_a_pipe",
                     [](const TempFolder& f) -> std::optional<fs::path> {
                         // Never a link to a system device: a faulty save would replace it.
                         const fs::path pipe = f.path() / "pipe";
                         if (!MakeFifo(pipe.c_str()))
                             return std::nullopt;
                         fs::create_symlink(pipe, f.path() / "link.csv");
                         return f.path() / "link.csv";
                     },
                     AccessDenied, "не обычный файл", true});
#endif
    cases.push_back({"read_only_file",
                     [](const TempFolder& f) -> std::optional<fs::path> {
                         if (RunningAsRoot())
                             return std::nullopt;
                         const fs::path file = f.write("locked.txt", "1");
                         fs::permissions(file, fs::perms::owner_read);
                         return file;
                     },
                     AccessDenied, "только для чтения", true});
#endif
    return cases;
}

INSTANTIATE_TEST_SUITE_P(Targets, SaveTargetTest, testing::ValuesIn(Targets()),
                         [](const auto& info) { return info.param.name; });

#ifndef _WIN32
// A link to a regular file stays a link, and the file it leads to gets the
// bytes; a replaced file keeps its permissions.
TEST(AtomicSaveTest, LinksStayAndPermissionsAreKept)
{
    TempFolder folder("atomic");
    const fs::path file = folder.write("real.txt", "old");
    fs::permissions(file, fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
    const fs::path link = folder.path() / "link.txt";
    fs::create_symlink(file, link);
    SaveAtomically(link, "new");
    EXPECT_EQ(TypeOf(link), fs::file_type::symlink);
    EXPECT_EQ(ReadWholeFile(file), "new");
    EXPECT_EQ(fs::status(file).permissions(), fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
}
#endif

// A write that fails half-way (a full disk) keeps the old file whole and
// leaves no half-written file beside it.
TEST(AtomicSaveTest, AFailedWriteKeepsTheOldFile)
{
#if !defined(_WIN32) && !defined(__EMSCRIPTEN__)
    TempFolder folder("atomic");
    const fs::path file = folder.write("old.txt", "old");
    {
        FileSizeLimit limit(10);
        try {
            SaveAtomically(file, std::string(100, '1'));
            ADD_FAILURE() << "a failed write was reported as success";
        } catch (const IoError& error) {
            EXPECT_EQ(error.code(), DiskWriteError) << error.what();
            EXPECT_NE(std::string(error.what()).find("нет места"), std::string::npos) << error.what();
        }
    }
    EXPECT_EQ(ReadWholeFile(file), "old");
    EXPECT_EQ(folder.names(), std::set<std::string>{"old.txt"});
#else
    GTEST_SKIP() << "no file-size limit here to stand for a full disk";
#endif
}

// What CheckCanSave refuses, it refuses before anything is written; what it
// lets through, SaveAtomically writes.
TEST(AtomicSaveTest, TheCheckAgreesWithTheSave)
{
    TempFolder folder("atomic");
    EXPECT_NO_THROW(CheckCanSave(folder.path() / "new.pdf"));
    EXPECT_TRUE(folder.names().empty()) << "a check wrote something";
    EXPECT_THROW(CheckCanSave(folder.path() / "gone" / "new.pdf"), IoError);
    EXPECT_THROW(CheckCanSave(folder.path()), IoError);
}

struct FolderCase {
    std::string name;
    // Makes the target in the folder and returns its path.
    std::function<fs::path(const TempFolder&)> make;
    std::vector<std::string> files; // the names to write into it
    int code = 0;                   // 0: saved; else the error's code
    std::string words;              // what the message must say

    friend void PrintTo(const FolderCase& c, std::ostream* out) { *out << c.name; }
};

class SaveFolderTest : public testing::TestWithParam<FolderCase> {};

// A set of files is written whole into a new or empty folder, or not at
// all: a refused or failed save leaves the folder around it as it was.
TEST_P(SaveFolderTest, WritesTheWholeFolderOrNothing)
{
    const FolderCase& c = GetParam();
    TempFolder folder("folder");
    const fs::path target = c.make(folder);
    const std::set<std::string> namesBefore = folder.names();
    std::vector<FolderFile> files;
    for (const std::string& name : c.files)
        files.push_back({name, name});
    try {
        SaveFolderAtomically(target, files);
        ASSERT_EQ(c.code, 0) << "saved, though it had to be refused";
        ASSERT_TRUE(fs::is_directory(target));
        std::set<std::string> written;
        for (const auto& entry : fs::directory_iterator(target)) {
            written.insert(entry.path().filename().string());
            EXPECT_EQ(ReadWholeFile(entry.path()), entry.path().filename().string());
        }
        EXPECT_EQ(written, std::set<std::string>(c.files.begin(), c.files.end()));
    } catch (const IoError& error) {
        EXPECT_EQ(error.code(), c.code) << error.what();
        EXPECT_NE(std::string(error.what()).find(c.words), std::string::npos) << error.what();
        EXPECT_EQ(folder.names(), namesBefore) << "something was made or taken away";
    }
    for (const std::string& name : folder.names())
        EXPECT_EQ(name.find(".bfs-tutor-saving"), std::string::npos) << name << " was left behind";
}

const std::vector<std::string> TwoSheets = {"sheet-1.pdf", "sheet-2.pdf"};

INSTANTIATE_TEST_SUITE_P(
    Targets, SaveFolderTest,
    testing::Values(
        FolderCase{"missing_name", [](const TempFolder& f) { return f.path() / "set"; }, TwoSheets, 0, ""},
        FolderCase{"empty_folder",
                   [](const TempFolder& f) {
                       fs::create_directory(f.path() / "set");
                       return f.path() / "set";
                   },
                   TwoSheets, 0, ""},
        FolderCase{"folder_with_a_file",
                   [](const TempFolder& f) {
                       fs::create_directory(f.path() / "set");
                       f.write(fs::path("set") / "marks.txt", "keep");
                       return f.path() / "set";
                   },
                   TwoSheets, AccessDenied, "не пуста"},
        FolderCase{"regular_file", [](const TempFolder& f) { return f.write("set", "keep"); }, TwoSheets, AccessDenied,
                   "уже есть, и это не папка"},
        // (Where no pipe can be made, a file stands in for it.)
        FolderCase{"named_pipe",
                   [](const TempFolder& f) {
                       if (!MakeFifo((f.path() / "set").string().c_str()))
                           f.write("set", "keep");
                       return f.path() / "set";
                   },
                   TwoSheets, AccessDenied, "уже есть, и это не папка"},
        FolderCase{"missing_parent", [](const TempFolder& f) { return f.path() / "gone" / "set"; }, TwoSheets,
                   PathNotFound, "не найдена"},
        // The second file cannot be made: the first, already written, goes too.
        FolderCase{"a_file_fails_half_way", [](const TempFolder& f) { return f.path() / "set"; },
                   {"sheet-1.pdf", std::string(256, 'a')}, AccessDenied, "слишком длинное"}),
    [](const auto& info) { return info.param.name; });

// The check refuses what the save would, before anything is made.
TEST(AtomicSaveTest, TheFolderCheckAgreesWithTheSave)
{
    TempFolder folder("folder");
    EXPECT_NO_THROW(CheckCanSaveFolder(folder.path() / "new"));
    EXPECT_TRUE(folder.names().empty()) << "a check made something";
    folder.write("plain.txt", "1");
    EXPECT_THROW(CheckCanSaveFolder(folder.path()), IoError) << "a folder that holds a file";
    EXPECT_THROW(CheckCanSaveFolder(folder.path() / "plain.txt"), IoError);
}

} // namespace
