// The token handlers: the core tokens, built-in functions, answers, matrix
// building, ranges and indexing (the token table names each code's handler).
// Each handler works on the Interpreter's stack (slot t = the slot at `top`
// when the token starts) and returns an ErrorCode:
//   6  an index range with no or more than two indexes
//   8  save/load without a string name
//   9  eval of something that is not a string
//   11 fewer values on the stack than the token needs
//   13 mat reaching past the stack limit
//   14 invalid parameter value (counts below 1, ANS(0), bad indexes, a string
//      where a number is needed)
//   62 a matrix over 640000 elements (or over 65535 rows or columns)
//   and the codes of the matrix library, the tokenizer (eval) and the host
//   (save 64, load 59).
#pragma once
#include "language/ErrorCode.h"
#include "language/EvalStack.h"
#include "language/Interpreter.h"
#include "language/Token.h"
#include "values/Matrix.h"

// The selection rows r1..r2, columns c1..c2 of source (indexes from 1) into
// destination. String source: r1 = r2 = 1, c1 below 1 the whole text; 14 for
// c2 past the end or c1 > c2. Numeric source: r1 below 1 all rows, c1 below 1
// all columns; r1 = r2 = 1 is a linear selection counting all elements in
// row-major order; 14 for indexes past the end or reversed; 62 when the
// selection has more than 65535 columns. destination must not be source.
ErrorCode extract(const Matrix& source, int r1, int r2, int c1, int c2, Matrix& destination);

namespace handlers {
// The core tokens (Evaluator.cpp): literals, i, the four operators (codes
// of the matrix library, which joins two strings on +), negation (55 for a
// text) and the element-wise mark, which the evaluator reads before the
// line runs.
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

// Answers: ANS, ANS(n), the answer-as-text token of Library text commands.
ErrorCode answer(Interpreter&, const Token&, bool);
ErrorCode answerBack(Interpreter&, const Token&, bool);
ErrorCode answerText(Interpreter&, const Token&, bool);

// Functions of one value (slot t is replaced).
ErrorCode det(Interpreter&, const Token&, bool);
ErrorCode inv(Interpreter&, const Token&, bool);
ErrorCode transpose(Interpreter&, const Token&, bool);
ErrorCode rref(Interpreter&, const Token&, bool);
ErrorCode realPart(Interpreter&, const Token&, bool);
ErrorCode imagPart(Interpreter&, const Token&, bool);
ErrorCode identity(Interpreter&, const Token&, bool);
ErrorCode evalText(Interpreter&, const Token&, bool degrees);

// Functions of two values.
ErrorCode zero(Interpreter&, const Token&, bool);
ErrorCode round(Interpreter&, const Token&, bool);

// Building matrices and ranges.
ErrorCode mat(Interpreter&, const Token&, bool);
ErrorCode matrixLiteral(Interpreter&, const Token&, bool);
ErrorCode range(Interpreter&, const Token&, bool);
ErrorCode wholeRange(Interpreter&, const Token&, bool);

// Indexing.
ErrorCode indexRange(Interpreter&, const Token&, bool);
ErrorCode extractRange(Interpreter&, const Token&, bool);
ErrorCode subscriptRead(Interpreter&, const Token&, bool);

// Files of the script directory, through the host.
ErrorCode save(Interpreter&, const Token&, bool);
ErrorCode load(Interpreter&, const Token&, bool);
}  // namespace handlers
