/*
 * Builds the exported text from the inside out: header and answer lines make a block, blocks make
 * the list, and the list becomes UTF-8 bytes for the file. The line end is passed down through
 * every layer that ends a line, so one layout serves different outputs. Nothing here changes the
 * list.
 */
#include "workspace/ExportText.h"

#include "format/ValueText.h"
#include "platform/Text.h"
#include "workspace/MatrixString.h"

namespace {
constexpr size_t HeaderWidth = 30;
}

std::u16string exportHeaderLine(const Block& block) {
    std::u16string line = u"--";
    if (block.name) line += *block.name;
    // The 2 accounts for the leading dashes: a name of 2 characters gives 4 so far and gets 28
    // more, 32 in all before the D or R. A name over 30 characters is not cut, and the letter
    // follows it directly.
    if (line.size() < HeaderWidth + 2) line.append(HeaderWidth + 2 - line.size(), u'-');
    line += blockDegrees(block) ? u'D' : u'R';
    return line;
}

std::u16string exportAnswerLines(const FormatSettings& settings, const Matrix* answer,
                                 bool degrees, std::u16string_view lineEnd) {
    std::u16string out;
    if (!answer) return out;
    if (answer->type == MATRIX_STRING) {
        out += u'\t';
        out += matrixString(answer);
        out += lineEnd;
        return out;
    }
    // A matrix without both its real and imaginary parts gives no lines, since each element below
    // reads from the two arrays.
    if (answer->type == MATRIX_EMPTY || !answer->re || !answer->im) return out;
    const bool polar = settings.currentSlot().polarForm;
    for (int r = 0; r < answer->rows; ++r) {
        out += u"    ";
        for (int c = 0; c < answer->cols; ++c) {
            // Elements lie row by row: in a 2 by 3 matrix, row 1 column 2 is element 5.
            const size_t k = size_t(r) * answer->cols + size_t(c);
            out += u'\t';
            out += formatNumber(settings, answer->re[k], answer->im[k], degrees, polar);
        }
        out += lineEnd;
    }
    return out;
}

std::u16string exportBlockText(const FormatSettings& settings, const Block& block,
                               bool withAnswers, std::u16string_view lineEnd) {
    std::u16string out;
    // A block without text still gives an empty line here, so the output keeps one line end per
    // block.
    if (!withAnswers) {
        if (block.text) out += *block.text;
        out += lineEnd;
        return out;
    }
    out += exportHeaderLine(block);
    out += lineEnd;
    if (blockHasText(block)) {
        out += *block.text;
        out += lineEnd;
        out += exportAnswerLines(settings, block.answer, blockDegrees(block), lineEnd);
    } else {
        // Stands in for the text line; with the closing line end below, such a block shows as its
        // header and two empty lines.
        out += lineEnd;
    }
    out += lineEnd;
    return out;
}

std::u16string exportListText(const FormatSettings& settings, const BlockList& list,
                              bool withAnswers, std::u16string_view lineEnd) {
    std::u16string out;
    for (const auto& b : list.blocks) out += exportBlockText(settings, *b, withAnswers, lineEnd);
    return out;
}

const char16_t* const ExportQuestionText =
    u"Save the equations and answers? (No saves only the equation text)";
const char16_t* const ExportQuestionCaption = u"Save as Text";

std::string exportFileBytes(const FormatSettings& settings, const BlockList& list,
                            bool withAnswers) {
    return toUtf8(exportListText(settings, list, withAnswers, u"\r\n"));
}

bool writeExportFile(const DeviceFileSystem& files, std::u16string_view path,
                     const FormatSettings& settings, const BlockList& list, bool withAnswers) {
    return files.writeFileAtomic(path, exportFileBytes(settings, list, withAnswers));
}
