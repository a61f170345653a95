// The command line's parsing and its answers without a window, in-process.
#include "CommandLine.h"
#include "DocumentCommandLine.h"
#include "HeadlessCommands.h"
#include "IoError.h"

#include "PlatformSupport.h"
#include "TempFolder.h"

#include <QDir>
#include <QFile>
#include <QGuiApplication>

#include <gtest/gtest.h>

#include <cstdio>
#include <functional>

#ifndef _WIN32
#include <sys/stat.h>
#include <sys/sysmacros.h>
#endif

namespace fs = std::filesystem;

namespace {

// Calls the parser and the commands that need no window directly, inside the test process, and
// checks the parsed fields, exit statuses, messages and files. Parsing tests hand over word lists
// and look at the resulting CommandLine. Writing tests enter a temporary folder through InFolder,
// build a line with WorksheetLine and run the command under ErrorOutputOf, which returns what it
// wrote to its error stream. The current folder is shared by the whole process, so these tests
// depend on InFolder putting it back before the next one starts.
TEST(CommandLineTest, ReadsTheFileAndTheOptions)
{
    const CommandLine plain = CommandLineWords::parse({"bfs-tutor", "граф.txt"});
    EXPECT_EQ(plain.file, "граф.txt");
    EXPECT_TRUE(plain.error.isEmpty());
    const CommandLine lang = CommandLineWords::parse({"bfs-tutor", "--lang", "en"});
    EXPECT_EQ(lang.language, "en");
    // A bad value is reported in the error field of the returned line, so callers have to look
    // there before using the other fields.
    EXPECT_FALSE(CommandLineWords::parse({"bfs-tutor", "--lang", "de"}).error.isEmpty());
    EXPECT_EQ(CommandLineWords::parse({"bfs-tutor", "--protocol", "x.txt"}).protocolFile, "x.txt");
}

TEST(CommandLineTest, AnEmptyProtocolFileIsAUsageError)
{
    // Covers the value as a separate word and after the equals sign. In the third list g.txt must
    // not be taken as the missing protocol name, or there would be no error.
    for (const QStringList& arguments : {QStringList{"bfs-tutor", "--protocol", ""}, QStringList{"bfs-tutor", "--protocol="},
                                         QStringList{"bfs-tutor", "--protocol=", "g.txt"}}) {
        const CommandLine line = CommandLineWords::parse(arguments);
        EXPECT_FALSE(line.error.isEmpty()) << arguments.join(' ').toStdString();
    }
}

// One spelling for the three parts of --random and for --sources: decimal
// digits; anything else is a usage error that names the part.
TEST(CommandLineTest, RandomPartsAreDecimalDigitsOnly)
{
    // Each pair is the value and the words the error must contain. Number parsers often accept a
    // leading blank, a plus sign or a 0x prefix; here the rejected part is quoted back unchanged,
    // with its blank.
    const std::vector<std::pair<QString, QString>> refused = {
        {" 5,30,3", "количество вершин « 5»"}, {"+5,30,3", "количество вершин «+5»"},
        {"0x5,30,3", "количество вершин «0x5»"}, {"5,0x10,3", "плотность «0x10»"},
        {"5,+30,3", "плотность «+30»"},        {"5,30, 3", "номер графа « 3»"},
        {"5,30,+3", "номер графа «+3»"},
    };
    for (const auto& [value, named] : refused) {
        const CommandLine line = CommandLineWords::parse({"bfs-tutor", "--random", value, "--protocol"});
        EXPECT_TRUE(line.error.contains(named)) << value.toStdString() << ": " << line.error.toStdString();
        // A refused value leaves the optional empty, so no half-read graph can be used.
        EXPECT_FALSE(line.randomGraph);
    }
    // Leading zeros are allowed and do not mean octal: "030" is 30, not 24.
    const CommandLine good = CommandLineWords::parse({"bfs-tutor", "--random", "05,030,0003", "--protocol"});
    // Stops the test here if the optional is empty, because the next line dereferences it.
    ASSERT_TRUE(good.randomGraph);
    EXPECT_EQ(*good.randomGraph, (RandomGraphId{5, 30, 3}));
}

// --help and --version, like --protocol, fail when their output cannot be
// written, and say so.
TEST(CommandLineTest, AFullOutputIsAnError)
{
    // /dev/full can be opened like a file, but writing to it fails as on a full disk. Where it
    // does not exist, the test is skipped.
    std::FILE* full = std::fopen("/dev/full", "w");
    if (!full)
        GTEST_SKIP() << "no /dev/full here";
    std::FILE* err = std::tmpfile();
    ASSERT_NE(err, nullptr);
    EXPECT_EQ(WriteAll(QByteArray(100000, 'x'), full, err), 101);
    // The same stream was just written, and C requires a repositioning call before it may be read;
    // this one also goes back to the start.
    std::rewind(err);
    char message[200] = {};
    EXPECT_GT(std::fread(message, 1, sizeof message - 1, err), 0u) << "a message on standard error";
    std::fclose(err);
    std::fclose(full);
}

// Runs a headless command in a folder of its own, as the program runs it
// there: random graphs are written into the current folder.
class InFolder {
public:
    // Members are set up in the order they are declared, so the folder exists before this body
    // makes it the current one. Relative names such as "w.pdf" then resolve inside it.
    InFolder()
        : previous_(QDir::currentPath())
    {
        QDir::setCurrent(QString::fromStdString(folder.path().string()));
    }
    // This body runs before the members are destroyed, so the process has already left the folder
    // when the TempFolder's destructor runs.
    ~InFolder() { QDir::setCurrent(previous_); }

