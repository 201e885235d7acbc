// Shared by the tokenizer-side tests: a host that knows a few Library
// characters and names, function blocks and workspace files, and a helper that
// compiles a line and gives its dump or "error N".
#pragma once
#include <map>
#include <optional>
#include <set>
#include <string>

#include "language/Interpreter.h"
#include "language/LanguageHost.h"
#include "language/TokenDump.h"
#include "language/Tokenizer.h"

namespace fakelib {
// Library 1's codes, as (1<<16)|code.
constexpr TokenCode Power = 0x10103;     // "^", class 3
constexpr TokenCode Factorial = 0x10204; // "!", class 4
constexpr TokenCode Sin = 0x10315;       // "sin", class 5, one argument
constexpr TokenCode Command = 0x10405;   // "externP", class 5, unchecked
constexpr TokenCode Plus = 0x10501;      // "plus", class 1
constexpr TokenCode Fact = 0x10604;      // "fact", class 4
}  // namespace fakelib

class FakeLanguageHost : public LanguageHost {
public:
    std::map<char16_t, TokenCode> chars{{u'^', fakelib::Power}, {u'!', fakelib::Factorial}};
    std::map<std::u16string, TokenCode> names{{u"sin", fakelib::Sin},
                                              {u"externP", fakelib::Command},
                                              {u"plus", fakelib::Plus},
                                              {u"fact", fakelib::Fact}};
    struct Block {
        int slot;
        int params;
    };
    std::map<std::u16string, Block> blocks{{u"f", {2, 1}}, {u"g", {3, 0}}, {u"inv", {4, 1}}};
    std::set<std::u16string> workspaces{u"Solve", u"solve", u"Abcdefghijklmnopqrs",
                                        u"Abcdefghijklmnopqrst"};
    std::map<std::pair<unsigned, unsigned>, std::u16string> strings;

    TokenCode libraryChar(char16_t c) override {
        auto it = chars.find(c);
        return it == chars.end() ? 0 : it->second;
    }
    TokenCode libraryName(const char16_t* n) override {
        auto it = names.find(n);
        return it == names.end() ? 0 : it->second;
    }
    int findFunctionBlock(const char16_t* n, int* params) override {
        auto it = blocks.find(n);
        if (it == blocks.end()) return -1;
        *params = it->second.params;
        return it->second.slot;
    }
    bool workspaceFileExists(const char16_t* n) override { return workspaces.count(n) != 0; }
    std::optional<std::u16string> libraryString(unsigned library, unsigned number) override {
        auto it = strings.find({library, number});
        if (it == strings.end()) return std::nullopt;
        return it->second;
    }
};

// "null" for no array, the dump otherwise, "error N" on failure.
inline std::string compile(Interpreter& in, const std::u16string& text) {
    Token* tokens = reinterpret_cast<Token*>(1);
    ErrorCode e = tokenize(in, text.c_str(), &tokens);
    if (e) return tokens ? "error " + std::to_string(e) + " with an array" : "error " + std::to_string(e);
    if (!tokens) return "null";
    std::string dump = dumpTokens(tokens);
    releaseTokens(tokens);
    return dump;
}
