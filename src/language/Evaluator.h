// The evaluator: runs an ordered Token array on the Interpreter's stack.
//
// Stack: 90 slots, base 4 (top 4 = empty, the first value goes into slot 5),
// an evaluation may not start with top >= 80 and top must stay in [4, 80)
// after every token. Every entry point restores top and the element-wise flag
// before it returns, so nested evaluations (function blocks, eval, workspace
// calls, Libraries) leave the outer one unchanged. Nesting deeper than the
// stack allows ends with 13, whether it is bounded by slots or not.
// Nothing throws out of these functions: a failed allocation anywhere below
// (host, formatter, tokenizer) is reported as 56 "Value out of bounds", the
// code the matrix library uses for storage it cannot have.
#pragma once
#include "language/CompiledLine.h"
#include "language/ErrorCode.h"
#include "language/Interpreter.h"
#include "language/Token.h"
#include "values/Matrix.h"

// Evaluates `tokens` (null: the result is 0) and copies the final top value
// into `result` when given, also after an error. With in.roundResults set,
// numeric results are rounded to 14 significant digits after every class 1/5
// token and to 12 at the end. Returns 0 or the first error: 11 too few
// values, 13 stack or nesting overflow, codes of the tokens, of the matrix
// library, or of Library n as ((n<<8)|c).
ErrorCode evaluate(Interpreter& in, const Token* tokens, Matrix* result, bool degrees);
// The same, with the decoded form the caller keeps beside the tokens
// (CompiledLine.h; null: none). It is decoded here when it does not hold
// these tokens; the outcome is evaluate's in every respect.
ErrorCode evaluate(Interpreter& in, const Token* tokens, CompiledLine* line, Matrix* result, bool degrees);

// The part of that evaluate done before anything else: a line of a shape
// the CompiledLine sorts out, with plain numbers for values, run at once.
// True when it ran (its outcome is 0 and its value is in `result` when
// given); false, with nothing changed, when it is for evaluate to do.
// (Inline: the script runner's step through a loop goes through here.)
namespace WholeLine {
constexpr int Slots = 4;  // the most values the token walk would hold for one
constexpr int MaxNesting = Interpreter::StackLimit - Interpreter::StackBase;
}  // namespace WholeLine
// Only where the walk would have room for the line's values, could nest
// and would not round.
inline bool wholeLinesAllowed(const Interpreter& in) {
    return in.shortcuts && !in.roundResults && in.evalDepth < WholeLine::MaxNesting &&
           in.top + WholeLine::Slots < Interpreter::StackLimit;
}
bool evaluateWholeAfresh(Interpreter& in, const Token* tokens, CompiledLine& line, Matrix* result);
inline bool evaluateWhole(Interpreter& in, const Token* tokens, CompiledLine& line, Matrix* result) {
    // Sorted afresh for new tokens, its places for a new name table.
    if (!line.sorts(tokens) || line.placesVersion != in.variables.namesVersion) [[unlikely]]
        return evaluateWholeAfresh(in, tokens, line, result);
    return line.run && wholeLinesAllowed(in) && line.run(in, line, tokens, result);
}
// evaluateWhole for a caller that knows wholeLinesAllowed(in) holds (a
// runner stepping whole lines, none of which changes what it tests).
inline bool evaluateWholeAllowed(Interpreter& in, const Token* tokens, CompiledLine& line, Matrix* result) {
    if (!line.sorts(tokens) || line.placesVersion != in.variables.namesVersion) [[unlikely]]
        return evaluateWholeAfresh(in, tokens, line, result);
    return line.run && line.run(in, line, tokens, result);
}

// The pass made once per graphed block before it is sampled: Library tokens
// get their doGraph (when `graphed`) and then doOperation, workspace calls run
// in graph mode. Returns -1 when a Library drew the block itself (also inside
// a workspace call), a workspace call's error, 11/13 from the stack checks,
// else 0 (other token errors are not reported). No result is stored. The
// first three arguments are only passed on to the Libraries, and to the
// workspace calls through in.graphPass while the pass runs.
int evaluateForGraph(Interpreter& in, void* sampleContext, void* plotRecords, int* plotRecordCount,
                     const Token* tokens, bool graphed, bool degrees);

// Executes one token of the program's own (Library number 0) on the stack.
// Codes it does not know (and Library codes) do nothing and return 0.
ErrorCode executeToken(Interpreter& in, TokenCode code, const Token& token, bool degrees);

// Rounds every non-zero, finite real and imaginary part of a numeric value to
// `digits` significant digits (fewer than 1 counts as 1; 17 and more leave the
// value as it is). Strings and empty records are left alone.
void roundDigits(Matrix& value, int digits);

// Every stack slot holding more than one cell of storage becomes the
// canonical 0 with one-cell arrays, releasing large intermediate results.
void shrinkStack(Interpreter& in);

namespace handlers {
// The core tokens' handlers (TokenTable.h): literals, i, the four operators
// (codes of the matrix library, which joins two strings on +), negation (55
// for a text) and the element-wise mark, which the evaluator reads before
// the line runs.
ErrorCode literal(Interpreter&, const Token&, bool);
ErrorCode imaginaryUnit(Interpreter&, const Token&, bool);
ErrorCode textLiteral(Interpreter&, const Token&, bool);
ErrorCode add(Interpreter&, const Token&, bool);
ErrorCode subtract(Interpreter&, const Token&, bool);
ErrorCode multiply(Interpreter&, const Token&, bool);
ErrorCode divide(Interpreter&, const Token&, bool);
ErrorCode negate(Interpreter&, const Token&, bool);
ErrorCode elementWiseMark(Interpreter&, const Token&, bool);
ErrorCode workspaceCall(Interpreter&, const Token&, bool);  // through the host, not in graph mode
}  // namespace handlers
