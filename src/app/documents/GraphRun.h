#pragma once

#include "GraphFile.h"
#include "RandomGraph.h"
#include "StepHistory.h"

// A graph as the loader reads it, from a file or a numbered graph's text,
// ready for a run. (Qt Core alone: the protocol on the terminal needs it.)
StepHistory RunOf(const GraphText& text);
GraphText NumberedGraph(const RandomGraphId& id);
