#pragma once

#include "GraphState.h"

#include <filesystem>
#include <istream>
#include <span>
#include <string>
#include <vector>

// The graph text file: integers separated by blanks (any byte of value 32
// or less; the line structure means nothing to the reader). The first number
// is the vertex count, every following pair is one undirected edge. Ctrl-Z
// (byte 26) ends the file early. A UTF-8 byte order mark at the very start
// is skipped.
//
// As written by the program: the vertex count alone on the first line, then
// each edge "u v" on a line of its own, lines separated by CR LF and no line
// break after the last number. Four vertices with edges (1,3), (2,4), (1,2)
// are the 16 bytes "4\r\n1 3\r\n2 4\r\n1 2".

// No graph file is larger: the largest sensible one (the complete graph on
// 20 vertices) takes under 2 KiB. Reading stops here with an error.
constexpr std::size_t MaxGraphFileBytes = 1024 * 1024;

// A graph as read from a file, checked against the limits of the tables.
struct GraphText {
    int VertexCount = 0;
    std::vector<TEdge> Edges;
};

// Reads and checks a whole graph text. Stops at the first fault or passed
// limit with an IoError that names the line and column of the culprit.
GraphText ReadGraphText(std::istream& in);

// Opens the file and reads it as above. Only ordinary files (or links to
// them) are read; anything else is refused at once, without waiting.
// Messages name the file `shownName`, by default its base name.
GraphText ReadGraphFile(const std::filesystem::path& fileName, const std::string& shownName = {});

// Puts a read graph into the state and resets the whole traversal so that
// the next step starts afresh from vertex 1. Leaves the lists empty for
// BuildAdjacency.
void ApplyGraph(GraphState& graph, const GraphText& text);

// Reads the named file into the state: all or nothing. On any error the
// state is exactly as it was.
void LoadGraph(GraphState& graph, const std::filesystem::path& fileName, const std::string& shownName = {});

// The bytes the program writes for a graph, in the layout described above.
std::string FormatGraphText(int vertexCount, std::span<const TEdge> edges);
