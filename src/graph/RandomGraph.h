#pragma once

#include "GraphState.h"

#include <cstdint>
#include <filesystem>
#include <optional>
#include <random>
#include <string>
#include <string_view>
#include <vector>

// A random simple graph from a vertex count and a density in percent, saved
// as "random<k>.txt" under the first free number k.

using RandomEngine = std::mt19937;

constexpr int MinRandomVertices = 2;
constexpr int MaxDensity = 100;

// The generator's two edit fields, converted as the graph file's numbers are;
// no value when the text is not a number or lies outside the allowed range.
std::optional<int> VertexCountFromText(std::string_view text);
std::optional<int> DensityFromText(std::string_view text);

// Number of vertex pairs i < j of n vertices.
int PairCount(int vertexCount);

// density·K/100 rounded to the nearest integer, ties to the even one.
int EdgeCountForDensity(int vertexCount, int density);

// Draws edgeCount distinct pairs, each uniformly from those not drawn yet,
// smaller vertex first, in the order drawn. The pairs are drawn with
// PortableIndex, so an engine seeded alike gives the same edges everywhere.
std::vector<TEdge> DrawRandomEdges(int vertexCount, int edgeCount, RandomEngine& random);

// An index from 0 to count - 1 (count >= 1), uniformly, by arithmetic of our
// own: the standard fixes what the engine outputs, not what its
// distributions make of it. Outputs from the top `2^32 mod count` values up
// are drawn again; the index is the output modulo count.
std::uint32_t PortableIndex(RandomEngine& random, std::uint32_t count);

// The number that names a random graph: the same vertex count, density and
// number give the same graph on every machine and build. The engine is
// std::mt19937 seeded with the number.
constexpr long long MaxGraphNumber = 4294967295LL;
struct RandomGraphId {
    int VertexCount = 0;
    int Density = 0;
    std::uint32_t Number = 0;

    bool operator==(const RandomGraphId&) const = default;
};
std::optional<std::uint32_t> GraphNumberFromText(std::string_view text);

// A numbered graph's three parts as a teacher writes them down: decimal
// digits only (no sign, blank or hexadecimal), each within its range. On a
// bad part, nothing, and which part it was in `bad`.
enum class GraphIdPart { VertexCount, Density, Number };
std::optional<RandomGraphId> RandomGraphIdFromText(std::string_view vertexCount, std::string_view density,
                                                   std::string_view number, GraphIdPart& bad);
// The file text of a numbered graph, as GenerateNumberedGraphFile writes it.
std::string NumberedGraphText(const RandomGraphId& graph);
RandomEngine EngineForGraphNumber(std::uint32_t number);

std::string RandomFileName(long long number);

// Creates the first free random<k>.txt in the folder and writes the bytes.
// Never overwrites a file; on failure removes what it created and throws an
// IoError. Returns the path written.
std::filesystem::path WriteNumberedGraphFile(const std::filesystem::path& folder, const std::string& bytes);

// All of the above: draws the graph and writes its file. Returns the path.
std::filesystem::path GenerateRandomGraphFile(const std::filesystem::path& folder, int vertexCount, int density,
                                              RandomEngine& random);
// The same for a numbered graph.
std::filesystem::path GenerateNumberedGraphFile(const std::filesystem::path& folder, const RandomGraphId& graph);
