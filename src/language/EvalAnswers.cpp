// ANS, ANS(n) and the answer-as-text token of Library text commands.
#include "language/EvalAnswers.h"

#include "format/ValueText.h"
#include "language/EvalStack.h"
#include "language/LanguageHost.h"

namespace handlers {

using namespace eval;

namespace {

constexpr int AnswerTextLength = 250;

// The answer of block v, or null when v names no block.
const Matrix* blockAnswer(Interpreter& in, int v) {
    if (v < 0 || v >= in.host->blockCount()) return nullptr;
    return in.host->blockAnswer(v);
}

// v = ANS index - n + 1; 14 when that lies before the first block.
ErrorCode answerIndex(Interpreter& in, double n, int& v) {
    v = truncToInt(double(in.host->ansIndex()) - n + 1.0);
    return v < 0 ? err::InvalidParameter : err::None;
}

}  // namespace

ErrorCode answer(Interpreter& in, const Token&, bool) {
    return pushCopy(in, blockAnswer(in, in.host->ansIndex()));
}

ErrorCode answerBack(Interpreter& in, const Token&, bool) {
    if (!hasValues(in, 1)) return err::NotEnoughParameters;
    double n = 0.0;
    if (!realOf(topSlot(in), n)) return err::InvalidParameter;
    if (n < 1.0) return err::InvalidParameter;
    // No block list being evaluated (a workspace function's own blocks are
    // not the main list): there is no earlier answer, which reads as 0.
    if (in.host->blockCount() == 0) return copyValMatrix(&topSlot(in), 0.0, 0.0);
    int v = 0;
    if (ErrorCode error = answerIndex(in, n, v)) return error;
    return assignCopy(topSlot(in), blockAnswer(in, v));
}

ErrorCode answerText(Interpreter& in, const Token& token, bool) {
    // As for ANS(n): without a block list the text is the one blank that
    // stands for a missing answer.
    if (in.host->blockCount() == 0) return pushText(in, u" ");
    int v = 0;
    if (ErrorCode error = answerIndex(in, token.operand.number, v)) return error;
    const Matrix* value = blockAnswer(in, v);
    if (!value) return pushText(in, u" ");
    if (value->type == MATRIX_STRING) return pushCopy(in, value);
    const std::u16string text = formatShort(value, AnswerTextLength);
    return pushText(in, text.c_str());
}

}  // namespace handlers
