/*
 * Walks a compiled token list once and turns its declarations into variables and parameter
 * mappings. A string literal directly before a declaring statement is split into fixed-size names,
 * which go to the function's local table or to the globals. The function's table is the active one
 * for the whole walk, so names added by one declaration affect the lookups of the next.
 */
#include "workspace/WorkspaceFunctionDeclarations.h"

#include <array>
#include <string>
#include <vector>

#include "language/Variables.h"

namespace {

using Name = std::array<char16_t, MaxVariableNameChars + 1>;

Name makeName(std::u16string_view text) {
    // The array starts zeroed and the copy stops one short of its length, so a name cut to the
    // limit still ends in 0.
    Name n{};
    for (size_t i = 0; i < text.size() && i < MaxVariableNameChars; ++i) n[i] = text[i];
    return n;
}

// The names a declaration's string gives (see the header).
std::vector<Name> declaredNames(const char16_t* text, bool commaList) {
    std::vector<Name> names;
    const std::u16string_view all(text);
    if (!commaList && all.find(u',') == std::u16string_view::npos) {
        for (char16_t ch : all) names.push_back(makeName(std::u16string_view(&ch, 1)));
        return names;
    }
    size_t start = 0;
    // The last part ends at the text's end, and start then becomes size + 1, which stops the loop.
    // For "a,,b" the parts begin at 0, 2 and 3; the one at 2 is empty, leaving a and b.
    while (start <= all.size()) {
        size_t comma = all.find(u',', start);
        if (comma == std::u16string_view::npos) comma = all.size();
        if (comma > start) names.push_back(makeName(all.substr(start, comma - start)));
        start = comma + 1;
    }
    return names;
}

bool isDeclaredLocal(const WorkspaceFunction& function, const Name& name) {
    for (const VariableName& slot : function.locals.names)
        if (std::u16string_view(slot.data()) == std::u16string_view(name.data())) return true;
    return false;
}

bool foundAsLocal(int index) { return index >= var::LocalBase && index < var::NotFound; }

void declareLocals(Interpreter& in, WorkspaceFunction& function, std::vector<Name>& names, bool letters) {
    for (Name& n : names) {
        // Letters are checked against the declared names alone; a listed name is skipped whenever
        // the lookup already gives a local index.
        const bool add = letters ? !isDeclaredLocal(function, n) : !foundAsLocal(findVariable(in, n.data()));
        if (add) addVariable(in, n.data(), &function.locals);
    }
}

void mapParameters(Interpreter& in, WorkspaceFunction& function, const std::vector<Name>& names) {
    for (const Name& n : names) {
        const int index = findVariable(in, n.data());
        if (!foundAsLocal(index)) continue;  // could not be declared (out of memory)
        const int slot = index - var::LocalBase;
        if (slot > INT8_MAX) continue;       // beyond what a map entry holds
        // Entries fill from the front, so a second FUNC continues where the first stopped. Once
        // none is unmapped, further names stay plain locals.
        for (int8_t& entry : function.paramMap)
            if (entry == WorkspaceFunction::NoMapping) {
                entry = int8_t(slot);
                break;
            }
    }
}

void declareGlobals(Interpreter& in, std::vector<Name>& names) {
    for (Name& n : names)
        if (findVariable(in, n.data()) == var::NotFound) addVariable(in, n.data(), nullptr);
}

}  // namespace

void collectDeclarations(Interpreter& in, WorkspaceFunction& function, const Token* tokens) {
    if (!tokens || tokens[0].code == tc::End) return;
    LocalTable* const previous = in.locals;
    in.locals = &function.locals;
    // Starting at the second token keeps t[-1] inside the list, which must finish with tc::End.
    for (const Token* t = tokens + 1; t->code != tc::End; ++t) {
        const TokenCode code = t->code;
        if (code != tc::Local && code != tc::Func && code != tc::Global) continue;
        const Token& argument = t[-1];
        if (argument.code != tc::String || !argument.operand.text) continue;
        const bool isFunc = code == tc::Func;
        const std::u16string_view text(argument.operand.text);
        const bool letters = !isFunc && text.find(u',') == std::u16string_view::npos;
        std::vector<Name> names = declaredNames(argument.operand.text, isFunc);
        if (code == tc::Global) {
            declareGlobals(in, names);
            continue;
        }
        declareLocals(in, function, names, letters);
        if (isFunc) mapParameters(in, function, names);
    }
    in.locals = previous;
}
