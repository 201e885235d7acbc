#include "language/NameLookup.h"

#include <array>
#include <vector>

#include "language/TokenTable.h"

namespace {

bool sameText(const char16_t* a, const char16_t* b) {
    for (int i = 0;; ++i) {
        if (a[i] != b[i]) return false;
        if (a[i] == 0) return true;
    }
}

// Upper case as the platform classifies it for names: the Latin letters and
// the upper-case letters of Latin-1 (a name typed in the editor is ASCII).
bool isUpperCase(char16_t ch) {
    return (ch >= u'A' && ch <= u'Z') || (ch >= 0xC0 && ch <= 0xDE && ch != 0xD7);
}

constexpr int FunctionBlockSlots = 128;  // bits 8-14 of the code
constexpr size_t WorkspaceNameLimit = 20;

// The two tables in a form that is quick to search: the fixed characters by
// their value, the keywords by their first character (every keyword starts
// with an ASCII letter; other names have no keyword to find).
struct Index {
    std::array<TokenCode, 128> chars{};
    std::array<std::vector<const TokenInfo*>, 128> keywords;
    Index() {
        for (const CharCode& c : charTable()) chars[c.ch] = c.code;
        for (const TokenInfo& t : tokenTable())
            if (t.keyword && char16_t(t.keyword[0]) < 128) keywords[t.keyword[0]].push_back(&t);
    }
};

// Inlined into the lookups, which then pay only the made-once check.
[[gnu::always_inline]] inline const Index& index() {
    static const Index built;
    return built;
}

}  // namespace

TokenCode lookupChar(Interpreter& in, char16_t ch) {
    if (ch < 128) {
        if (TokenCode c = index().chars[ch]) return c;
        if (ch == 0) return 0;
    }
    return in.host->libraryChar(ch);
}

TokenCode lookupName(Interpreter& in, const char16_t* name) {
    if (!name || !name[0]) return 0;
    if (name[0] < 128)
        for (const TokenInfo* t : index().keywords[name[0]])
            if (sameText(t->keyword, name)) return t->code;

    int paramCount = 0;
    int slot = in.host->findFunctionBlock(name, &paramCount);
    if (slot >= 0 && slot < FunctionBlockSlots)
        return (paramCount != 0 ? tc::FunctionBlockCall : tc::FunctionBlock) + 256u * unsigned(slot);

    if (TokenCode c = in.host->libraryName(name)) return c;

    if (isUpperCase(name[0])) {
        size_t length = 0;
        while (name[length] && length < WorkspaceNameLimit) ++length;
        if (length < WorkspaceNameLimit && in.host->workspaceFileExists(name)) return tc::WorkspaceCall;
    }
    return 0;
}
