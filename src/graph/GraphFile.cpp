#include "GraphFile.h"

#include "IntegerText.h"
#include "IoError.h"
#include "PlatformFiles.h"
#include "PrintableText.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <memory>
#include <optional>

namespace {

constexpr unsigned char CtrlZ = 26;
constexpr unsigned char Blank = 32;
// No graph file needs a number this long (only padding with zeros could make
// one); a longer run is rejected without being read to its end.
constexpr std::size_t MaxTokenLength = 64;
constexpr std::size_t ChunkSize = 64 * 1024;
constexpr std::string_view ByteOrderMark = "\xEF\xBB\xBF";

// Where the bytes come from: a stream in tests, a file descriptor for files.
class ByteSource {
public:
    virtual ~ByteSource() = default;
    // Up to `size` bytes into `buffer`; 0 at the end.
    virtual std::size_t read(char* buffer, std::size_t size) = 0;
};

class StreamSource : public ByteSource {
public:
    explicit StreamSource(std::istream& in)
        : in_(in)
    {
    }

    std::size_t read(char* buffer, std::size_t size) override
    {
        in_.read(buffer, static_cast<std::streamsize>(size));
        return static_cast<std::size_t>(in_.gcount());
    }

private:
    std::istream& in_;
};

class FileSource : public ByteSource {
public:
    FileSource(int descriptor, std::string shownName)
        : descriptor_(descriptor)
        , shownName_(std::move(shownName))
    {
    }
    ~FileSource() override { CloseDescriptor(descriptor_); }
    FileSource(const FileSource&) = delete;
    FileSource& operator=(const FileSource&) = delete;

    std::size_t read(char* buffer, std::size_t size) override
    {
        for (;;) {
            const long count = ReadSome(descriptor_, buffer, size);
            if (count >= 0)
                return static_cast<std::size_t>(count);
            if (errno != EINTR)
                throw IoError(DiskReadError, QT_TRANSLATE_NOOP("IoError", "не удалось прочитать файл \"%1\" до конца"),
                              {shownName_});
        }
    }

private:
    int descriptor_;
    std::string shownName_;
};

struct Token {
    std::string text;
    bool tooLong = false;
    std::int64_t line = 0;
    std::int64_t column = 0;
};

std::string Line(const Token& token)
{
    return std::to_string(token.line);
}

std::string Column(const Token& token)
{
    return std::to_string(token.column);
}

std::string Shown(const Token& token)
{
    // Appended piece by piece: GCC 12 warns falsely (-Wrestrict) about the
    // inlined copies of `"\"" + text + …`.
    std::string shown = "\"";
    shown += PrintableText(token.text);
    if (token.tooLong)
        shown += "…";
    shown += '"';
    return shown;
}

// Splits the bytes into runs of non-blank bytes, counting lines and columns
// (LF, CR LF and a lone CR all end a line). Reads at most MaxGraphFileBytes:
// no graph file is larger, and a source that never ends (a device, an
// endless run of blanks) must not hold the program.
class TokenReader {
public:
    explicit TokenReader(ByteSource& source)
        : source_(source)
        , buffer_(std::make_unique<char[]>(ChunkSize))
    {
        // A byte order mark (Notepad writes one) is no part of the text.
        if (refill() && std::string_view(position_, end_ - position_).starts_with(ByteOrderMark))
            position_ += ByteOrderMark.size();
    }

    std::optional<Token> next()
    {
        skipBlanks();
        if (atEnd())
            return std::nullopt;

        Token token{.text = {}, .line = line_, .column = column_};
        while (!atEnd() && byte() > Blank) {
            if (token.text.size() == MaxTokenLength) {
                token.tooLong = true;
                break;
            }
            token.text += *position_;
            advance();
        }
        return token;
    }

private:
    // True at the end of the text: the end of the bytes, or Ctrl-Z.
    bool atEnd()
    {
        if (position_ == end_ && !refill())
            return true;
        return byte() == CtrlZ;
    }

    unsigned char byte() const { return static_cast<unsigned char>(*position_); }

    void skipBlanks()
    {
        for (;;) {
            const char* from = position_;
            position_ = SkipPlainBlanks(position_, end_, column_);
            if (position_ != from)
                previous_ = static_cast<unsigned char>(position_[-1]); // a CR before them pairs with no LF after
            if (position_ == end_) {
                if (!refill())
                    return;
                continue;
            }
            if (byte() > Blank || byte() == CtrlZ)
                return;
            advance();
        }
    }

