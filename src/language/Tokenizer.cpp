// Four passes: the prefix check on the raw text, normalisation into the work
// buffer, the scan into the scratch tokens (source order), and the ordering
// pass into the new output array. Every write into the two reused buffers is
// bounded here, whatever the input.
#include "language/Tokenizer.h"

#include <cassert>
#include <charconv>
#include <cmath>
#include <memory>
#include <new>
#include <string>
#include <unordered_map>

#include "language/CharClass.h"
#include "language/NameLookup.h"
#include "language/Ordering.h"
#include "language/Variables.h"

namespace {

constexpr int MaxNormalisedChars = 200;
constexpr int MaxScannedTokens = 200;
constexpr int MaxNumberChars = 100;
constexpr int MaxNameLetters = 97;     // 98 letters or more are a syntax error
constexpr int MaxStringChars = 99;
// Nesting bound of parentheses, brackets and braces together: the counters
// have room for 40 levels; the 41st opening gives 7 ("Eqn too long"), as the
// line is too complex to compile rather than unbalanced.
constexpr int MaxLevels = 40;

// The argument counter of a level, set at "(" from the token before it; each
// "," adds one:
// - after a function of n fixed arguments it starts at -n and must end at
//   exactly FixedCountMet;
// - after a function of any count (and for an index range or a matrix
//   literal) it starts at CountBase + 1 and ends holding CountBase + the
//   number of arguments, which ")" appends;
// - after anything else it starts at NoCount, below what the commas of a
//   200-token line can lift to CheckedFrom, and is never checked.
// A counter from CountingFrom up is counted whichever way it started (a
// fixed count lifted that far by surplus commas too).
constexpr int NoCount = -1000;
constexpr int CheckedFrom = -99;
constexpr int FixedCountMet = -1;
constexpr int EmptyFixedCount = 0;  // "()" after a fixed-count function: never met
constexpr int CountBase = 99;
constexpr int CountingFrom = CountBase - 1;

// Room in the output beyond the scanned tokens and their ending token: the
// element-wise marker, and spare.
constexpr size_t SpareOutputTokens = 10;

static_assert(MaxNormalisedChars + 2 < int(std::tuple_size_v<decltype(Interpreter::workBuffer)>),
              "the work buffer holds the normalised text, a closing ')' and the terminator");
static_assert(MaxScannedTokens + 1 <= int(std::tuple_size_v<decltype(Interpreter::scratchTokens)>),
              "the scratch array holds the scanned tokens and the ending token");

// Workspace-call names: one copy per distinct name for the program's life,
// shared by every token array that calls it and never released, so copies of
// an array stay valid and repeated compiles of a line add nothing.
// Null when storage cannot be had.
char16_t* sharedName(const char16_t* text, size_t length) {
    static std::unordered_map<std::u16string, std::unique_ptr<char16_t[]>> pool;
    try {
        std::u16string name(text, length);
        auto it = pool.find(name);
        if (it != pool.end()) return it->second.get();
        auto copy = std::make_unique<char16_t[]>(length + 1);
        name.copy(copy.get(), length);
        copy[length] = 0;
        char16_t* result = copy.get();
        pool.emplace(std::move(name), std::move(copy));
        return result;
    } catch (const std::bad_alloc&) {
        return nullptr;
    }
}

char16_t* ownedText(const char16_t* begin, size_t length) {
    auto* text = new (std::nothrow) char16_t[length + 1];
    if (!text) return nullptr;
    for (size_t i = 0; i < length; ++i) text[i] = begin[i] == tc::RangeMark ? u':' : begin[i];
    text[length] = 0;
    return text;
}

bool isHexDigit(char16_t ch) { return isNumberChar(ch) || (ch >= u'A' && ch <= u'F'); }

// The state of one scan over the scratch tokens.
struct Scan {
    Interpreter& in;
    Token* tokens;
    int count = 0;
    ErrorCode error = err::None;
    bool assignment = false;
    int level = -1;
    std::array<int, MaxLevels> counters{};
    int rows = -1;  // -1 outside a matrix literal

    bool fail(ErrorCode code) {
        if (!error) error = code;
        return false;
    }

