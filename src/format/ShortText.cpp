// formatShort: a whole value on one line, as pasted into a command's text.
#include <algorithm>
#include <string>

#include "format/NumberPrinter.h"
#include "format/ValueText.h"
#include "platform/Text.h"
#include "values/MatrixText.h"

namespace {

// Room past maxLen after which no further matrix element is added.
constexpr size_t kMatrixSlack = 20;

std::string element(double re, double im) {
    // The "%+G" below supplies the joining sign, so 1 and -2 give "1-2i".
    if (im == 0) return printNumber(std::string_view("%G"), re);
    return printNumber(std::string_view("%G"), re) + printNumber(std::string_view("%+G"), im) + "i";
}

std::u16string stringText(const Matrix& value, int maxLen) {
    std::u16string_view text(reinterpret_cast<const char16_t*>(value.re), textLength(value));
    // One leading blank is dropped before the cut, so it does not use up any of the maxLen - 1
    // characters kept.
    if (!text.empty() && text.front() == u' ') text.remove_prefix(1);
    if (maxLen <= 1) return {};
    return std::u16string(text.substr(0, static_cast<size_t>(maxLen - 1)));
}

std::string matrixText(const Matrix& value, int maxLen) {
    size_t limit = maxLen > 0 ? static_cast<size_t>(maxLen) + kMatrixSlack : kMatrixSlack;
    size_t count = std::min<size_t>(static_cast<size_t>(value.rows) * value.cols, value.capacity);
    if (count == 0 || value.im == nullptr) return "{}";
    std::string text = "{";
    size_t index = 0;
    for (unsigned r = 0; r < value.rows && index < count; ++r) {
        for (unsigned c = 0; c < value.cols && index < count; ++c, ++index) {
            // Tested before adding, so the text can pass the limit by one element. With maxLen 10,
            // elements stop once the text is longer than 30 characters.
            if (text.size() > limit) continue;
            text += element(value.re[index], value.im[index]) + ",";
        }
        // A row skipped for length leaves the previous '|' at the end, and no second one is added.
        if (text.back() == ',') text.back() = '|';
    }
    // Replaces the last separator: "{1,2|3,4|" becomes "{1,2|3,4}". The count check above ensures
    // at least one element was written, so the opening brace is not overwritten.
    text.back() = '}';
    return text;
}

}  // namespace

std::u16string formatShort(const Matrix* value, int maxLen) {
    if (value == nullptr || value->type == MATRIX_EMPTY || value->capacity == 0 ||
        value->re == nullptr)
        return {};
    if (value->type == MATRIX_STRING) return stringText(*value, maxLen);
    if (value->type == MATRIX_MATRIX) return fromLatin1(matrixText(*value, maxLen));
    // A value without an imaginary array prints as real.
    return fromLatin1(element(value->re[0], value->im != nullptr ? value->im[0] : 0.0));
}
