// Test fixture for the evaluator: an Interpreter wired to a fake host that
// has answers, function blocks, two fake Libraries and fake workspace files,
// and helpers that compile and evaluate a line and give the result as its
// short text (formatShort) or "error N".
//
// Fake Library 1: "^" (class 3, power of real parts), "!" (class 4,
// factorial), the text command "q:" (name "externq", returns its text), "wreck" (leaves top
// at 2000) and "sink" (leaves top at 2). Library 2: "fail" answers 105; its
// doGraph draws when drawing is switched on.
// Fake workspaces: Sum(...) adds its arguments, Ret runs RETURN(7), Bad fails
// with 57, Oom runs out of memory (throws std::bad_alloc).
#pragma once
#include <gtest/gtest.h>

#include <cmath>
#include <initializer_list>
#include <memory>
#include <new>
#include <string>
#include <vector>

#include "format/ValueText.h"
#include "language/EvalStack.h"
#include "language/Evaluator.h"
#include "language/Interpreter.h"
#include "language/LanguageHost.h"
#include "language/Tokenizer.h"
#include "language/Variables.h"
#include "platform/Text.h"

namespace evaltest {

// A value record the test owns, released however the test ends.
using OwnedValue = eval::TempMatrix;

using Tokens = std::unique_ptr<Token, void (*)(Token*)>;

inline std::string describe(ErrorCode code, const Matrix& value) {
    if (code) return "error " + std::to_string(code);
    return toUtf8(formatShort(&value, 250));
}

class FakeHost : public LanguageHost {
public:
    static constexpr TokenCode Power = (1u << 16) | 0x0103;
    static constexpr TokenCode Factorial = (1u << 16) | 0x0204;
    static constexpr TokenCode TextCommand = (1u << 16) | 0x0405;
    static constexpr TokenCode Wreck = (1u << 16) | 0x0500;
    static constexpr TokenCode Sink = (1u << 16) | 0x0600;
    static constexpr TokenCode Fail = (2u << 16) | 0x0115;

    struct Block {
        std::u16string name;
        Token* tokens = nullptr;
        OwnedValue answer;
        int params = 0;
        bool present = true;
    };

    ~FakeHost() override {
        for (auto& b : blocks) releaseTokens(b->tokens);
    }

    // Libraries.
    TokenCode libraryChar(char16_t c) override {
        if (c == u'^') return Power;
        if (c == u'!') return Factorial;
        return 0;
    }
    TokenCode libraryName(const char16_t* name) override {
        std::u16string n(name);
        if (n == u"externq") return TextCommand;
        if (n == u"wreck") return Wreck;
        if (n == u"sink") return Sink;
        if (n == u"fail") return Fail;
        return 0;
    }
    uint16_t libraryOperation(Interpreter& in, unsigned library, uint16_t code, bool) override {
        ++operations;
        const TokenCode full = (TokenCode(library) << 16) | code;
        if (full == Power) {
            Matrix& left = in.stack[in.top - 1];
            double x = std::pow(left.re[0], in.stack[in.top].re[0]);
            --in.top;
            copyValMatrix(&left, x, 0.0);
            return 0;
        }
        if (full == Factorial) {
            double f = 1;
            for (int k = 2; k <= int(in.stack[in.top].re[0]); ++k) f *= k;
            copyValMatrix(&in.stack[in.top], f, 0.0);
            return 0;
        }
        if (full == TextCommand) return 0;
        if (full == Wreck) {
            in.top = 2000;
            return 0;
        }
        if (full == Sink) {
            in.top = 2;
            return 0;
        }
        if (full == Fail) return 105;
        return 1;
    }
    int libraryGraph(Interpreter&, void*, void*, int*, unsigned library, uint16_t, bool) override {
        ++graphCalls;
        return library == 2 && libraryDraws ? 1 : 0;
    }

    // Function blocks.
    int addBlock(const std::u16string& name, int params) {
        auto b = std::make_unique<Block>();
        b->name = name;
        b->params = params;
        blocks.push_back(std::move(b));
        return int(blocks.size()) - 1;
    }
    int findFunctionBlock(const char16_t* name, int* paramCount) override {
        for (size_t s = 0; s < blocks.size(); ++s)
            if (blocks[s]->present && blocks[s]->name == name) {
                if (paramCount) *paramCount = blocks[s]->params;
                return int(s);
            }
        return -1;
    }
    bool functionBlock(int slot, FunctionBlockView& view) override {
        if (slot < 0 || slot >= int(blocks.size()) || !blocks[slot]->present) return false;
        view.tokens = blocks[slot]->tokens;
        view.answer = &blocks[slot]->answer.m;
        view.paramCount = blocks[slot]->params;
        return true;
    }

    // Answers.
    int ansIndex() override { return ans; }
    int blockCount() override { return int(answers.size()); }
    const Matrix* blockAnswer(int i) override {
        return i >= 0 && i < int(answers.size()) ? &answers[i]->m : nullptr;
    }