    bool emit(TokenCode code, double number = 0.0) {
        if (count >= MaxScannedTokens) return fail(err::TooLong);
        Token& t = tokens[count++];
        t.code = code;
        t.reserved = 0;
        t.operand.number = number;
        return true;
    }

    bool emitText(TokenCode code, char16_t* text) {
        if (!text) return fail(err::OutOfBounds);
        if (!emit(code)) {
            if (code == tc::String) delete[] text;
            return false;
        }
        tokens[count - 1].operand.text = text;
        return true;
    }

    TokenCode lastCode() const { return count ? tokens[count - 1].code : tc::End; }

    // After a value, a number, name, "(" or "{" multiplies implicitly.
    bool afterValue() const {
        if (!count) return false;
        TokenCode c = lastCode();
        unsigned cls = tc::tokenClass(c);
        return (cls == tc::Operand && c != tc::Separator && c != tc::Range) || c == tc::CloseParen ||
               cls == tc::Postfix;
    }

    // Where "-" is a sign and "+" is dropped. Besides the start, "(", the
    // operators, "," and the row bar (emitted as ","), the range mark counts
    // too, so that 1:-2 is a range and 2*+3 a product.
    bool signPlace() const {
        if (!count) return true;
        TokenCode c = lastCode();
        unsigned cls = tc::tokenClass(c);
        return c == tc::OpenParen || cls == tc::Additive || cls == tc::Multiplicative ||
               cls == tc::Higher || c == tc::Separator || c == tc::Range;
    }

    bool implicitMultiply() { return afterValue() ? emit(tc::Multiply) : true; }

    bool openParen() {
        if (level + 1 >= MaxLevels) return fail(err::TooLong);
        unsigned n = count ? tc::argCount(lastCode()) : 0;
        ++level;
        counters[level] = n == 0 ? NoCount : n == tc::AnyCount ? CountBase + 1 : -int(n);
        return emit(tc::OpenParen);
    }

    bool closeParen() {
        if (level < 0) return fail(err::MissingParenthesis);
        int& u = counters[level];
        if (lastCode() == tc::OpenParen) {
            if (u == CountBase + 1)
                u = CountBase;
            else if (u >= CheckedFrom)
                u = EmptyFixedCount;
        }
        if (u >= CountingFrom) {
            if (!emit(tc::Separator) || !emit(tc::Number, double(u - CountBase))) return false;
        } else if (u >= CheckedFrom && u != FixedCountMet) {
            return fail(err::WrongParameterCount);
        }
        --level;
        return emit(tc::CloseParen);
    }

