#include "language/TokenTable.h"

namespace {

using K = OperandKind;

// Class and argument count are spelled out so the table reads on its own;
// the check below keeps them equal to the code's nibbles.
constexpr TokenInfo Table[] = {
    {0x0100, nullptr, 0, 0, K::Number, "number literal or argument count"},
    {0x0101, nullptr, 1, 0, K::None, "add (strings: join)"},
    {0x0102, nullptr, 2, 0, K::None, "multiply, also implicit"},
    {0x0106, nullptr, 6, 0, K::None, "open parenthesis"},
    {0x0145, u"FOR", 5, 4, K::BlockIndex, "loop statement"},
    {0x01F5, nullptr, 5, 15, K::None, "build an index range"},
    {0x0200, nullptr, 0, 0, K::VariableIndex, "push a variable"},
    {0x0201, nullptr, 1, 0, K::None, "subtract"},
    {0x0202, nullptr, 2, 0, K::None, "divide"},
    {0x0205, u"mat", 5, 0, K::None, "build a matrix from values"},
    {0x0206, nullptr, 6, 0, K::None, "close parenthesis"},
    {0x0225, u"round", 5, 2, K::None, "round"},
    {0x0300, u"i", 0, 0, K::None, "the imaginary unit"},
    {0x0302, nullptr, 2, 0, K::None, "negate (sign)"},
    {0x0305, nullptr, 5, 0, K::None, "negate (sign after a higher operator)"},
    {0x0315, u"inv", 5, 1, K::None, "inverse"},
    {0x03F5, nullptr, 5, 15, K::None, "matrix literal"},
    {0x0400, nullptr, 0, 0, K::None, "argument separator"},
    {0x0402, nullptr, 2, 0, K::None, "apply an index range"},
    {0x0415, u"det", 5, 1, K::None, "determinant"},
    {0x0500, nullptr, 0, 0, K::None, "row separator (character table only)"},
    {0x0505, nullptr, 5, 0, K::VariableIndex, "assign"},
    {0x0515, u"T", 5, 1, K::None, "transpose"},
    {0x0600, nullptr, 0, 0, K::None, "end of a matrix literal (character table only)"},
    {0x0615, u"eval", 5, 1, K::None, "evaluate a string"},
    {0x0700, nullptr, 0, 0, K::OwnedText, "string literal"},
    {0x0715, u"re", 5, 1, K::None, "real part"},
    {0x0815, u"im", 5, 1, K::None, "imaginary part"},
    {0x0900, nullptr, 0, 0, K::None, "ignored character"},
    {0x0915, u"I", 5, 1, K::None, "identity matrix"},
    {0x0999, nullptr, 9, 9, K::None, "element-wise marker"},
    {0x0A00, u"ANS", 0, 0, K::None, "previous answer"},
    {0x0A15, u"rref", 5, 1, K::None, "row-reduced echelon form"},
    {0x0A25, u"zero", 5, 2, K::None, "zero matrix"},
    {0x0B00, nullptr, 0, 0, K::None, "every row or column (-1)"},
    {0x0B15, u"RETURN", 5, 1, K::None, "return statement"},
    {0x0BF5, nullptr, 5, 15, K::VariableIndex, "subscripted read"},
    {0x0C00, nullptr, 0, 0, K::AnswerNumber, "an earlier answer as text"},
    {0x0C15, u"WHILE", 5, 1, K::BlockIndex, "loop statement"},
    {0x0D00, u"ELSE", 0, 0, K::BlockIndex, "branch statement"},
    {0x0D15, u"IF", 5, 1, K::BlockIndex, "branch statement"},
    {0x0DF5, nullptr, 5, 15, K::SharedName, "workspace call"},
    {0x0E00, u"END", 0, 0, K::BlockIndex, "end of a block structure"},
    {0x0E15, u"LOCAL", 5, 1, K::None, "local declaration"},
    {0x0F00, nullptr, 0, 0, K::None, "range a:b"},
    {0x0F15, nullptr, 5, 1, K::None, "answer n blocks back"},
    {0x1015, u"save", 5, 1, K::None, "save variables"},
    {0x10F5, u"load", 5, 15, K::None, "load variables"},
    {0x1115, u"FUNC", 5, 1, K::None, "argument count declaration"},
    {0x1215, u"GLOBAL", 5, 1, K::None, "global declaration"},
    {0x13F5, u"CONTIFGRAPHING", 5, 15, K::None, "graph-aware return"},
};

constexpr bool consistent() {
    for (const TokenInfo& t : Table)
        if (t.tokenClass != tc::tokenClass(t.code) || t.argCount != tc::argCount(t.code))
            return false;
    return true;
}
static_assert(consistent(), "class and argument count must match the code");

constexpr CharCode Chars[] = {
    {tc::RangeMark, 0x0F00}, {u'"', 0x0700}, {u'(', 0x0106}, {u')', 0x0206},
    {u'*', 0x0102},          {u'+', 0x0101}, {u',', 0x0400}, {u'-', 0x0201},
    {u'/', 0x0202},          {u':', 0x0B00}, {u'[', 0x01F5}, {u'_', 0x0900},
    {u'{', 0x03F5},          {u'|', 0x0500}, {u'}', 0x0600},
};

}  // namespace

std::span<const TokenInfo> tokenTable() { return Table; }

const TokenInfo* findTokenInfo(TokenCode code) {
    for (const TokenInfo& t : Table)
        if (t.code == code) return &t;
    return nullptr;
}

std::span<const CharCode> charTable() { return Chars; }
