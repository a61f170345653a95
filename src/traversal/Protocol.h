#pragma once

#include "Mistakes.h"
#include "RandomGraph.h"
#include "StepHistory.h"

#include <array>
#include <map>
#include <optional>
#include <string>
#include <vector>

// The run as a table for a teacher: CSV in UTF-8 (RFC 4180: CR LF after each
// row), a header row, then one row a step:
// step,kind,source,vertex,from,skipped,queue,radius,diameter,vertex_level,parent.
// kind is start, discover, dequeue or finish; source is the traversal's
// source (empty at the finish); vertex is the vertex found (discover) or the
// head that left (dequeue); skipped lists the visited neighbours passed over
// and queue the queue after the step, each as numbers separated by spaces;
// radius only where one was recorded, diameter only at the finish;
// vertex_level and parent only where a vertex was found.

// How a question of prediction mode ended.
enum class AnswerVerdict {
    Right,        // right at the first try
    RightLater,   // right after one or more wrong tries
    Shown,        // the student asked to see the step
    Wrong,        // answered wrong, and left before trying again
};

// One question before a step: the first answer given, how many answers it
// took, how it ended, and the known mistakes its wrong answers made.
struct AnswerRecord {
    std::string FirstAnswer; // the vertex, "head" for the head leaving, or the number
    int Tries = 1;
    AnswerVerdict Verdict = AnswerVerdict::Right;
    std::vector<Mistake> Mistakes; // one for each wrong answer that made a known mistake

    bool operator==(const AnswerRecord&) const = default;
};

// What the questions of a kind came to, for the score.
struct ScoreLine {
    int Asked = 0;
    int Right = 0;      // at the first try
    int RightLater = 0; // after wrong tries
    int Shown = 0;
    int Wrong = 0;
};
enum class ScoreKind { Discoveries, Dequeues, Levels, Radii, Diameter };
constexpr int ScoreKinds = 5;
using Score = std::array<ScoreLine, ScoreKinds>;

// The kind of question a step asks first.
ScoreKind ScoreKindOf(const StepOutcome& step);

// The questions a step asked: what it does (of the step's kind), and after
// a discovery predicted right, the level of the vertex found.
struct ProtocolAnswer {
    ScoreKind Kind = ScoreKind::Discoveries;
    std::optional<AnswerRecord> Step;
    std::optional<AnswerRecord> Level;

    bool operator==(const ProtocolAnswer&) const = default;
};

// The score of the answers up to step `lastStep`: each question counted once.
Score ScoreOf(const std::map<int, ProtocolAnswer>& answers, int lastStep);
// The known mistakes made up to step `lastStep`, each wrong answer counted.
MistakeCounts MistakesOf(const std::map<int, ProtocolAnswer>& answers, int lastStep);

// The spreadsheet a protocol is written for: the standard form, or the one
// that spreadsheets set to Russian read (semicolons, a byte order mark).
enum class ProtocolForm { Standard, RussianSpreadsheet };

// Rows for every step of the whole run, whatever step the history is at.
// With answers, the answer columns go between diameter and vertex_level:
// answer, verdict (right, right-later, shown or wrong; empty where the step
// asked nothing), then tries, level, level_verdict, level_tries, and
// mistake and level_mistake (the code of the known mistake the question's
// first wrong answer made, see MistakeCode; empty where none); after a blank
// row, the score of the answers by kind: score,asked,right,right_later,
// shown,wrong (asked is the sum of the other four); after another, the
// mistakes made: mistake,count, a row each kind.
// A numbered random graph is named at the very end, after a blank row:
// graph,vertices,density,number then random,n,density,number.
// With `upToStep`, only the steps up to it (in prediction mode, so that the
// protocol answers no question not yet asked).
std::string FormatProtocol(const StepHistory& history, const std::map<int, ProtocolAnswer>* answers = nullptr,
                           ProtocolForm form = ProtocolForm::Standard, const RandomGraphId* randomGraph = nullptr,
                           std::optional<int> upToStep = std::nullopt);
