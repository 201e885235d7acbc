/*
 * Finds a key's RPN action by searching one fixed table, and decides from the entry, the caret and
 * the stack whether a typed character acts as an operator.
 */
#include "input/RpnKeys.h"

#include "language/NameLookup.h"

namespace {

using K = HandheldKey;
using A = RpnAction;

constexpr RpnKeyRow Rows[] = {
    {K::Digit1, A::Operator, u"/"},   {K::Digit2, A::ChangeSign, u"+/-"}, {K::Digit3, A::Swap, u"Swap"},
    {K::Digit4, A::Operator, u"*"},   {K::Digit7, A::Operator, u"-"},     {K::Star, A::Operator, u"+"},
};

bool isDigit(char16_t c) { return c >= u'0' && c <= u'9'; }

}  // namespace

std::span<const RpnKeyRow> rpnKeyTable() { return Rows; }

const RpnKeyRow* rpnKey(HandheldKey key) {
    for (const RpnKeyRow& row : Rows)
        if (row.key == key) return &row;
    return nullptr;
}

bool typedAsOperator(Interpreter& in, char16_t ch, std::u16string_view entry, int caret, int stackBlocks) {
    if (ch != u'+' && ch != u'-' && ch != u'*' && ch != u'/' && ch != u'^') return false;
    if (ch == u'^' && lookupChar(in, ch) == 0) return false;
    // Nothing to join with: the character is typed (-3 starts a number).
    if (stackBlocks < (entry.empty() ? 2 : 1)) return false;
    const size_t at = size_t(caret);
    // With entry "1E" and caret 2, a "-" stays a character; with "E" alone, at is 1 and it is an
    // operator. A negative caret turns into a huge size_t, which the comparison with entry.size()
    // rejects.
    const bool afterExponent = at >= 2 && at <= entry.size() && entry[at - 1] == u'E' &&
                               (isDigit(entry[at - 2]) || entry[at - 2] == u'.');
    return !((ch == u'+' || ch == u'-') && afterExponent);
}
