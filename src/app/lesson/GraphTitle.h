#pragma once

#include "RandomGraph.h"

#include <QString>

#include <optional>

// What the graph on screen is called. It is kept as what it is (a file, an
// example, a new graph) and worded only when shown, so that it follows a
// change of language.
struct GraphTitle {
    enum class Kind { None, File, Example, NewGraph, Link };

    Kind kind = Kind::None;
    // File: the file's name as shown ("g5.txt"); Example: the example's file
    // ("petersen.txt"), by which its title is found.
    QString name;
    // File: the numbered random graph just written to it, if it is one.
    std::optional<RandomGraphId> randomGraph;

    static GraphTitle file(const QString& fileName) { return {Kind::File, fileName, {}}; }
    static GraphTitle numberedRandom(const QString& fileName, const RandomGraphId& id)
    {
        return {Kind::File, fileName, id};
    }
    static GraphTitle example(const QString& file) { return {Kind::Example, file, {}}; }
    static GraphTitle newGraph() { return {Kind::NewGraph, {}, {}}; }
    // A graph that came in a lesson link (in a browser).
    static GraphTitle link() { return {Kind::Link, {}, {}}; }

    bool operator==(const GraphTitle&) const = default;
};