    // Passes over blanks that neither end a line nor end the text, sixteen
    // at a time where it can: a megabyte of them must take well under a
    // millisecond.
    static const char* SkipPlainBlanks(const char* position, const char* end, std::int64_t& column)
    {
        using Bytes16 = unsigned char __attribute__((vector_size(16)));
        const char* start = position;
        while (end - position >= 16) {
            Bytes16 chunk;
            std::memcpy(&chunk, position, sizeof chunk);
            const auto stop = (chunk > Blank) | (chunk == '\n') | (chunk == '\r') | (chunk == CtrlZ);
            std::uint64_t halves[2];
            std::memcpy(halves, &stop, sizeof halves);
            if ((halves[0] | halves[1]) != 0)
                break;
            position += 16;
        }
        while (position != end) {
            const auto c = static_cast<unsigned char>(*position);
            if (c > Blank || c == '\n' || c == '\r' || c == CtrlZ)
                break;
            ++position;
        }
        column += position - start;
        return position;
    }

    void advance()
    {
        const unsigned char c = byte();
        ++position_;
        const bool lineBreak = c == '\r' || (c == '\n' && previous_ != '\r');
        if (lineBreak) {
            ++line_;
            column_ = 1;
        } else if (c != '\n') {
            ++column_;
        }
        previous_ = c;
    }

    bool refill()
    {
        std::size_t count = 0;
        if (total_ < MaxGraphFileBytes) {
            count = source_.read(buffer_.get(), std::min(ChunkSize, MaxGraphFileBytes - total_));
        } else {
            char probe = 0;
            if (source_.read(&probe, 1) != 0)
                throw IoError(FileTooLarge,
                              QT_TRANSLATE_NOOP("IoError",
                                                "файл больше любого файла графа: в нём больше %1 МиБ текста до конца графа"),
                              {std::to_string(MaxGraphFileBytes / 1024 / 1024)});
        }
        total_ += count;
        position_ = buffer_.get();
        end_ = position_ + count;
        return count != 0;
    }

    ByteSource& source_;
    std::unique_ptr<char[]> buffer_;
    const char* position_ = nullptr;
    const char* end_ = nullptr;
    std::size_t total_ = 0;
    std::int64_t line_ = 1;
    std::int64_t column_ = 1;
    unsigned char previous_ = 0;
};

int ToInteger(const Token& token)
{
    const auto value = token.tooLong ? std::nullopt : ParseInteger(token.text);
    if (value)
        return *value;
    const std::vector<std::string> where{Shown(token), Line(token), Column(token)};
    switch (token.tooLong ? IntegerFault::NotANumber : IntegerFaultOf(token.text)) {
    case IntegerFault::TooLarge:
        throw IoError(InvalidNumber,
                      QT_TRANSLATE_NOOP("IoError", "%1 — слишком большое число: целое не больше 2147483647 "
                                                   "(строка %2, позиция %3)"),
                      where);
    case IntegerFault::TooSmall:
        throw IoError(InvalidNumber,
                      QT_TRANSLATE_NOOP("IoError", "%1 — слишком малое число: целое не меньше -2147483648 "
                                                   "(строка %2, позиция %3)"),
                      where);
    default:
        throw IoError(InvalidNumber, QT_TRANSLATE_NOOP("IoError", "%1 — не целое число (строка %2, позиция %3)"), where);
    }
}

int ReadVertexCount(TokenReader& reader)
{
    const auto token = reader.next();
    if (!token)
        throw IoError(NoVertexCount, QT_TRANSLATE_NOOP("IoError", "файл пуст: в нём нет количества вершин"));
    const int count = ToInteger(*token);
    if (count < 1 || count > MaxVertices)
        throw IoError(VertexCountOutOfRange,
                      QT_TRANSLATE_NOOP("IoError", "количество вершин %1 не от 1 до %2 (строка %3, позиция %4)"),
                      {std::to_string(count), std::to_string(MaxVertices), Line(*token), Column(*token)});
    return count;
}

int ToVertex(const Token& token, int vertexCount)
{
    const int vertex = ToInteger(token);
    if (vertex < 1 || vertex > vertexCount)
        throw IoError(VertexOutOfRange,
                      QT_TRANSLATE_NOOP("IoError", "номер вершины %1 не от 1 до %2 (строка %3, позиция %4)"),
                      {std::to_string(vertex), std::to_string(vertexCount), Line(token), Column(token)});
    return vertex;
}

GraphText ReadGraphBytes(ByteSource& source)
{
    TokenReader reader(source);
    GraphText graph;
    graph.VertexCount = ReadVertexCount(reader);

    VertexTable<int> neighbours{};
    while (const auto first = reader.next()) {
        if (graph.Edges.size() == MaxEdges)
            throw IoError(TooManyEdges,
                          QT_TRANSLATE_NOOP("IoError",
                                            "в файле больше %1 рёбер: лишнее начинается (строка %2, позиция %3)"),
                          {std::to_string(MaxEdges), Line(*first), Column(*first)});
        const int u = ToVertex(*first, graph.VertexCount);
        const auto second = reader.next();
        if (!second)
            throw IoError(EdgeWithoutEnd,
                          QT_TRANSLATE_NOOP("IoError", "у ребра из вершины %1 нет второго конца (строка %2, позиция %3)"),
                          {std::to_string(u), Line(*first), Column(*first)});
        const int v = ToVertex(*second, graph.VertexCount);
        for (const int end : {u, v}) {
            if (++neighbours[end] > AdjacencySlots - 1)
                throw IoError(TooManyNeighbours,
                              QT_TRANSLATE_NOOP("IoError", "у вершины %1 больше %2 соседей (строка %3, позиция %4)"),
                              {std::to_string(end), std::to_string(AdjacencySlots - 1), Line(*first), Column(*first)});
        }
        graph.Edges.push_back({u, v});
    }
    return graph;
}

} // namespace

