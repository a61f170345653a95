// Files a student may pick by mistake or on purpose, through the real load
// button: each one either loads or gives exactly one clear error box, and
// the graph on the screen stays as it was and can still be stepped.

#include "GraphTexts.h"
#include "IoError.h"
#include "PlatformSupport.h"
#include "WindowFixture.h"

#include <QFileInfo>

#include <filesystem>
#include <functional>
#include <random>

namespace {

namespace fs = std::filesystem;

// The caption the error box must carry. The test compares it exactly, so a reworded caption has to
// be changed here as well.
const QString Title = QStringLiteral("Обход в ширину, диаметр графа, радиус каждой вершины");

// Makes the file inside the test's folder and returns the name the student picks.
using FileMaker = std::function<QString(const QDir&)>;

// Nothing is written when the table is built. The returned maker writes the file when a test calls
// it with its own folder, so each case gets a fresh file.
FileMaker Bytes(const std::string& bytes, const QString& name = QStringLiteral("graph.txt"))
{
    // Copies of the bytes and the name are captured, because the temporaries in the table are gone
    // by the time the test runs.
    return [=](const QDir& folder) { return WriteFile(folder, name, bytes); };
}

FileMaker Fixture(const char* name)
{
    // The folder is ignored and the path points into the shared test data, so a test must not
    // write to it. The capture copies the pointer and not the characters: pass a string literal.
    return [=](const QDir&) { return QDir(QStringLiteral(TEST_DATA_DIR)).filePath(QString::fromLatin1(name)); };
}

FileMaker Folder(const QString& name)
{
    // The result names an existing directory, so the load meets something that opens differently
    // from a file, not a missing name.
    return [=](const QDir& folder) {
        folder.mkdir(name);
        return folder.filePath(name);
    };
}

FileMaker Missing(const QString& relativePath)
{
    // The small plain.txt lets a path run through a regular file: "plain.txt/graph.txt" treats it
    // as a folder and must give PathNotFound. For a plain missing name it is just a neighbour.
    return [=](const QDir& folder) {
        WriteFile(folder, QStringLiteral("plain.txt"), "1");
        return folder.filePath(relativePath);
    };
}

FileMaker Unreadable()
{
    return [](const QDir& folder) {
        const QString path = WriteFile(folder, QStringLiteral("secret.txt"), "2 1 2");
        // The rights go after the write, since the file could not be filled without them. An
        // administrator may read it all the same, and the test then skips the case.
        fs::permissions(FilePath(path), fs::perms::none);
        return path;
    };
}

// 300 MB of which only the start holds bytes; the rest is a hole.
FileMaker Huge(const std::string& start)
{
    return [=](const QDir& folder) {
        const QString path = WriteFile(folder, QStringLiteral("huge.txt"), start);
        // Growing the file adds zero bytes, which makes 314572800 bytes in all. The cases built on
        // this expect the error found in the start, not FileTooLarge, so the loader must report
        // bad content before it complains of the size.
        fs::resize_file(FilePath(path), 300ull * 1024 * 1024);
        return path;
    };
}

FileMaker Pipe()
{
    return [](const QDir& folder) {
        const QString path = folder.filePath(QStringLiteral("g.txt"));
        // An empty name tells the test that this system has no such file, and the case is skipped.
        // Nobody writes to the pipe, so an ordinary blocking open for reading would hang the test
        // instead of failing it.
        return MakeFifo(EncodedName(path).constData()) ? path : QString();
    };
}

// A Unix device; Windows has none of these paths.
FileMaker Device(const char* path)
{
    return [=](const QDir&) { return OnWindows ? QString() : QString::fromLatin1(path); };
}

// A Windows device name, which names the device in any folder and with any
// extension; on other systems it is an ordinary name.
FileMaker WindowsDevice(const char* name)
{
    return [=](const QDir& folder) { return OnWindows ? folder.filePath(QString::fromLatin1(name)) : QString(); };
}

// Gigabytes of NUL bytes (blanks to the reader) that take no room on disk.
FileMaker Sparse(std::uintmax_t size)
{
    return [=](const QDir& folder) {
        const QString path = WriteFile(folder, QStringLiteral("sparse.txt"), "");
        // The size has to be 64 bits wide: the table asks for 5ull << 30, which is 5368709120
        // bytes and would not fit in 32 bits.
        fs::resize_file(FilePath(path), size);
        return path;
    };
}

// A graph padded with blanks so that the file is exactly `size` bytes.
std::string PaddedGraph(std::size_t size)
{
    // The size must be at least 8, the length of both ends together, or the unsigned subtraction
    // wraps round. A size of 20 gives 20 - 5 - 3 = 12 blanks. The last edge ends on the very last
    // byte, so a reader that stops early loses it.
    const std::string start = "3 1 2";
    const std::string end = "2 3";
    return start + std::string(size - start.size() - end.size(), ' ') + end;
}

std::string RandomBytes(std::size_t count)
{
    // The fixed seed gives the same bytes on every run and platform. The expected InvalidNumber
    // depends on them, because other bytes might begin with a readable number.
    std::mt19937 random(7);
    std::string bytes(count, '\0');
    for (char& c : bytes)
        c = static_cast<char>(random());
    return bytes;
}

// One row of the table. The name becomes part of the test's name, so it must be unique and hold
// nothing but ASCII letters, digits and underscores.
struct HostileCase {
    std::string name;
    FileMaker make;
    int code;        // the error the box must show; 0 for a file that loads
    int vertexCount; // of a file that loads
    QString detail;  // a piece of the message the student must see

