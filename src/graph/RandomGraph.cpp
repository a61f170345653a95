/*
 * Turns a vertex count, a density and a random engine into a list of edges, formats it as text and
 * stores it in a new file. The count and density give the number of edges, that many pairs are
 * drawn, and the text goes to the first free file name. A numbered graph seeds an engine of its
 * own, while GenerateRandomGraphFile advances the caller's, so repeated calls continue one
 * sequence. A graph number keeps its meaning only while the order of the pair table and the engine
 * outputs used per draw stay as they are.
 */
#include "RandomGraph.h"

#include "GraphFile.h"
#include "IntegerText.h"
#include "IoError.h"
#include "PlatformFiles.h"

#include <cerrno>
#include <cstdio>
#include <memory>

namespace {

std::optional<int> InRange(std::optional<int> value, int low, int high)
{
    if (value && *value >= low && *value <= high)
        return value;
    return std::nullopt;
}

struct FileCloser {
    void operator()(std::FILE* file) const { std::fclose(file); }
};
using FileHandle = std::unique_ptr<std::FILE, FileCloser>;

// Writes and closes; gives the errno of the first failure, or 0.
int WriteAndClose(FileHandle file, const std::string& bytes)
{
    // Cleared first, so that an old value is not taken for this failure; where the library sets
    // none, EIO stands in, since 0 would mean success.
    errno = 0;
    const bool written = std::fwrite(bytes.data(), 1, bytes.size(), file.get()) == bytes.size()
                         && std::fflush(file.get()) == 0;
    int error = written ? 0 : (errno ? errno : EIO);
    // The handle lets go before fclose, or its deleter would close the file a second time. The
    // file is closed even after a failed write, but that first error is the one kept.
    if (std::fclose(file.release()) != 0 && error == 0)
        error = errno ? errno : EIO;
    return error;
}

} // namespace

std::optional<int> VertexCountFromText(std::string_view text)
{
    return InRange(ParseInteger(text), MinRandomVertices, MaxVertices);
}

std::optional<int> DensityFromText(std::string_view text)
{
    return InRange(ParseInteger(text), 0, MaxDensity);
}

int PairCount(int vertexCount)
{
    // One of two neighbouring integers is even, so the division is exact: 5 vertices give 4 * 5 /
    // 2 = 10.
    return (vertexCount - 1) * vertexCount / 2;
}

int EdgeCountForDensity(int vertexCount, int density)
{
    const int product = density * PairCount(vertexCount);
    const int whole = product / 100;
    const int rest = product % 100;
    // With 10 pairs, density 25 gives 250, whole 2 and rest 50, and stays at the even 2; density
    // 35 gives whole 3 and rest 50, and goes up to 4.
    if (rest > 50 || (rest == 50 && whole % 2 == 1))
        return whole + 1;
    return whole;
}

std::vector<TEdge> DrawRandomEdges(int vertexCount, int edgeCount, RandomEngine& random)
{
    // Every pair i < j in the order (1,2), (1,3), ..., (n-1,n). A drawn pair
    // is replaced by the last one still in the table, so each draw is
    // uniform over the pairs not written yet.
    std::vector<TEdge> pairs;
    for (int i = 1; i <= vertexCount; ++i)
        for (int j = i + 1; j <= vertexCount; ++j)
            pairs.push_back({i, j});

    std::vector<TEdge> drawn;
    // Asking for more edges than there are pairs yields every pair once, since the loop also ends
    // when the table is empty.
    for (int k = 0; k < edgeCount && !pairs.empty(); ++k) {
        const std::size_t r = PortableIndex(random, std::uint32_t(pairs.size()));
        drawn.push_back(pairs[r]);
        // With (1,2), (1,3), (2,3) and r = 0, (2,3) moves into the first slot and the table
        // shrinks to two. If r is the last slot, the pair is copied onto itself and then removed.
        pairs[r] = pairs.back();
        pairs.pop_back();
    }
    return drawn;
}