    TempFolder folder{"commandline"};

private:
    QString previous_;
};

// The message a command wrote to its error output.
std::string ErrorOutputOf(const std::function<int(std::FILE*)>& command, int& status)
{
    // A temporary file takes a message of any length without a second thread to read it, which a
    // pipe might need.
    std::FILE* err = std::tmpfile();
    status = command(err);
    std::rewind(err);
    std::string text;
    // c is an int so that EOF stays distinct from a byte 0xFF in the message.
    for (int c; (c = std::fgetc(err)) != EOF;)
        text += char(c);
    std::fclose(err);
    return text;
}

CommandLine WorksheetLine(const QByteArray& output, const QStringList& rest)
{
    // The output name stays as bytes from the start, since a name that is not valid text would not
    // survive a trip through QString.
    QList<QByteArray> raw = {"bfs-tutor", "--worksheet", output};
    for (const QString& argument : rest)
        raw << QFile::encodeName(argument);
    // The decoded list is made from the raw one, item by item, so the same index means the same
    // argument in both when they go to the parser.
    QStringList arguments;
    for (const QByteArray& argument : raw)
        arguments << QFile::decodeName(argument);
    return CommandLineWords::parse(arguments, raw);
}

// One kind of target. The function runs inside the test, in that test's own folder; an empty
// result means the case is skipped, not failed.
struct OutputCase {
    std::string name;
    // Makes the target in the folder; nullopt when it cannot be made here.
    std::function<std::optional<fs::path>(const TempFolder&)> make;
    int code;          // the exit status
    std::string words; // in the message

