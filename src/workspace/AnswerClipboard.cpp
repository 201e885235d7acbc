/*
 * Builds the answer's text and passes it to the Ui. copyAnswerToClipboard looks up the block and
 * leaves all formatting to answerClipboardText, whose empty result for a null answer is still put
 * on the clipboard.
 */
#include "workspace/AnswerClipboard.h"

#include "format/ValueText.h"
#include "workspace/MatrixString.h"

std::u16string answerClipboardText(const FormatSettings& settings, const Matrix* answer,
                                   bool degrees) {
    if (!answer) return {};
    if (answer->type == MATRIX_STRING) return matrixString(answer);
    if (!answer->re || !answer->im) return {};
    std::u16string text;
    for (int r = 0; r < answer->rows; ++r) {
        for (int c = 0; c < answer->cols; ++c) {
            const size_t k = size_t(r) * answer->cols + size_t(c);
            text += formatNumber(settings, answer->re[k], answer->im[k], degrees, true);
            text += u'\t';
        }
        if (answer->cols > 0) {
            text.pop_back();
            text += u"\r\n";
        }
    }
    // Each row ended in CR LF, so the last one is cut and a 1x1 answer copies as a bare number.
    if (text.size() >= 2 && text.ends_with(u"\r\n")) text.resize(text.size() - 2);
    return text;
}

void copyAnswerToClipboard(Ui& ui, const FormatSettings& settings, const BlockList& list, int i,
                           bool degrees) {
    const Block* b = list.at(i);
    if (!b) return;
    ui.setClipboardText(answerClipboardText(settings, b->answer, degrees));
}
