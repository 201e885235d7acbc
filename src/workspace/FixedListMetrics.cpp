/*
 * Computes a block's height as whole text lines, one for the expression plus the answer's lines
 * limited by answerRows, whether or not the block is active.
 */
#include "workspace/FixedListMetrics.h"

#include <algorithm>

#include "format/FormatSettings.h"
#include "values/MatrixText.h"
#include "workspace/Block.h"

namespace {
constexpr int CharsPerLine = 26;
}

int FixedListMetrics::blockHeight(const Block& block, bool) const {
    const int L = LineHeight;
    const int answerRows = settings_ ? settings_->currentSlot().answerRows : 1;
    const int r = std::clamp(answerRows, 0, 3);
    if (r == 0 || block.state == CommentState) return L;
    if (block.state != 0) return 2 * L;
    const Matrix* a = block.answer;
    if (a && a->type == MATRIX_STRING) {
        const size_t length = textLength(*a);
        // Rounds up: 53 characters need 3 lines, but with r = 2 only 2 count, giving 48 pixels
        // with the expression.
        const int lines = std::clamp(int((length + CharsPerLine - 1) / CharsPerLine), 1, r);
        return (lines + 1) * L;
    }
    int n = a ? int(a->rows) * int(a->cols) : 1;
    n = std::max(n, 1);
    return (std::min(n, r) + 1) * L;
}
