// The work of "sumora-cli eval" and "run": lines of text committed one by
// one as blocks of a fresh Program, as typing each and pressing EXE on the
// last block would, or the blocks of a loaded workspace; and the outcome of
// every block for the report.
#pragma once
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "format/FormatSettings.h"
#include "program/Program.h"

struct EvalOptions {
    FormatCode format = 5;
    bool polar = false;    // polarForm of the format slot
    bool round = false;    // roundResults of the format slot
    bool degrees = false;  // every block in degrees
};

// One input line after its commit.
struct BlockOutcome {
    std::u16string text;       // the line as committed
    std::u16string header;     // the export header line ("--...R")
    uint16_t state = 0;
    std::u16string message;    // errorMessage of the state, when not 0
    int type = 0;              // the answer's type 0-3
    int rows = 0;
    int cols = 0;
    std::vector<std::u16string> cells;  // formatNumber of each element, row-major
    std::vector<double> re, im;         // each element's parts (numeric answers)
    std::u16string string;              // a string answer's text
    std::u16string answerLines;         // the export answer lines, "\n" ends
};

// Puts the options into the Program's current format slot.
void applyEvalOptions(Program& program, const EvalOptions& options);

// Splits input into lines ("\n", a "\r" before it dropped; no line after a
// final "\n"), commits each with form 0 and hands its outcome to `sink`
// right away. Each outcome is taken just after its own commit: later lines
// never change an earlier block, and past 101 blocks the list drops its
// first blocks, so collecting at the end would lose them. `stopped`, when
// given, is asked before each line: once it answers true, no further line is
// committed. Returns the number of lines committed.
int evaluateLines(Program& program, const EvalOptions& options, std::u16string_view input,
                  const std::function<void(const BlockOutcome&)>& sink,
                  const std::function<bool()>& stopped = {});

// The outcome of a block as it now stands; `line` is reported as its text.
BlockOutcome describeBlock(Program& program, const Block& block, std::u16string_view line);
// The outcomes of the list's first `count` blocks (all with -1), in order:
// the report of a loaded workspace or of a script run.
void reportBlocks(Program& program, int count,
                  const std::function<void(const BlockOutcome&)>& sink);

// The default report entry of one outcome (UTF-8, "\n" line ends): the
// export layout with answers, an error state showing one line of a tab,
// "error ", the code, ": " and the message instead of answer lines.
std::string textReportEntry(const BlockOutcome& outcome);