GraphText ReadGraphText(std::istream& in)
{
    StreamSource source(in);
    return ReadGraphBytes(source);
}

namespace {

// Why a file could not be opened: a missing file in a folder that is there,
// a folder on the way that is missing, or a folder in place of the file
// (which Windows refuses to open at all, as if access were denied).
int OpenFailure(int error, const std::filesystem::path& fileName)
{
    std::error_code ignored;
    if (error == EACCES && std::filesystem::is_directory(fileName, ignored))
        return EISDIR;
    if (error != ENOENT || !fileName.has_parent_path())
        return error;
    return std::filesystem::is_directory(fileName.parent_path(), ignored) ? ENOENT : ENOTDIR;
}

} // namespace

GraphText ReadGraphFile(const std::filesystem::path& fileName, const std::string& shownName)
{
    const std::string name = shownName.empty() ? NameForMessages(fileName.filename()) : shownName;
    // Opened without waiting, so that a named pipe with no writer cannot hold
    // the program; what was opened is then checked, not the name, so that
    // nothing swapped in between slips through.
    if (IsDeviceName(fileName))
        throw NotARegularFileError(name);
    const int descriptor = OpenForReading(fileName);
    if (descriptor < 0)
        throw SystemIoError(OpenFailure(errno, fileName), name, FileAction::Open);
    FileSource source(descriptor, PrintableText(name));
    switch (KindOfOpened(descriptor)) {
    case -2:
        throw SystemIoError(errno, name, FileAction::Open);
    case -1:
        throw SystemIoError(EISDIR, name, FileAction::Open);
    case 0:
        throw NotARegularFileError(name);
    default:
        break;
    }
    WaitOnReads(descriptor);
    return ReadGraphBytes(source);
}

void ApplyGraph(GraphState& graph, const GraphText& text)
{
    graph.VertexCount = text.VertexCount;
    graph.EdgeCount = static_cast<int>(text.Edges.size());
    graph.Edges = {};
    std::copy(text.Edges.begin(), text.Edges.end(), graph.Edges.begin() + 1);

    graph.StartVertex = 0;
    graph.NewRun = true;
    graph.CurrentVertex = 1;
    graph.Finished = false;
    graph.Adjacency = {};
    graph.Level = {};
    graph.Visited = {};
    graph.Dist = {};
    graph.TreeEdge = {};
    graph.Queue = {};
    graph.QueueLength = 0;
    graph.ScanPos = 0;
}

void LoadGraph(GraphState& graph, const std::filesystem::path& fileName, const std::string& shownName)
{
    ApplyGraph(graph, ReadGraphFile(fileName, shownName));
}

std::string FormatGraphText(int vertexCount, std::span<const TEdge> edges)
{
    std::string text = std::to_string(vertexCount);
    for (const TEdge& edge : edges)
        text += "\r\n" + std::to_string(edge.U) + " " + std::to_string(edge.V);
    return text;
}
