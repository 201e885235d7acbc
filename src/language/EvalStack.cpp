/*
 * Does the stack work that is more than a few inline steps: copying any value into a slot, pushing
 * text and checking an argument count. readCount leaves top alone, so its callers drop the count
 * and arguments themselves.
 */
#include "language/EvalStack.h"

namespace eval {

ErrorCode copyValue(Matrix& dst, const Matrix* src) {
    if (!src || src->type == MATRIX_EMPTY || src->capacity == 0) return copyValMatrix(&dst, 0.0, 0.0);
    return copyMatMatrix(&dst, src);
}

ErrorCode pushText(Interpreter& in, const char16_t* text) {
    if (!roomForPush(in)) return err::StackOverflow;
    ++in.top;
    return copyStrMatrix(&topSlot(in), text);
}

ErrorCode readCount(const Interpreter& in, int& count) {
    if (!hasValues(in, 1)) return err::NotEnoughParameters;
    double x;
    if (!realOf(in.stack[in.top], x)) return err::InvalidParameter;
    count = truncToInt(x);
    // Truncation comes first, so -0.5 counts as 0 and passes.
    if (count < 0) return err::WrongParameterCount;
    // The values below the count occupy slots 5..top-1.
    if (count > int(in.top) - FirstValueSlot) return err::NotEnoughParameters;
    return err::None;
}

}  // namespace eval
