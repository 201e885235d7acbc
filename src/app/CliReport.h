// The report of sumora-cli on standard output: one entry per block, in the
// text layout of EvalRun.h or as one JSON object per line. The report is a
// contract, so a failed write is never ignored: it is remembered and
// finishReport says so.
#pragma once
#include <functional>
#include <string_view>

#include "program/EvalRun.h"

// Writes bytes of the report to standard output.
void writeReport(std::string_view bytes);

// How each block is written: the text layout, a JSON line, or only the
// answer on one line (CliAnswerText.h).
enum class ReportStyle { Text, Json, Plain };

// A sink that writes each outcome as a report entry; counts the blocks in
// error into `errors` when given.
std::function<void(const BlockOutcome&)> reportWriter(ReportStyle style, int* errors = nullptr);

// The JSON entry of one outcome (one line with its "\n").
std::string jsonReportEntry(const BlockOutcome& outcome);

// Flushes standard output. False when any write of the report failed; the
// failure and its reason are then reported on standard error.
bool finishReport();