    // Without this the test library would print the raw bytes of the struct in its reports.
    friend void PrintTo(const HostileCase& c, std::ostream* out) { *out << c.name; }
};

// Code 0 sends the test down its success branch, where the detail is not looked at.
HostileCase Loads(std::string name, FileMaker make, int vertexCount)
{
    return {std::move(name), std::move(make), 0, vertexCount, {}};
}

// The vertex count stays 0 because the failure branch checks the old graph instead.
HostileCase Fails(std::string name, FileMaker make, int code, const QString& detail)
{
    return {std::move(name), std::move(make), code, 0, detail};
}

const std::vector<HostileCase>& Cases()
{
    // Built once, on the first call. Limits are tried from both sides: the cap itself loads and
    // one byte more fails, and 20 * 19 / 2 = 190 edges load while edge 191 does not. The mark in
    // the middle stands at position 5 because "3 1 " takes four. Literals are split after \xBF so
    // that the digit behind it is not read as part of the hex escape.
    static const std::vector<HostileCase> cases = {
        Fails("empty", Fixture("empty.txt"), NoVertexCount, "нет количества вершин"),
        Fails("blanks_only", Fixture("blanks-only.txt"), NoVertexCount, "нет количества вершин"),
        Fails("binary", Fixture("binary.txt"), InvalidNumber, "не целое число (строка 1, позиция 1)"),
        Fails("random_bytes", Bytes(RandomBytes(4096)), InvalidNumber, "не целое число"),
        Fails("folder", Folder("папка с графами"), AccessDenied, "\"папка с графами\" — это папка"),
        Fails("missing", Missing("нет такого.txt"), FileNotFound, "\"нет такого.txt\" не найден"),
        Fails("path_through_a_file", Missing("plain.txt/graph.txt"), PathNotFound, "не найден"),
        Fails("unreadable", Unreadable(), AccessDenied, "нет доступа к файлу \"secret.txt\""),
        Fails("huge_random", Huge(RandomBytes(4096)), InvalidNumber, "не целое число"),
        Fails("huge_valid_start", Huge(RepeatedEdges(20, "3 4", 2000)), TooManyNeighbours, "у вершины 3 больше 20"),
        Fails("letter_in_number", Bytes("3\r\n1 2\r\n2 1a"), InvalidNumber, "\"1a\" — не целое число (строка 3"),
        Fails("beyond_int32", Fixture("beyond-int32.txt"), InvalidNumber, "\"2147483648\""),
        Fails("long_token", Bytes("3\r\n1 " + std::string(70, '1')), InvalidNumber, "…"),
        Fails("count_zero", Fixture("count-zero.txt"), VertexCountOutOfRange, "количество вершин 0"),
        Fails("count_21", Fixture("count-21.txt"), VertexCountOutOfRange, "количество вершин 21"),
        Fails("count_negative", Fixture("count-negative.txt"), VertexCountOutOfRange, "количество вершин -"),
        Fails("vertex_zero", Fixture("vertex-zero.txt"), VertexOutOfRange, "номер вершины 0"),
        Fails("vertex_negative", Fixture("vertex-negative.txt"), VertexOutOfRange, "номер вершины -2"),
        Fails("vertex_beyond_count", Fixture("vertex-beyond-count.txt"), VertexOutOfRange, "не от 1 до"),
        Fails("odd_count", Fixture("odd-count.txt"), EdgeWithoutEnd, "нет второго конца"),
        Fails("edge_191", Bytes(CompleteGraphText() + "\r\n1 1"), TooManyEdges, "больше 190 рёбер"),
        Fails("neighbours_21", Bytes(RepeatedEdges(2, "1 2", 21)), TooManyNeighbours, "у вершины 1 больше 20"),
        Fails("named_pipe", Pipe(), AccessDenied, "\"g.txt\" — не обычный файл"),
        Fails("endless_zeros", Device("/dev/zero"), AccessDenied, "\"zero\" — не обычный файл"),
        Fails("windows_console", WindowsDevice("con"), AccessDenied, "— не обычный файл"),
        Fails("windows_null_device_with_extension", WindowsDevice("NUL.txt"), AccessDenied, "— не обычный файл"),
        Fails("sparse_five_gigabytes", Sparse(5ull << 30), FileTooLarge, "файл больше любого файла графа"),
        Fails("blanks_just_over_the_cap", Bytes(std::string(MaxGraphFileBytes + 1, ' ')), FileTooLarge,
              "файл больше любого файла графа"),
        Fails("graph_one_byte_past_the_cap", Bytes(PaddedGraph(MaxGraphFileBytes + 1)), FileTooLarge, "больше 1 МиБ"),
        Fails("mark_in_the_middle", Bytes("3 1 \xEF\xBB\xBF" "2"), InvalidNumber,
              "\"\\xEF\\xBB\\xBF2\" — не целое число (строка 1, позиция 5)"),
        Loads("cyrillic_name_with_spaces", Bytes("4\r\n1 3\r\n2 4\r\n1 2", "мой граф № 1.txt"), 4),
        Loads("cr_only", Fixture("cr-only.txt"), 4),
        Loads("lf_only", Bytes("4\n1 3\n2 4\n1 2\n"), 4),
        Loads("tabs_and_lf", Fixture("tabs-and-lf.txt"), 4),
        Loads("trailing_blanks", Fixture("trailing-blanks.txt"), 4),
        Loads("count_only", Fixture("count-only.txt"), 7),
        Loads("complete_graph", Bytes(CompleteGraphText()), 20),
        Loads("graph_ending_at_the_cap", Bytes(PaddedGraph(MaxGraphFileBytes)), 3),
        Loads("ctrl_z_then_two_mebibytes", Bytes("5 1 2\x1A" + RandomBytes(2 * MaxGraphFileBytes)), 5),
        Loads("notepad_byte_order_mark", Bytes("\xEF\xBB\xBF" "4\r\n1 3\r\n2 4\r\n1 2"), 4),
    };
    return cases;
}

// The parameter comes through WithParamInterface because WindowTest already brings the test base
// class, and TestWithParam would bring a second one.
class HostileFileTest : public WindowTest, public testing::WithParamInterface<HostileCase> {};

TEST_P(HostileFileTest, LoadsOrGivesOneClearErrorAndStaysUsable)
{
    const HostileCase& c = GetParam();
    load("3 1 2 2 3");
    // Three steps put the traversal in the middle, so a failed load has a position, a picture and
    // a note to spoil.
    for (int call = 0; call < 3; ++call)
        click(window->form().btnStep);
    const GraphState before = window->lesson().graph();
    // The pixels themselves are copied, so later painting on the live canvas cannot alter what is
    // compared at the end.
    const QImage picture = window->form().im->canvas().copy();
    const QImage strip = window->form().im2->canvas().copy();
    const QString note = window->form().lblNote->text();

    const QString path = c.make(QDir(folder.path()));
    if (path.isEmpty())
        GTEST_SKIP() << "no such kind of file on this system";
    // The unreadable file may still be readable for this user, and then no error is due. Folders
    // and pipes are not regular files, so their cases go on.
    if (c.code == AccessDenied && QFileInfo(path).isFile() && QFileInfo(path).isReadable())
        GTEST_SKIP() << "this user reads any file";
    // The answer must be queued before the click, because an unanswered dialog counts as
    // cancelled.
    prompts.answers.push_back(path);
    click(window->form().btnLoadFile);

    if (c.code == 0) {
        // The message after << is evaluated only when the check fails, so the index is not used on
        // an empty list.
        EXPECT_TRUE(prompts.messages.empty()) << prompts.messages[0].text.toStdString();
        EXPECT_EQ(window->lesson().graph().VertexCount, c.vertexCount);
        // Zero means that no traversal has begun. The step below must then start at vertex 1 and
        // not carry on from the old position.
        EXPECT_EQ(window->lesson().graph().StartVertex, 0);
        EXPECT_TRUE(window->form().lblNote->isHidden());
        click(window->form().btnStep);
        EXPECT_EQ(window->lesson().graph().StartVertex, 1) << "the new graph starts from vertex 1";
        return;
    }

    // This must stop the test on failure, since the next line takes the first element.
    ASSERT_EQ(prompts.messages.size(), 1u);
    const auto& error = prompts.messages[0];
    EXPECT_EQ(error.icon, MessageIcon::Critical);
    EXPECT_EQ(error.caption, Title);
    const QString prefix = QStringLiteral("Ошибка ввода-вывода %1: ").arg(c.code);
    EXPECT_TRUE(error.text.startsWith(prefix)) << error.text.toStdString();
    EXPECT_TRUE(error.text.contains(c.detail)) << error.text.toStdString();
    // One full stop and not two: a detail that already ended with one would show up here.
    EXPECT_TRUE(error.text.endsWith('.') && !error.text.endsWith("..")) << error.text.toStdString();

    EXPECT_EQ(window->lesson().graph(), before);
    EXPECT_EQ(window->form().im->canvas(), picture);
    EXPECT_EQ(window->form().im2->canvas(), strip);
    EXPECT_EQ(window->form().lblNote->text(), note);
    EXPECT_TRUE(window->form().btnStep->isEnabled());
    EXPECT_TRUE(window->form().btnLoadFile->isEnabled());

    click(window->form().btnStep);
    // The step must change the state, and the count of 3 shows that it is still the first graph.
    EXPECT_NE(window->lesson().graph(), before) << "the old graph steps on";
    EXPECT_EQ(window->lesson().graph().VertexCount, 3);
}

INSTANTIATE_TEST_SUITE_P(Files, HostileFileTest, testing::ValuesIn(Cases()),
                         [](const auto& info) { return info.param.name; });

} // namespace