    void releaseTexts() {
        for (int i = 0; i < count; ++i)
            if (tokens[i].code == tc::String) {
                delete[] tokens[i].operand.text;
                tokens[i].operand.text = nullptr;
            }
    }
};

// A number at b[p]; p ends after it.
bool scanNumber(Scan& s, char16_t* b, int& p) {
    const int start = p;
    double value = 0.0;
    if (b[p] == u'0' && b[p + 1] == u'x' && isHexDigit(b[p + 2])) {
        p += 2;
        const int digits = p;
        while (isHexDigit(b[p])) ++p;
        if (p - start > MaxNumberChars) return s.fail(err::UnrecognizedSymbol);
        // Read as unsigned 32 bits; the digits stop at a ".". A value that
        // does not fit 32 bits is refused rather than cut or saturated.
        uint64_t v = 0;
        for (int i = digits; i < p && b[i] != u'.'; ++i) {
            char16_t ch = b[i];
            v = v * 16 + unsigned(ch <= u'9' ? ch - u'0' : ch - u'A' + 10);
            if (v > 0xFFFFFFFFull) return s.fail(err::UnrecognizedSymbol);
        }
        value = double(v);
    } else {
        while (isNumberChar(b[p])) ++p;
        if (b[p] == u'E') {
            char16_t next = b[p + 1];
            if (next != u'+' && next != u'-' && !isNumberChar(next))
                return s.fail(err::UnrecognizedSymbol);
            p += 2;
            while (isNumberChar(b[p])) ++p;
        }
        if (p - start > MaxNumberChars) return s.fail(err::UnrecognizedSymbol);
        char narrow[MaxNumberChars + 1];
        int n = p - start;
        bool negativeExponent = false;
        for (int i = 0; i < n; ++i) {
            narrow[i] = char(b[start + i]);
            if (i > 0 && narrow[i] == '-' && narrow[i - 1] == 'E') negativeExponent = true;
        }
        // from_chars reads the longest valid prefix, so a second "." (or an
        // exponent without digits) ends the conversion there; it is also
        // independent of the process locale.
        auto r = std::from_chars(narrow, narrow + n, value, std::chars_format::general);
        if (r.ec == std::errc::result_out_of_range)
            value = negativeExponent ? 0.0 : HUGE_VAL;
        else if (r.ec != std::errc())
            value = 0.0;
    }
    return s.implicitMultiply() && s.emit(tc::Number, value);
}

// A name at b[p]; p ends after it.
bool scanName(Scan& s, char16_t* b, int& p) {
    const int start = p;
    while (isLetter(b[p])) ++p;
    const int length = p - start;
    if (length > MaxNameLetters) return s.fail(err::Syntax);
    char16_t name[MaxNameLetters + 1];
    for (int i = 0; i < length; ++i) name[i] = b[start + i];
    name[length] = 0;

    const bool wasEmpty = s.count == 0;
    const int before = s.count;
    if (!s.implicitMultiply()) return false;
    const bool starInserted = s.count != before;

    if (TokenCode c = lookupName(s.in, name)) {
        unsigned cls = tc::tokenClass(c);
        if (starInserted && (cls == tc::Additive || cls == tc::Postfix)) --s.count;
        if (c == tc::WorkspaceCall) {
            if (!s.emitText(c, sharedName(name, size_t(length)))) return false;
            if (b[p] != u'(')
                return s.emit(tc::OpenParen) && s.emit(tc::Number, 0.0) && s.emit(tc::CloseParen);
            return true;
        }
        if (c == tc::Ans) {
            if (b[p] == u'[') {
                b[p] = u'(';
                return s.emit(tc::SubscriptRead, tc::PreviousAnswer);
            }
            return s.emit(b[p] == u'(' ? tc::AnsBack : tc::Ans);
        }
        if (!s.emit(c)) return false;
        if (tc::argCount(c) != 0 && b[p] != u'(') return s.fail(err::WrongParameterCount);
        return true;
    }

    int index = findVariable(s.in, name);
    if (index == var::NotFound && s.assignment && wasEmpty) {
        if (length > MaxVariableNameChars) return s.fail(err::Syntax);
        index = addVariable(s.in, name, nullptr);
    }
    if (index != var::NotFound) {
        if (b[p] == u'[') {
            b[p] = u'(';
            return s.emit(tc::SubscriptRead, double(index));
        }
        return s.emit(tc::Variable, double(index));
    }
    // Not a name: a product of one-letter variables.
    for (int i = 0; i < length; ++i) {
        char16_t letter[2] = {name[i], 0};
        int v = findVariable(s.in, letter);
        if (v == var::NotFound) return s.fail(err::UnrecognizedSymbol);
        if (i > 0 && !s.emit(tc::Multiply)) return false;
        if (!s.emit(tc::Variable, double(v))) return false;
    }
    return true;
}

// A string literal opening at b[p]; p ends after its closing quote.
bool scanString(Scan& s, char16_t* b, int& p) {
    int end = p + 1;
    while (b[end] && b[end] != u'"') ++end;
    if (!b[end]) return s.fail(err::MissingQuote);
    // Longer literals keep their first 99 characters; the scan still goes on
    // after the closing quote, never inside the literal.
    int length = end - (p + 1);
    if (length > MaxStringChars) length = MaxStringChars;
    if (!s.emitText(tc::String, ownedText(b + p + 1, size_t(length)))) return false;
    p = end + 1;
    return true;
}

bool scanChar(Scan& s, char16_t* b, int& p) {
    const char16_t ch = b[p];
    if (ch == u'-') {
        ++p;
        if (!s.signPlace()) return s.emit(tc::Subtract);
        return s.emit(tc::tokenClass(s.lastCode()) == tc::Higher && s.count ? tc::NegateHigh
                                                                              : tc::Negate);
    }
    if (ch == u'+') {
        ++p;
        return s.signPlace() ? true : s.emit(tc::Add);
    }
    if (ch == u'"') return scanString(s, b, p);
    const TokenCode c = lookupChar(s.in, ch);
    ++p;
    switch (c) {
    case 0: return s.fail(err::UnrecognizedSymbol);
    case tc::OpenParen: return s.implicitMultiply() && s.openParen();
    case tc::Separator:
        if (s.level >= 0) ++s.counters[s.level];
        return s.emit(tc::Separator);
    case tc::RowBar:
        // Outside a literal the bar is only a separator: counting rows there
        // would make a later "{" look nested.
        if (s.rows != -1) ++s.rows;
        if (s.level >= 0) ++s.counters[s.level];
        return s.emit(tc::Separator);
    case tc::IndexRange:
        // Any "[" left here follows a value that is not a variable name (a
        // parenthesis, a number): an index range applied to it.
        return s.emit(tc::Extract) && s.emit(tc::IndexRange) && s.openParen();
    case tc::MatrixLiteral:
        if (s.rows != -1) return s.fail(err::Syntax);
        if (!s.implicitMultiply() || !s.emit(tc::MatrixLiteral)) return false;
        s.rows = 1;
        return s.openParen();
    case tc::MatrixEnd: {
        int rows = s.rows;
        s.rows = -1;
        return s.emit(tc::Number, double(rows)) && s.closeParen();
    }
    case tc::CloseParen: return s.closeParen();
    case tc::Ignored: return true;
    default: return s.emit(c);
    }
}

void scanLine(Scan& s, char16_t* b) {
    int p = 0;
    while (b[p] && !s.error) {
        if (isNumberChar(b[p]))
            scanNumber(s, b, p);
        else if (isLetter(b[p]))
            scanName(s, b, p);
        else
            scanChar(s, b, p);
    }
}

// Normalises text into the work buffer. Returns 0, or an error that ends the
// compile at once (4 "=" first, 7 too long); a second "=" is recorded in
// *recorded.
ErrorCode normalise(const char16_t* text, char16_t* b, bool& assignment, ErrorCode& recorded) {
    int n = 0;
    auto put = [&](char16_t ch) {
        b[n++] = ch;
        return n <= MaxNormalisedChars;
    };
    for (const char16_t* s = text; *s; ++s) {
        char16_t ch = *s;
        if (ch == u'"') {
            if (!put(ch)) return err::TooLong;
            for (++s; *s && *s != u'"'; ++s)
                if (!put(*s)) return err::TooLong;
            if (!*s) break;
            if (!put(u'"')) return err::TooLong;
            continue;
        }
        if (ch == u' ') continue;
        if (ch == u'=') {
            if (n == 0) return err::Syntax;
            if (assignment && !recorded) recorded = err::Syntax;
            assignment = true;
            if (b[n - 1] == u')')
                b[n - 1] = u',';
            else if (!put(u'['))
                return err::TooLong;
            continue;
        }
        if (ch == u']') ch = u')';
        if (ch == u';') ch = u',';
        if (!put(ch)) return err::TooLong;
    }
    if (assignment) b[n++] = u')';
    assert(n <= MaxNormalisedChars + 1);
    b[n] = 0;
    for (int i = 0; i < n; ++i)
        if (b[i] == u':' && !(i > 0 && (b[i - 1] == u'[' || b[i - 1] == u'(' || b[i - 1] == u',')))
            b[i] = tc::RangeMark;
    return err::None;
}

// A Library's text command "c:rest": the command, "(", the text split at each
// "ANS" into strings joined with the answers as text, ")".
void scanPrefixCommand(Scan& s, char16_t c, const char16_t* rest) {
    char16_t name[] = u"extern ";
    name[6] = c;
    TokenCode command = lookupName(s.in, name);
    if (!command) {
        s.fail(err::Syntax);
        return;
    }
    if (!s.emit(command) || !s.emit(tc::OpenParen)) return;
    while (*rest == u' ') ++rest;
    const char16_t* piece = rest;
    for (const char16_t* q = rest; *q;) {
        if (!(q[0] == u'A' && q[1] == u'N' && q[2] == u'S')) {
            ++q;
            continue;
        }
        if (!s.emitText(tc::String, ownedText(piece, size_t(q - piece))) || !s.emit(tc::Add))
            return;
        double n = 1;
        q += 3;
        if (*q == u'(') {
            // n as a decimal integer; the split goes on after the next ")".
            const char16_t* d = q + 1;
            while (*d == u' ') ++d;
            bool negative = *d == u'-';
            if (*d == u'-' || *d == u'+') ++d;
            double v = 0;
            while (*d >= u'0' && *d <= u'9' && v < 1e9) v = v * 10 + (*d++ - u'0');
            n = negative ? -v : v;
            while (*q && *q != u')') ++q;
            if (!*q) {
                s.fail(err::Syntax);
                return;
            }
            ++q;
        }
        if (!s.emit(tc::AnswerText, n) || !s.emit(tc::Add)) return;
        piece = q;
    }
    const char16_t* end = piece;
    while (*end) ++end;
    if (!s.emitText(tc::String, ownedText(piece, size_t(end - piece)))) return;
    s.emit(tc::CloseParen);
}

// The ordering copies every string literal of well-formed input; a token of a
// class it does not know ends it early. Literals it left behind would have no
// owner, so they are released here.
void releaseDropped(Scan& s, const Token* ordered, size_t written) {
    for (int i = 0; i < s.count; ++i) {
        if (s.tokens[i].code != tc::String) continue;
        bool kept = false;
        for (size_t k = 0; k < written && !kept; ++k)
            kept = ordered[k].code == tc::String && ordered[k].operand.text == s.tokens[i].operand.text;
        if (!kept) delete[] s.tokens[i].operand.text;
    }
}

}  // namespace