    friend void PrintTo(const OutputCase& c, std::ostream* out) { *out << c.name; }
};

class WorksheetOutputTest : public testing::TestWithParam<OutputCase> {};

// A worksheet of a numbered graph, into each kind of target: written under
// exactly its name, or refused with its code, the target left as it was
// and no graph file left behind.
TEST_P(WorksheetOutputTest, WritesOrRefusesAndLeavesNothingBehind)
{
    const OutputCase& c = GetParam();
    InFolder here;
    const std::optional<fs::path> target = c.make(here.folder);
    if (!target)
        GTEST_SKIP() << "this target cannot be made here";
    std::error_code ignored;
    // symlink_status looks at the name itself and does not follow a link. The error_code form is
    // used because an error here must not throw.
    const fs::file_type typeBefore = fs::symlink_status(*target, ignored).type();
    // Taken after the target is made, so the target counts as part of the state that a refusal
    // must preserve.
    const std::set<std::string> namesBefore = here.folder.names();
    const CommandLine line = WorksheetLine(QByteArray::fromStdString(target->string()), {"--random", "5,40,7"});
    // The parser has to accept the line, so that a refusal below can only come from writing the
    // document.
    ASSERT_TRUE(line.error.isEmpty()) << line.error.toStdString();
    int status = -1;
    const std::string message = ErrorOutputOf([&](std::FILE* err) { return WriteDocumentFile(line, err); }, status);
    EXPECT_EQ(status, c.code) << message;
    EXPECT_NE(message.find(c.words), std::string::npos) << message;
    if (c.code == 0) {
        EXPECT_EQ(ReadWholeFile(*target).substr(0, 5), "%PDF-") << "the worksheet is under exactly its name";
        // The file is called random1.txt though the graph's number is 7: the name does not follow
        // the number.
        EXPECT_TRUE(fs::exists(here.folder.path() / "random1.txt"));
    } else {
        // Both checks are needed: a pipe replaced by a regular file of the same name would leave
        // the list of names unchanged.
        EXPECT_EQ(fs::symlink_status(*target, ignored).type(), typeBefore) << "the target was replaced";
        EXPECT_EQ(here.folder.names(), namesBefore) << "a refused command left something behind";
    }
}

std::vector<OutputCase> OutputTargets()
{
    std::vector<OutputCase> cases = {
        {"missing_name", [](const TempFolder& f) { return f.path() / "w.pdf"; }, 0, ""},
        {"regular_file", [](const TempFolder& f) { return f.write("w.pdf", "old"); }, 0, ""},
        {"folder", [](const TempFolder& f) { fs::create_directory(f.path() / "w.pdf"); return f.path() / "w.pdf"; },
         AccessDenied, "папка"},
        {"missing_folder", [](const TempFolder& f) { return f.path() / "gone" / "w.pdf"; }, PathNotFound,
         "не найдена"},
    };
#ifndef _WIN32
    // The byte 0xFF cannot occur in UTF-8, so this file gets its exact name only if the raw bytes
    // reach the file system.
    cases.push_back({"name_that_is_not_text", [](const TempFolder& f) { return f.path() / "\xff.pdf"; }, 0, ""});
    cases.push_back({"named_pipe",
                     [](const TempFolder& f) -> std::optional<fs::path> {
                         // Opening a pipe for writing normally waits for a reader, so a command
                         // that opened the target before checking its type could hang here.
                         const fs::path pipe = f.path() / "w.pdf";
                         return MakeFifo(pipe.c_str()) ? std::optional(pipe) : std::nullopt;
                     },
                     AccessDenied, "не обычный файл"});
    cases.push_back({"device",
                     [](const TempFolder& f) -> std::optional<fs::path> {
                         const fs::path node = f.path() / "full";
                         // Making a device node usually needs special rights, so for an ordinary
                         // user this case is skipped.
                         if (::mknod(node.c_str(), S_IFCHR | 0666, makedev(1, 7)) != 0)
                             return std::nullopt;
                         return node;
                     },
                     AccessDenied, "не обычный файл"});
    cases.push_back({"read_only_file",
                     [](const TempFolder& f) -> std::optional<fs::path> {
                         // Root may write to a file whatever its permission bits say, so the
                         // refusal could not be seen.
                         if (RunningAsRoot())
                             return std::nullopt;
                         const fs::path file = f.write("w.pdf", "old");
                         fs::permissions(file, fs::perms::owner_read);
                         return file;
                     },
                     AccessDenied, "только для чтения"});
#endif
    return cases;
}

INSTANTIATE_TEST_SUITE_P(Targets, WorksheetOutputTest, testing::ValuesIn(OutputTargets()),
                         [](const auto& info) { return info.param.name; });

// Refused sources are found before anything is written: no worksheet and
// no random graph file.
TEST(WorksheetOutputTest, BadSourcesLeaveNoGraphFile)
{
    InFolder here;
    // The graph has 5 vertices, so source 9 does not exist. The refusal is expected from
    // WriteDocumentFile as status 64, before the graph's file is written.
    const CommandLine line = WorksheetLine("w.pdf", {"--random", "5,30,1", "--sources", "9"});
    int status = -1;
    const std::string message = ErrorOutputOf([&](std::FILE* err) { return WriteDocumentFile(line, err); }, status);
    EXPECT_EQ(status, 64);
    EXPECT_NE(message.find("«9»"), std::string::npos) << message;
    EXPECT_TRUE(here.folder.names().empty());
}

// A protocol that cannot be written takes back the graph file it wrote.
TEST(RandomProtocolTest, AFailedProtocolLeavesNoGraphFile)
{
    std::FILE* full = std::fopen("/dev/full", "w");
    if (!full)
        GTEST_SKIP() << "no /dev/full here";
    InFolder here;
    int status = -1;
    // The values are the vertex count, the density and the graph's number. Only the status matters
    // here, so the returned message is dropped. The test opened the output stream and closes it
    // itself.
    ErrorOutputOf([&](std::FILE* err) { return WriteRandomProtocol({5, 30, 1}, full, err); }, status);
    std::fclose(full);
    EXPECT_EQ(status, DiskWriteError);
    EXPECT_TRUE(here.folder.names().empty());
}

} // namespace

int main(int argc, char** argv)
{
    // Has to come before the application object, which picks its platform when constructed. A
    // value already set is kept, so the tests can still run on another platform.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // Made once for all tests, as Qt allows only one application object at a time. It takes out
    // the arguments meant for Qt before GoogleTest reads the rest.
    QGuiApplication app(argc, argv); // the worksheet's fonts
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