std::uint32_t PortableIndex(RandomEngine& random, std::uint32_t count)
{
    // The rejection below counts on the engine covering the full 32-bit range.
    static_assert(RandomEngine::min() == 0 && RandomEngine::max() == 0xFFFFFFFFu);
    // 2^32 mod count, computed in 32 bits: (2^32 - count) mod count.
    const std::uint32_t unevenTop = (0u - count) % count;
    for (;;) {
        const std::uint32_t output = std::uint32_t(random());
        // For count 10, unevenTop is 6, so the outputs 4294967290 to 4294967295 are drawn again
        // and each index keeps 429496729 outputs. A plain modulo would favour the low indices. A
        // power of two gives unevenTop 0 and accepts every output.
        if (output <= 0xFFFFFFFFu - unevenTop)
            return output % count;
    }
}

std::optional<std::uint32_t> GraphNumberFromText(std::string_view text)
{
    const std::optional<long long> value = DecimalDigits(text);
    // Compared as long long before narrowing, since 4294967296 would otherwise wrap to 0.
    if (!value || *value > MaxGraphNumber)
        return std::nullopt;
    return std::uint32_t(*value);
}

std::optional<RandomGraphId> RandomGraphIdFromText(std::string_view vertexCount, std::string_view density,
                                                   std::string_view number, GraphIdPart& bad)
{
    const auto decimal = [](std::string_view text, int low, int high) -> std::optional<int> {
        const std::optional<long long> value = DecimalDigits(text);
        return value && *value >= low && *value <= high ? std::optional<int>(int(*value)) : std::nullopt;
    };
    const std::optional<int> count = decimal(vertexCount, MinRandomVertices, MaxVertices);
    const std::optional<int> percent = decimal(density, 0, MaxDensity);
    const std::optional<std::uint32_t> id = GraphNumberFromText(number);
    // When several parts are wrong, the first in this order is reported; on success `bad` is left
    // untouched.
    if (!count)
        bad = GraphIdPart::VertexCount;
    else if (!percent)
        bad = GraphIdPart::Density;
    else if (!id)
        bad = GraphIdPart::Number;
    else
        return RandomGraphId{*count, *percent, *id};
    return std::nullopt;
}

std::string NumberedGraphText(const RandomGraphId& graph)
{
    // A fresh engine on each call, so earlier draws cannot change the text.
    RandomEngine engine = EngineForGraphNumber(graph.Number);
    const auto edges = DrawRandomEdges(graph.VertexCount, EdgeCountForDensity(graph.VertexCount, graph.Density), engine);
    return FormatGraphText(graph.VertexCount, edges);
}

RandomEngine EngineForGraphNumber(std::uint32_t number)
{
    return RandomEngine(number);
}

std::string RandomFileName(long long number)
{
    return "random" + std::to_string(number) + ".txt";
}

std::filesystem::path WriteNumberedGraphFile(const std::filesystem::path& folder, const std::string& bytes)
{
    // Counting starts at 1 each time, so gaps are filled: with random1.txt and random3.txt
    // present, random2.txt is written.
    for (long long number = 1;; ++number) {
        const std::filesystem::path path = folder / RandomFileName(number);
        std::error_code ignored;
        // If the test itself fails it gives false without throwing, and the creation below then
        // reports the real error.
        if (std::filesystem::exists(path, ignored))
            continue;
        // Exclusively, so a file that appeared since the test above is never
        // overwritten; then the next number is tried.
        FileHandle file(CreateExclusively(path));
        if (!file) {
            if (errno == EEXIST)
                continue;
            throw SystemIoError(errno, NameForMessages(path.filename()), FileAction::Create);
        }
        // The handle is moved in and the file closed before the removal, as Windows normally
        // refuses to delete an open file. A failed removal is ignored, so the write error is what
        // the caller sees.
        if (const int error = WriteAndClose(std::move(file), bytes)) {
            std::filesystem::remove(path, ignored);
            throw SystemIoError(error, NameForMessages(path.filename()), FileAction::Write);
        }
        return path;
    }
}

std::filesystem::path GenerateRandomGraphFile(const std::filesystem::path& folder, int vertexCount, int density,
                                              RandomEngine& random)
{
    // Drawing comes before any file is created, so the caller's engine has advanced even if the
    // writing then throws.
    const auto edges = DrawRandomEdges(vertexCount, EdgeCountForDensity(vertexCount, density), random);
    return WriteNumberedGraphFile(folder, FormatGraphText(vertexCount, edges));
}

std::filesystem::path GenerateNumberedGraphFile(const std::filesystem::path& folder, const RandomGraphId& graph)
{
    return WriteNumberedGraphFile(folder, NumberedGraphText(graph));
}
