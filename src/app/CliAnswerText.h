// A block's answer as sumora-cli shows it on its own, without the report's
// header and expression lines: "error N: message" for a block in error, a
// string's text, a number's displayed text, a matrix's displayed cells.
#pragma once
#include <string>

#include "program/EvalRun.h"

// One line, no "\n": a matrix's cells joined by ", " within a row and its
// rows by " | "; empty for an empty answer or an empty line.
std::string plainAnswer(const BlockOutcome& outcome);

// Lines each ending "\n", as the block list shows the answer: a matrix as a
// grid, every column right-aligned; nothing for an empty answer.
std::string gridAnswer(const BlockOutcome& outcome);
