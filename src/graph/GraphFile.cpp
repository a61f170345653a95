#include "GraphFile.h"

#include "IntegerText.h"
#include "IoError.h"

#include <cerrno>
#include <fstream>
#include <optional>

namespace {

constexpr int CtrlZ = 26;
constexpr int Blank = 32;
// No graph file needs a number this long (only padding with zeros could make
// one); a longer run is rejected without being read to its end.
constexpr std::size_t MaxTokenLength = 64;

struct Token {
    std::string text;
    bool tooLong = false;
    int line = 0;
    int column = 0;
};

std::string Where(const Token& token)
{
    return "(строка " + std::to_string(token.line) + ", позиция " + std::to_string(token.column) + ")";
}

bool IsValidUtf8(const std::string& text)
{
    std::size_t i = 0;
    while (i < text.size()) {
        const auto lead = static_cast<unsigned char>(text[i]);
        const std::size_t length = lead < 0x80 ? 1 : (lead >> 5) == 0x6 ? 2 : (lead >> 4) == 0xE ? 3 : (lead >> 3) == 0x1E ? 4 : 0;
        if (length == 0 || i + length > text.size())
            return false;
        for (std::size_t k = 1; k < length; ++k)
            if ((static_cast<unsigned char>(text[i + k]) >> 6) != 0x2)
                return false;
        i += length;
    }
    return true;
}

// The token as the student should see it in a message: readable text stays,
// stray binary bytes are written as \xNN.
std::string Shown(const Token& token)
{
    std::string shown;
    const bool utf8 = IsValidUtf8(token.text);
    for (const char c : token.text) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte == 0x7F || (byte >= 0x80 && !utf8)) {
            static const char hex[] = "0123456789ABCDEF";
            shown += "\\x";
            shown += hex[byte >> 4];
            shown += hex[byte & 0xF];
        } else {
            shown += c;
        }
    }
    return "\"" + shown + (token.tooLong ? "…" : "") + "\"";
}

// Splits the input into runs of non-blank bytes, counting lines and columns
// (LF, CR LF and a lone CR all end a line).
class TokenReader {
public:
    explicit TokenReader(std::istream& in)
        : buffer_(*in.rdbuf())
    {
    }

    std::optional<Token> next()
    {
        int c = peek();
        while (c != EOF && c <= Blank) {
            if (c == CtrlZ)
                return std::nullopt;
            advance(c);
            c = peek();
        }
        if (c == EOF)
            return std::nullopt;

        Token token{.text = {}, .line = line_, .column = column_};
        while (c != EOF && c > Blank) {
            if (token.text.size() == MaxTokenLength) {
                token.tooLong = true;
                break;
            }
            token.text += static_cast<char>(c);
            advance(c);
            c = peek();
        }
        return token;
    }

private:
    int peek()
    {
        const auto c = buffer_.sgetc();
        return c == std::char_traits<char>::eof() ? EOF : static_cast<unsigned char>(c);
    }

    void advance(int c)
    {
        buffer_.sbumpc();
        const bool lineBreak = c == '\r' || (c == '\n' && previous_ != '\r');
        if (lineBreak) {
            ++line_;
            column_ = 1;
        } else if (c != '\n') {
            ++column_;
        }
        previous_ = c;
    }

    std::streambuf& buffer_;
    int line_ = 1;
    int column_ = 1;
    int previous_ = 0;
};

int ToInteger(const Token& token)
{
    const auto value = token.tooLong ? std::nullopt : ParseInteger(token.text);
    if (!value)
        throw IoError(InvalidNumber, Shown(token) + " — не целое число " + Where(token));
    return *value;
}

int ReadVertexCount(TokenReader& reader)
{
    const auto token = reader.next();
    if (!token)
        throw IoError(NoVertexCount, "файл пуст: в нём нет количества вершин");
    const int count = ToInteger(*token);
    if (count < 1 || count > MaxVertices)
        throw IoError(VertexCountOutOfRange, "количество вершин " + std::to_string(count) + " не от 1 до "
                                                 + std::to_string(MaxVertices) + " " + Where(*token));
    return count;
}

int ToVertex(const Token& token, int vertexCount)
{
    const int vertex = ToInteger(token);
    if (vertex < 1 || vertex > vertexCount)
        throw IoError(VertexOutOfRange, "номер вершины " + std::to_string(vertex) + " не от 1 до "
                                            + std::to_string(vertexCount) + " " + Where(token));
    return vertex;
}

} // namespace

GraphText ReadGraphText(std::istream& in)
{
    TokenReader reader(in);
    GraphText graph;
    graph.VertexCount = ReadVertexCount(reader);

    VertexTable<int> neighbours{};
    while (const auto first = reader.next()) {
        if (graph.Edges.size() == MaxEdges)
            throw IoError(TooManyEdges, "в файле больше " + std::to_string(MaxEdges) + " рёбер: лишнее начинается "
                                            + Where(*first));
        const int u = ToVertex(*first, graph.VertexCount);
        const auto second = reader.next();
        if (!second)
            throw IoError(EdgeWithoutEnd, "у ребра из вершины " + std::to_string(u) + " нет второго конца "
                                              + Where(*first));
        const int v = ToVertex(*second, graph.VertexCount);
        for (const int end : {u, v}) {
            if (++neighbours[end] > AdjacencySlots - 1)
                throw IoError(TooManyNeighbours, "у вершины " + std::to_string(end) + " больше "
                                                     + std::to_string(AdjacencySlots - 1) + " соседей "
                                                     + Where(*first));
        }
        graph.Edges.push_back({u, v});
    }
    return graph;
}

GraphText ReadGraphFile(const std::filesystem::path& fileName)
{
    const std::string shownName = fileName.filename().string();
    std::error_code ignored;
    if (std::filesystem::is_directory(fileName, ignored))
        throw SystemIoError(EISDIR, shownName, FileAction::Open);

    errno = 0;
    std::ifstream in(fileName, std::ios::binary);
    if (!in)
        throw SystemIoError(errno, shownName, FileAction::Open);
    try {
        return ReadGraphText(in);
    } catch (const std::ios_base::failure&) {
        // The file buffer throws when the system fails a read.
        throw IoError(DiskReadError, "не удалось прочитать файл \"" + shownName + "\" до конца");
    }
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

void LoadGraph(GraphState& graph, const std::filesystem::path& fileName)
{
    ApplyGraph(graph, ReadGraphFile(fileName));
}

std::string FormatGraphText(int vertexCount, std::span<const TEdge> edges)
{
    std::string text = std::to_string(vertexCount);
    for (const TEdge& edge : edges)
        text += "\r\n" + std::to_string(edge.U) + " " + std::to_string(edge.V);
    return text;
}
