/*
 * Rewrites block references inside a text in place, working on character codes rather than on
 * tokens. One pass finds each marker, checks that one or two digits and a closing bracket follow,
 * and changes the digits by arithmetic on their codes. Only a one-digit reference that reaches 0
 * can change the text's length, when answerText supplies the removed block's value.
 */
#include "workspace/AnsReferences.h"

#include "format/NumberPrinter.h"
#include "workspace/Block.h"

namespace {
constexpr std::u16string_view Marker = u"ANS(";

bool isDigit(char16_t c) { return c >= u'0' && c <= u'9'; }

// The text a removed answer is written as, or nothing when it has no number.
bool answerText(const Matrix* answer, std::u16string& out) {
    if (!answer || (answer->type != MATRIX_NUMBER && answer->type != MATRIX_MATRIX) ||
        answer->rows == 0 || answer->cols == 0 || !answer->re || !answer->im)
        return false;
    const double re = answer->re[0];
    const double im = answer->im[0];
    // The brackets keep the value one operand: with an answer of -3, ANS(1)^2 becomes (-3)^2.
    out = u"(" + printNumber(u"%0.8G", re);
    if (im != 0) out += printNumber(u"%+0.8G", im) + u"i";
    out += u")";
    return true;
}
}  // namespace

bool renumberAnsReferences(std::u16string* text, int delta, const Matrix* removedAnswer) {
    if (!text) return false;
    size_t at = text->find(Marker);
    if (at == std::u16string::npos) return false;
    for (; at != std::u16string::npos; at = text->find(Marker, at)) {
        std::u16string& t = *text;
        const size_t d1 = at + Marker.size();
        size_t next = d1;  // the search goes on after "ANS("
        if (d1 + 1 < t.size() && isDigit(t[d1]) && t[d1 + 1] == u')') {
            const int digit = t[d1] + delta;
            std::u16string replacement;
            if (digit > u'9') {
                t[d1] = u'0';
            } else if (digit < u'0') {
                // ANS(0) is no reference to renumber.
            } else if (digit == u'0' && answerText(removedAnswer, replacement)) {
                t = t.substr(0, at) + replacement + t.substr(d1 + 2);
                if (t.size() > size_t(MaxBlockText)) t.resize(size_t(MaxBlockText));
                // Continue after the inserted value; if the cut left the text shorter than this,
                // find returns npos and the loop ends.
                next = at + replacement.size();
            } else {
                t[d1] = char16_t(digit);
            }
        } else if (d1 + 2 < t.size() && isDigit(t[d1]) && isDigit(t[d1 + 1]) &&
                   t[d1 + 2] == u')') {
            int first = t[d1];
            int second = t[d1 + 1] + delta;
            if (delta < 0 && second < u'0') {
                second = u'9';
                if (first > u'0') --first;
            } else if (delta > 0 && second > u'9') {
                // ANS(19)+1: the second digit passes 9 and becomes 0, the first goes from 1 to 2,
                // giving ANS(20).
                second = u'0';
                ++first;
                if (first >= u'9') first = u'9';
            }
            t[d1] = char16_t(first);
            t[d1 + 1] = char16_t(second);
        }
        at = next;
    }
    return true;
}