ErrorCode tokenize(Interpreter& in, const char16_t* text, Token** out) {
    Token* discard = nullptr;
    if (!out) out = &discard;
    *out = nullptr;
    if (!text) return err::None;

    const char16_t* p = text;
    while (*p == u' ') ++p;
    if (*p == u'*') return err::Comment;
    if (!*p) return err::None;
    bool elementWise = false;
    if (p[0] == u'V' && p[1] == u':') {
        elementWise = true;
        p += 2;
    }

    Scan s{in, in.scratchTokens.data()};
    const char16_t c = p[0];
    if (c != 0 && c > u':' && c != u'V' && p[1] == u':') {
        scanPrefixCommand(s, c, p + 2);
    } else {
        ErrorCode recorded = err::None;
        if (ErrorCode e = normalise(p, in.workBuffer.data(), s.assignment, recorded)) return e;
        s.error = recorded;
        if (!s.error) scanLine(s, in.workBuffer.data());
        if (s.assignment) {
            if (s.count > 0 && s.tokens[0].code == tc::SubscriptRead)
                s.tokens[0].code = tc::Assign;
            else {
                s.error = err::Syntax;
            }
        }
    }
    assert(s.count <= MaxScannedTokens);
    s.tokens[s.count] = Token{};
    if (!s.error && s.level != -1) s.error = err::MissingParenthesis;
    if (s.error) {
        s.releaseTexts();
        return s.error;
    }

    const size_t size = size_t(s.count) + 1 + SpareOutputTokens;
    Token* result = new (std::nothrow) Token[size]();
    if (!result) {
        s.releaseTexts();
        return err::OutOfBounds;
    }
    Token* write = result;
    if (elementWise) (write++)->code = tc::ElementWise;
    size_t written = orderTokens(s.tokens, write);
    assert(written <= size_t(s.count));  // every token is copied at most once
    releaseDropped(s, write, written);
    if (out == &discard)
        releaseTokens(result);
    else
        *out = result;
    return err::None;
}

void releaseTokens(Token* tokens) {
    if (!tokens) return;
    for (Token* t = tokens; t->code; ++t)
        if (t->code == tc::String) delete[] t->operand.text;
    delete[] tokens;
}

size_t tokenCount(const Token* tokens) {
    size_t n = 0;
    if (tokens)
        while (tokens[n].code) ++n;
    return n;
}