    // Workspaces.
    bool workspaceFileExists(const char16_t* name) override {
        std::u16string n(name);
        return n == u"Sum" || n == u"Ret" || n == u"Bad" || n == u"Oom";
    }
    ErrorCode callWorkspace(Interpreter& in, const char16_t* name, uint16_t top, int argc, Matrix* holder,
                            bool graphMode) override {
        std::u16string n(name);
        lastGraphMode = graphMode;
        if (n == u"Sum") {
            double sum = 0;
            for (int i = 0; i < argc; ++i) sum += in.stack[top + i].re[0];
            copyValMatrix(holder, sum, 0.0);
            return 0;
        }
        if (n == u"Ret") {
            Token* t = nullptr;
            ErrorCode e = tokenize(in, u"RETURN(7)", &t);
            if (e) return e;
            Matrix* outer = in.returnHolder;
            in.returnHolder = holder;
            e = evaluate(in, t, nullptr, false);
            in.returnHolder = outer;
            releaseTokens(t);
            return e;
        }
        if (n == u"Oom") throw std::bad_alloc();
        return err::CantLoadScript;
    }
    int functionArgumentCount() override { return funcArgs; }
    ErrorCode saveVariables(const char16_t* name) override {
        saved.push_back(toUtf8(name));
        return saveResult;
    }
    ErrorCode loadVariables(const char16_t* name, const char16_t* only) override {
        loaded.push_back(toUtf8(name) + "|" + (only ? toUtf8(only) : std::string("*")));
        return loadResult;
    }
    bool graphShowing() override { return graphing; }

    std::vector<std::unique_ptr<Block>> blocks;
    std::vector<std::unique_ptr<OwnedValue>> answers;
    int ans = -1;
    int funcArgs = 0;
    bool graphing = false;
    bool libraryDraws = false;
    bool lastGraphMode = false;
    int operations = 0;
    int graphCalls = 0;
    ErrorCode saveResult = 0, loadResult = 0;
    std::vector<std::string> saved, loaded;
};

struct Case {
    const char* line;      // UTF-8
    const char* expected;  // short text, or "error N"
};

class EvalTest : public ::testing::Test {
protected:
    EvalTest() { in.host = &host; }

    Tokens compile(const std::string& line) {
        Token* t = nullptr;
        ErrorCode e = tokenize(in, fromUtf8(line).c_str(), &t);
        EXPECT_EQ(e, 0) << "compiling: " << line;
        return Tokens(t, releaseTokens);
    }

    // Evaluates compiled tokens from an empty stack; the short text or "error N".
    std::string evalTokens(const Token* tokens, const std::string& what) {
        in.top = Interpreter::StackBase;
        OwnedValue result;
        ErrorCode e = evaluate(in, tokens, &result.m, degrees);
        EXPECT_EQ(in.top, Interpreter::StackBase) << "top not restored by: " << what;
        return describe(e, result.m);
    }

    std::string run(const std::string& line) {
        Token* t = nullptr;
        ErrorCode e = tokenize(in, fromUtf8(line).c_str(), &t);
        if (e) return "error " + std::to_string(e);
        Tokens tokens(t, releaseTokens);
        return evalTokens(tokens.get(), line);
    }

    // The numeric value of a line (the first element's real part); NaN on error.
    double value(const std::string& line) {
        Token* t = nullptr;
        if (tokenize(in, fromUtf8(line).c_str(), &t)) return NAN;
        Tokens tokens(t, releaseTokens);
        in.top = Interpreter::StackBase;
        OwnedValue result;
        if (evaluate(in, tokens.get(), &result.m, degrees) || result.m.capacity == 0) return NAN;
        return result.m.re[0];
    }

    void expectAll(std::initializer_list<Case> cases) {
        for (const Case& c : cases) EXPECT_EQ(run(c.line), c.expected) << "line: " << c.line;
    }

    // Sets the variable through an assignment line ("name=...").
    void let(const std::string& assignment) { ASSERT_EQ(run(assignment).rfind("error", 0), std::string::npos) << assignment; }

    // Answers of earlier blocks, evaluated from text; ANS names the last one.
    void setAnswers(std::initializer_list<const char*> lines) {
        host.answers.clear();
        for (const char* line : lines) {
            auto v = std::make_unique<OwnedValue>();
            Tokens t = compile(line);
            in.top = Interpreter::StackBase;
            EXPECT_EQ(evaluate(in, t.get(), &v->m, false), 0) << line;
            host.answers.push_back(std::move(v));
        }
        host.ans = int(host.answers.size()) - 1;
    }

    // A function block named `name` with `params` parameters and body `text`.
    int defineBlock(const std::string& name, int params, const std::string& text) {
        int slot = host.addBlock(fromUtf8(name), params);
        Tokens t = compile(text);
        host.blocks[slot]->tokens = t.release();
        return slot;
    }

    Matrix& variable(const char16_t* name) {
        int index = findVariable(in, name);
        EXPECT_NE(index, var::NotFound);
        return *readableVariable(in, index);
    }

    FakeHost host;
    Interpreter in;
    bool degrees = false;
};

}  // namespace evaltest
