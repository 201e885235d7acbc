/*
 * Turns one evaluated block into printable text, on one line or as a grid. Both forms test in the
 * same order: no input text, an error state, a string, then a cell count that fits the dimensions;
 * the first test that applies decides the output. Cells become UTF-8 up front and lie row by row,
 * so the cell at row r, column c is at r * cols + c.
 */
#include "CliAnswerText.h"

#include <algorithm>
#include <vector>

#include "platform/Text.h"

namespace {

std::string errorText(const BlockOutcome& o) {
    return "error " + std::to_string(o.state) + ": " + toUtf8(o.message);
}

// The cells as displayed, without the space that stands where a minus sign
// would, so a lone number starts at its first digit.
std::vector<std::string> cellTexts(const BlockOutcome& o) {
    std::vector<std::string> cells;
    cells.reserve(o.cells.size());
    for (const std::u16string& c : o.cells) cells.push_back(toUtf8(c));
    return cells;
}

std::string trimmed(const std::string& cell) {
    const size_t first = cell.find_first_not_of(' ');
    return first == std::string::npos ? std::string() : cell.substr(first);
}

// Displayed width in characters: UTF-8 continuation bytes take no column.
size_t columns(const std::string& text) {
    // A three-byte minus sign followed by "5" is four bytes but counts as 2.
    return size_t(std::count_if(text.begin(), text.end(), [](char c) { return (c & 0xC0) != 0x80; }));
}

bool shaped(const BlockOutcome& o) {
    // The sign tests come first because a negative count cast to size_t would become huge.
    return o.rows > 0 && o.cols > 0 && o.cells.size() == size_t(o.rows) * size_t(o.cols);
}

}  // namespace

std::string plainAnswer(const BlockOutcome& o) {
    if (o.text.empty()) return {};  // an empty line's block shows no answer
    if (o.state != 0) return errorText(o);
    if (o.type == MATRIX_STRING) return toUtf8(o.string);
    if (!shaped(o)) return {};
    const std::vector<std::string> cells = cellTexts(o);
    std::string out;
    for (int r = 0; r < o.rows; ++r) {
        if (r) out += " | ";
        for (int c = 0; c < o.cols; ++c) {
            if (c) out += ", ";
            // A 2 by 2 matrix of 1 to 4 gives "1, 2 | 3, 4".
            out += trimmed(cells[size_t(r) * o.cols + c]);
        }
    }
    return out;
}

std::string gridAnswer(const BlockOutcome& o) {
    if (o.text.empty()) return {};
    if (o.state != 0) return errorText(o) + "\n";
    if (o.type == MATRIX_STRING) return toUtf8(o.string) + "\n";
    if (!shaped(o)) return {};
    const std::vector<std::string> cells = cellTexts(o);
    if (cells.size() == 1) return trimmed(cells[0]) + "\n";
    std::vector<size_t> width(size_t(o.cols), 0);
    for (size_t k = 0; k < cells.size(); ++k)
        width[k % o.cols] = std::max(width[k % o.cols], columns(cells[k]));
    std::string out;
    for (int r = 0; r < o.rows; ++r) {
        out += " ";
        for (int c = 0; c < o.cols; ++c) {
            const std::string& cell = cells[size_t(r) * o.cols + c];
            // Pads on the left: in a column 3 wide, "5" gets 3 - 1 + 2 = 4 spaces. The difference
            // cannot go below zero, as the width is the largest in that column.
            out += std::string(width[size_t(c)] - columns(cell) + 2, ' ') + cell;
        }
        out += "\n";
    }
    return out;
}
