/*
 * Gives operator text and compiled token arrays classes from the same rpnclass scale. For text,
 * the first characters decide where they can; what remains is cut to a bare name, looked up and
 * classed by its token code, and a function code also yields an argument count. For tokens, the
 * one just before the end mark decides.
 */
#include "input/RpnClass.h"

#include <string>

#include "language/LanguageHost.h"
#include "language/NameLookup.h"

namespace {
constexpr size_t TopLevelSearch = 100;

// The name a longer operator text stands for: up to its "(", or for
// "_name_" the part between the underscores.
std::u16string lookedUpName(std::u16string_view op) {
    std::u16string_view name = op.substr(0, op.find(u'('));
    if (!name.empty() && name[0] == u'_') {
        name.remove_prefix(1);
        // "_abc_(" was cut to "_abc_" above and becomes "abc" here; without a second underscore
        // the whole rest is kept.
        name = name.substr(0, name.find(u'_'));
    }
    return std::u16string(name);
}

int functionArguments(Interpreter& in, TokenCode code) {
    if (!tc::isFunctionBlock(code)) return int(tc::argCount(code));
    FunctionBlockView view;
    return in.host->functionBlock(int(tc::functionSlot(code)), view) && view.paramCount == 2 ? 2 : 1;
}
}  // namespace

int operatorClass(Interpreter& in, std::u16string_view op, int& argCount) {
    argCount = 1;
    if (op.empty()) return rpnclass::Insert;
    if (op.size() == 1) {
        switch (op[0]) {
        case u',':
        case u'|': return rpnclass::Separator;
        case u'=': return rpnclass::Assignment;
        case u'\n': return rpnclass::ChangeSign;
        default: return int(tc::tokenClass(lookupChar(in, op[0])));
        }
    }
    if (op[0] == u'{') return rpnclass::Braces;
    if (op[0] == u'(') return rpnclass::Insert;
    if (op[0] == u'"' || op[0] == u'[') return rpnclass::Literal;
    // Texts of one character have returned above, so op[1] exists.
    if (op[1] == u':' && op[0] >= u'A' && op[0] <= u'Z') return rpnclass::PrefixLetter;
    const std::u16string name = lookedUpName(op);
    const TokenCode code = lookupName(in, name.c_str());
    int c = int(tc::tokenClass(code));
    // The lookup saw the name without its parenthesis, so the full text is searched: a class 0
    // "abc(" becomes 9, while "abc" stays 0.
    if (c == rpnclass::Insert && op.find(u'(') != std::u16string_view::npos) c = rpnclass::NameWithParen;
    if (c == rpnclass::Function) argCount = functionArguments(in, code);
    return c;
}

int topLevelClass(const Token* tokens) {
    if (!tokens) return rpnclass::Tightest;
    for (size_t i = 0; i < TopLevelSearch; ++i) {
        if (tokens[i].code != tc::End) continue;
        // Returning here keeps tokens[i - 1] in range below.
        if (i == 0) return rpnclass::Tightest;
        const int c = int(tc::tokenClass(tokens[i - 1].code));
        return c == 0 ? rpnclass::Tightest : c;
    }
    return rpnclass::Tightest;
}
