// Reading parts of a value: index ranges, extraction with "[ ]" after a
// value, subscripted reads of variables and of the previous answer.
#include <string>
#include <utility>

#include "language/Assignment.h"
#include "language/Builtins.h"
#include "language/LanguageHost.h"

namespace eval {

ErrorCode indexBounds(const Matrix& index, int& first, int& last) {
    if (!isNumeric(index)) return err::InvalidParameter;
    first = truncToInt(index.re[0]);
    last = index.cols == 2 && index.capacity >= 2 ? truncToInt(index.re[1]) : first;
    return err::None;
}

}  // namespace eval

using namespace eval;

ErrorCode extract(const Matrix& source, int r1, int r2, int c1, int c2, Matrix& destination) {
    if (source.type == MATRIX_STRING) {
        if (r1 != 1 || r2 != 1) return err::InvalidParameter;
        const int length = int(textLength(source));
        if (c1 < 1) {
            c1 = 1;
            c2 = length;
        } else if (c2 > length || c1 > c2) {
            return err::InvalidParameter;
        }
        // The characters c1..c2 as a text of their own.
        std::u16string part(textOf(source) + (c1 - 1), size_t(c2 - c1 + 1));
        return copyStrMatrix(&destination, part.c_str());
    }
    if (!isNumeric(source)) return err::InvalidParameter;
    const long rows = source.rows, cols = source.cols;
    if (r1 < 1) {
        r1 = 1;
        r2 = int(rows);
    }
    if (c1 < 1) {
        c1 = 1;
        c2 = int(cols);
    }
    const bool linear = r1 == 1 && r2 == 1;
    if (linear) {
        if (c2 > rows * cols) return err::InvalidParameter;
    } else if (c2 > cols || r2 > rows) {
        return err::InvalidParameter;
    }
    if (c2 < c1 || r1 > r2) return err::InvalidParameter;
    if (size_t(rows * cols) > source.capacity) return err::InvalidParameter;
    const long outRows = long(r2) - r1 + 1, outCols = long(c2) - c1 + 1;
    // A linear selection of a large matrix can be wider than a record allows.
    if (outCols > MaxDimension) return err::MatrixTooBig;
    if (ErrorCode error = resizeMatrix(&destination, uint16_t(outRows), uint16_t(outCols))) return error;
    size_t to = 0;
    for (long r = r1 - 1; r < r2; ++r)
        for (long c = c1 - 1; c < c2; ++c, ++to) {
            const long cell = r * cols + c;
            destination.re[to] = source.re[cell];
            destination.im[to] = source.im[cell];
        }
    return err::None;
}

namespace handlers {

namespace {

// The index values of slots first..first+count-1 as a selection: two values
// give rows and columns, one value (or any other count) rows 1..1 and the
// columns, counted over all elements.
ErrorCode selection(Interpreter& in, int first, int count, int& r1, int& r2, int& c1, int& c2) {
    if (count == 2) {
        if (ErrorCode error = indexBounds(in.stack[first], r1, r2)) return error;
        return indexBounds(in.stack[first + 1], c1, c2);
    }
    r1 = r2 = 1;
    return indexBounds(in.stack[first], c1, c2);
}

// Extracts into the scratch value and, on success, hands it to slot `target`
// without copying (the scratch takes the slot's old storage).
ErrorCode extractInto(Interpreter& in, const Matrix& source, int r1, int r2, int c1, int c2, int target) {
    if (ErrorCode error = extract(source, r1, r2, c1, c2, in.scratch)) return error;
    std::swap(in.scratch, in.stack[target]);
    return err::None;
}

}  // namespace

ErrorCode indexRange(Interpreter& in, const Token&, bool) {
    if (!hasValues(in, 1)) return err::NotEnoughParameters;
    double countValue = 0.0;
    if (!realOf(topSlot(in), countValue)) return err::InvalidParameter;
    const int n = truncToInt(countValue);
    if (n < 1 || n > 2) return err::WrongParameterCount;
    if (!hasValues(in, n + 1)) return err::NotEnoughParameters;
    in.top = uint16_t(in.top - n);
    int r1, r2, c1, c2;
    if (ErrorCode error = selection(in, in.top, n, r1, r2, c1, c2)) return error;
    Matrix& range = topSlot(in);
    if (ErrorCode error = resizeMatrix(&range, 2, 2)) return error;
    const int bounds[4] = {r1, r2, c1, c2};
    for (int i = 0; i < 4; ++i) {
        range.re[i] = bounds[i];
        range.im[i] = 0.0;
    }
    return err::None;
}

ErrorCode extractRange(Interpreter& in, const Token&, bool) {
    if (!hasValues(in, 2)) return err::NotEnoughParameters;
    const Matrix& range = topSlot(in);
    if (!isNumeric(range) || elementCount(range) < 4 || range.capacity < 4) return err::InvalidParameter;
    int b[4];
    for (int i = 0; i < 4; ++i) b[i] = truncToInt(range.re[i]);
    --in.top;
    return extractInto(in, topSlot(in), b[0], b[1], b[2], b[3], in.top);
}

ErrorCode subscriptRead(Interpreter& in, const Token& token, bool) {
    int n = 0;
    if (ErrorCode error = readCount(in, n)) return error;
    const Matrix* source;
    if (token.operand.number == tc::PreviousAnswer) {
        const int index = in.host->ansIndex();
        const Matrix* answer =
            index >= 0 && index < in.host->blockCount() ? in.host->blockAnswer(index) : nullptr;
        if (ErrorCode error = assignCopy(in.ansScratch, answer)) return error;
        source = &in.ansScratch;
    } else {
        source = variableForRead(in, token.operand.number);
        if (!source) return err::InvalidParameter;
    }
    in.top = uint16_t(in.top - n);
    int r1, r2, c1, c2;
    if (ErrorCode error = selection(in, in.top, n, r1, r2, c1, c2)) return error;
    return extractInto(in, *source, r1, r2, c1, c2, in.top);
}

}  // namespace handlers
