// Built-in functions of one and two values: det inv T rref re im I eval
// zero round.
#include "language/Builtins.h"

#include <memory>

#include "language/EvalStack.h"
#include "language/Evaluator.h"
#include "language/Tokenizer.h"

namespace handlers {

using namespace eval;

namespace {

// v becomes a rows x cols matrix of zeros.
ErrorCode zeros(Matrix& v, uint16_t rows, uint16_t cols) {
    if (ErrorCode error = resizeMatrix(&v, rows, cols)) return error;
    const size_t cells = size_t(rows) * cols;
    for (size_t i = 0; i < cells; ++i) {
        v.re[i] = 0.0;
        v.im[i] = 0.0;
    }
    return err::None;
}

}  // namespace

ErrorCode det(Interpreter& in, const Token&, bool) {
    if (!hasValues(in, 1)) return err::NotEnoughParameters;
    double re = 0.0, im = 0.0;
    if (ErrorCode error = detMatrix(&topSlot(in), &re, &im)) return error;
    return copyValMatrix(&topSlot(in), re, im);
}

ErrorCode inv(Interpreter& in, const Token&, bool) {
    if (!hasValues(in, 1)) return err::NotEnoughParameters;
    return invMatrix(&topSlot(in));
}

ErrorCode transpose(Interpreter& in, const Token&, bool) {
    if (!hasValues(in, 1)) return err::NotEnoughParameters;
    return transMatrix(&topSlot(in));
}

ErrorCode rref(Interpreter& in, const Token&, bool) {
    if (!hasValues(in, 1)) return err::NotEnoughParameters;
    return rrefMatrix(&topSlot(in));
}

namespace {
// Element by element over a numeric value; a string is left as it is.
template <typename Change>
ErrorCode eachElement(Interpreter& in, Change change) {
    if (!hasValues(in, 1)) return err::NotEnoughParameters;
    Matrix& v = topSlot(in);
    if (!isNumeric(v)) return err::None;
    size_t n = elementCount(v);
    if (n > v.capacity) n = v.capacity;
    for (size_t i = 0; i < n; ++i) change(v.re[i], v.im[i]);
    return err::None;
}
}  // namespace

ErrorCode realPart(Interpreter& in, const Token&, bool) {
    return eachElement(in, [](double&, double& im) { im = 0.0; });
}

ErrorCode imagPart(Interpreter& in, const Token&, bool) {
    return eachElement(in, [](double& re, double& im) {
        re = im;
        im = 0.0;
    });
}

ErrorCode identity(Interpreter& in, const Token&, bool) {
    if (!hasValues(in, 1)) return err::NotEnoughParameters;
    int n = 0;
    if (!intOf(topSlot(in), n)) return err::InvalidParameter;
    if (n <= 0 || double(n) * n > MaxElements) return err::MatrixTooBig;
    Matrix& v = topSlot(in);
    if (ErrorCode error = zeros(v, uint16_t(n), uint16_t(n))) return error;
    for (int i = 0; i < n; ++i) v.re[size_t(i) * n + i] = 1.0;
    return err::None;
}

ErrorCode evalText(Interpreter& in, const Token&, bool degrees) {
    if (!hasValues(in, 1)) return err::NotEnoughParameters;
    Matrix& v = topSlot(in);
    if (!isString(v)) return err::IncompatibleTypes;
    Token* compiled = nullptr;
    if (ErrorCode error = tokenize(in, textOf(v), &compiled)) return error;
    std::unique_ptr<Token, void (*)(Token*)> tokens(compiled, releaseTokens);
    // The nested evaluation runs above slot t and leaves its value there; the
    // text in slot t is no longer needed once it is compiled.
    return evaluate(in, tokens.get(), &v, degrees);
}

ErrorCode zero(Interpreter& in, const Token&, bool) {
    if (!hasValues(in, 2)) return err::NotEnoughParameters;
    int p = 0, q = 0;
    if (!intOf(in.stack[in.top - 1], p) || !intOf(topSlot(in), q)) return err::InvalidParameter;
    if (p < 1 || q < 1) return err::InvalidParameter;
    // Also bounded by the 16-bit row and column counts of a record.
    if (double(p) * q > MaxElements || p > MaxDimension || q > MaxDimension) return err::MatrixTooBig;
    --in.top;
    Matrix& v = topSlot(in);
    return zeros(v, uint16_t(p), uint16_t(q));
}

ErrorCode round(Interpreter& in, const Token&, bool) {
    if (!hasValues(in, 2)) return err::NotEnoughParameters;
    --in.top;
    Matrix& x = topSlot(in);
    const Matrix& digits = in.stack[in.top + 1];
    if (x.type == MATRIX_STRING || digits.type == MATRIX_STRING) return err::InvalidParameter;
    int n = 0;
    if (!intOf(digits, n) || !isNumeric(x)) return err::InvalidParameter;
    roundDigits(x, n);
    return err::None;
}

}  // namespace handlers
