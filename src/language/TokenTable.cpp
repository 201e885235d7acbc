/*
 * Holds one constant row per built-in operation and derives from the rows a byte index keyed by
 * code. The tokenizer turns keywords and characters into codes, the ordering pass moves them by
 * class nibble, and findTokenInfo then goes from code to index byte to row, where the evaluator
 * finds the handler. A new row therefore reaches dispatch without a second edit. Rows and index
 * are compile-time constants, so their readers depend on no start-up order, and the assertions
 * stop the build when a row contradicts its code.
 */
#include "language/TokenTable.h"

#include <iterator>

#include "language/Assignment.h"
#include "language/Builtins.h"
#include "language/EvalAnswers.h"
#include "language/EvalFiles.h"
#include "language/EvalIndexing.h"
#include "language/EvalMatrixBuild.h"
#include "language/Evaluator.h"
#include "language/Statements.h"

namespace token_table {

using K = OperandKind;

// Class and argument count are spelled out so the table reads on its own;
// the check below keeps them equal to the code's nibbles.
extern constexpr TokenInfo rows[] = {
    {tc::Number, nullptr, 0, 0, K::Number, handlers::literal, "number literal or argument count"},
    {tc::Add, nullptr, 1, 0, K::None, handlers::add, "add (strings: join)"},
    {tc::Multiply, nullptr, 2, 0, K::None, handlers::multiply, "multiply, also implicit"},
    {tc::OpenParen, nullptr, 6, 0, K::None, nullptr, "open parenthesis"},
    {tc::For, u"FOR", 5, 4, K::BlockIndex, handlers::forStatement, "loop statement"},
    {tc::IndexRange, nullptr, 5, 15, K::None, handlers::indexRange, "build an index range"},
    {tc::Variable, nullptr, 0, 0, K::VariableIndex, handlers::readVariable, "push a variable"},
    {tc::Subtract, nullptr, 1, 0, K::None, handlers::subtract, "subtract"},
    {tc::Divide, nullptr, 2, 0, K::None, handlers::divide, "divide"},
    {tc::Mat, u"mat", 5, 0, K::None, handlers::mat, "build a matrix from values"},
    {tc::CloseParen, nullptr, 6, 0, K::None, nullptr, "close parenthesis"},
    {tc::Round, u"round", 5, 2, K::None, handlers::round, "round"},
    {tc::ImaginaryUnit, u"i", 0, 0, K::None, handlers::imaginaryUnit, "the imaginary unit"},
    {tc::Negate, nullptr, 2, 0, K::None, handlers::negate, "negate (sign)"},
    {tc::NegateHigh, nullptr, 5, 0, K::None, handlers::negate, "negate (sign after a higher operator)"},
    {tc::Inv, u"inv", 5, 1, K::None, handlers::inv, "inverse"},
    {tc::MatrixLiteral, nullptr, 5, 15, K::None, handlers::matrixLiteral, "matrix literal"},
    {tc::Separator, nullptr, 0, 0, K::None, nullptr, "argument separator"},
    {tc::Extract, nullptr, 2, 0, K::None, handlers::extractRange, "apply an index range"},
    {tc::Det, u"det", 5, 1, K::None, handlers::det, "determinant"},
    {tc::RowBar, nullptr, 0, 0, K::None, nullptr, "row separator (character table only)"},
    {tc::Assign, nullptr, 5, 0, K::VariableIndex, handlers::assign, "assign"},
    {tc::Transpose, u"T", 5, 1, K::None, handlers::transpose, "transpose"},
    {tc::MatrixEnd, nullptr, 0, 0, K::None, nullptr, "end of a matrix literal (character table only)"},
    {tc::Eval, u"eval", 5, 1, K::None, handlers::evalText, "evaluate a string"},
    {tc::String, nullptr, 0, 0, K::OwnedText, handlers::textLiteral, "string literal"},
    {tc::Re, u"re", 5, 1, K::None, handlers::realPart, "real part"},
    {tc::Im, u"im", 5, 1, K::None, handlers::imagPart, "imaginary part"},
    {tc::Ignored, nullptr, 0, 0, K::None, nullptr, "ignored character"},
    {tc::Identity, u"I", 5, 1, K::None, handlers::identity, "identity matrix"},
    {tc::ElementWise, nullptr, 9, 9, K::None, handlers::elementWiseMark, "element-wise marker"},
    {tc::Ans, u"ANS", 0, 0, K::None, handlers::answer, "previous answer"},
    {tc::Rref, u"rref", 5, 1, K::None, handlers::rref, "row-reduced echelon form"},
    {tc::Zero, u"zero", 5, 2, K::None, handlers::zero, "zero matrix"},
    {tc::WholeRange, nullptr, 0, 0, K::None, handlers::wholeRange, "every row or column (-1)"},
    {tc::Return, u"RETURN", 5, 1, K::None, handlers::returnStatement, "return statement"},
    {tc::SubscriptRead, nullptr, 5, 15, K::VariableIndex, handlers::subscriptRead, "subscripted read"},
    {tc::AnswerText, nullptr, 0, 0, K::AnswerNumber, handlers::answerText, "an earlier answer as text"},
    {tc::While, u"WHILE", 5, 1, K::BlockIndex, handlers::whileStatement, "loop statement"},
    {tc::Else, u"ELSE", 0, 0, K::BlockIndex, handlers::elseStatement, "branch statement"},
    {tc::If, u"IF", 5, 1, K::BlockIndex, handlers::ifStatement, "branch statement"},
    {tc::WorkspaceCall, nullptr, 5, 15, K::SharedName, handlers::workspaceCall, "workspace call"},
    {tc::EndStatement, u"END", 0, 0, K::BlockIndex, handlers::endStatement, "end of a block structure"},
    {tc::Local, u"LOCAL", 5, 1, K::None, handlers::declaration, "local declaration"},
    {tc::Range, nullptr, 0, 0, K::None, handlers::range, "range a:b"},
    {tc::AnsBack, nullptr, 5, 1, K::None, handlers::answerBack, "answer n blocks back"},
    {tc::Save, u"save", 5, 1, K::None, handlers::save, "save variables"},
    {tc::Load, u"load", 5, 15, K::None, handlers::load, "load variables"},
    {tc::Func, u"FUNC", 5, 1, K::None, handlers::funcStatement, "argument count declaration"},
    {tc::Global, u"GLOBAL", 5, 1, K::None, handlers::declaration, "global declaration"},
    {tc::ContIfGraphing, u"CONTIFGRAPHING", 5, 15, K::None, handlers::contIfGraphing, "graph-aware return"},
};

// Compares the two spelled-out columns with the nibbles of the code. FOR is 0x0145: the low nibble
// 5 is its class and the next nibble 4 its argument count, so its row must say 5, 4. The ordering
// pass and the tokenizer read the nibbles, not these columns, so a mismatch would make the table
// describe something other than what runs.
constexpr bool consistent() {
    for (const TokenInfo& t : rows)
        if (t.tokenClass != tc::tokenClass(t.code) || t.argCount != tc::argCount(t.code))
            return false;
    return true;
}
static_assert(consistent(), "class and argument count must match the code");

// The tokenizer rewrites some characters before it looks them up here: "]" arrives as ")" and ";"
// as ",", so neither has an entry. A ":" stays itself just after "[", "(" or ",", where it picks
// every row or column; elsewhere it has become RangeMark. In "A[:,2]" it gives WholeRange, in
// "1:3" it gives Range.
constexpr CharCode Chars[] = {
    {tc::RangeMark, tc::Range},     {u'"', tc::String},     {u'(', tc::OpenParen},  {u')', tc::CloseParen},
    {u'*', tc::Multiply},           {u'+', tc::Add},        {u',', tc::Separator},  {u'-', tc::Subtract},
    {u'/', tc::Divide},             {u':', tc::WholeRange}, {u'[', tc::IndexRange}, {u'_', tc::Ignored},
    {u'{', tc::MatrixLiteral},      {u'|', tc::RowBar},     {u'}', tc::MatrixEnd},
};

// A byte per code picks the row: 5 KB that stay in the evaluator's cache.
extern constexpr std::array<uint8_t, TokenTableCodes> rowOfCode = [] {
    // Zero-filled first, so a code without a row keeps 0, which findTokenInfo answers with null.
    std::array<uint8_t, TokenTableCodes> index{};
    // Stores the row number plus one: the first row, 0x0100, puts 1 at index 0x0100, and the
    // reader subtracts it again. Two rows with the same code would compile, and the later one
    // would win. A code of 0x1400 or more would index past the array, which a constant expression
    // does not allow, so TokenTableCodes has to grow first.
    for (size_t i = 0; i < std::size(rows); ++i) index[rows[i].code] = uint8_t(i + 1);
    return index;
}();
// Row number plus one has to fit the byte; a wrapped value would send a code to another row's
// handler or to none.
static_assert(std::size(rows) < 255);

}  // namespace token_table

// The length is taken from the array, so walkers of the table see a new row at once. The span
// views static storage and stays valid for the program's life.
std::span<const TokenInfo> tokenTable() { return {token_table::rows, std::size(token_table::rows)}; }

std::span<const CharCode> charTable() { return token_table::Chars; }
