// The language fuzz targets' shared case: an Interpreter with a host that
// has answers, function blocks (one naming itself, one recursing with a
// parameter), a Library operator and workspace calls, and the run of one
// input on it. The interpreter is reused across inputs (as the program
// reuses its own); variables are reset when they grow large, so memory
// stays bounded.
#pragma once
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "language/Evaluator.h"
#include "language/Interpreter.h"
#include "language/LanguageHost.h"
#include "language/Tokenizer.h"
#include "language/Variables.h"

namespace fuzzcase {

constexpr TokenCode Power = (1u << 16) | 0x0103;    // "^", class 3
constexpr TokenCode Postfix = (1u << 16) | 0x0204;  // "!", class 4
constexpr TokenCode Command = (1u << 16) | 0x0305;  // text command "q:"

struct Block {
    const char16_t* name;
    int params;
    const char16_t* text;
    Token* tokens = nullptr;
    Matrix answer{};
};

class FuzzHost : public LanguageHost {
public:
    Block blocks[4] = {{u"f", 0, u"f"}, {u"g", 1, u"g(x+1)"}, {u"h", 2, u"x*y+h"}, {u"k", 3, u"x+y+z"}};
    Matrix answers[3]{};

    void prepare(Interpreter& in) {
        copyValMatrix(&answers[0], 2.0, 0.0);
        copyStrMatrix(&answers[1], u"text");
        resizeMatrix(&answers[2], 2, 2);
        for (int i = 0; i < 4; ++i) answers[2].re[i] = answers[2].im[i] = i;
        for (Block& b : blocks) tokenize(in, b.text, &b.tokens);
    }

    TokenCode libraryChar(char16_t c) override { return c == u'^' ? Power : c == u'!' ? Postfix : 0; }
    TokenCode libraryName(const char16_t* name) override {
        return std::u16string_view(name) == u"externq" ? Command : 0;
    }
    uint16_t libraryOperation(Interpreter& in, unsigned library, uint16_t code, bool) override {
        const TokenCode full = (TokenCode(library) << 16) | code;
        if (full == Command) return 0;
        if (full == Postfix) return in.top > 4 ? 0 : 11;
        if (full != Power || in.top < 6 || in.top >= Interpreter::StackSlots) return 105;
        // Leaves the left operand: enough to move top as a real one would.
        --in.top;
        return 0;
    }
    int libraryGraph(Interpreter&, void*, void*, int*, unsigned, uint16_t code, bool) override {
        return code == 0x0204;
    }
    int findFunctionBlock(const char16_t* name, int* paramCount) override {
        for (int s = 0; s < 4; ++s)
            if (std::u16string_view(name) == blocks[s].name) {
                if (paramCount) *paramCount = blocks[s].params;
                return s;
            }
        return -1;
    }
    bool functionBlock(int slot, FunctionBlockView& view) override {
        if (slot < 0 || slot >= 4) return false;
        view.tokens = blocks[slot].tokens;
        view.answer = &blocks[slot].answer;
        view.paramCount = blocks[slot].params;
        return true;
    }
    int ansIndex() override { return 2; }
    int blockCount() override { return 3; }
    const Matrix* blockAnswer(int i) override { return i >= 0 && i < 3 ? &answers[i] : nullptr; }
    bool workspaceFileExists(const char16_t* name) override {
        return std::u16string_view(name) == u"Sum" || std::u16string_view(name) == u"Ret";
    }
    ErrorCode callWorkspace(Interpreter& in, const char16_t* name, uint16_t top, int argc, Matrix* holder,
                            bool) override {
        if (std::u16string_view(name) == u"Sum") {
            double sum = 0;
            for (int i = 0; i < argc; ++i)
                if (in.stack[top + i].type == MATRIX_NUMBER) sum += in.stack[top + i].re[0];
            copyValMatrix(holder, sum, 0.0);
            return 0;
        }
        Token* t = nullptr;
        if (tokenize(in, u"RETURN(x)", &t)) return 57;
        Matrix* outer = in.returnHolder;
        in.returnHolder = holder;
        ErrorCode e = evaluate(in, t, nullptr, false);
        in.returnHolder = outer;
        releaseTokens(t);
        return e;
    }
    int functionArgumentCount() override { return 2; }
    ErrorCode saveVariables(const char16_t*) override { return 64; }
    ErrorCode loadVariables(const char16_t*, const char16_t*) override { return 59; }
};

// Cells held by the variables: beyond this the table starts afresh.
constexpr size_t MaxVariableCells = 4'000'000;

inline size_t variableCells(const Interpreter& in) {
    size_t cells = 0;
    for (const Matrix& m : in.variables.varValues) cells += m.capacity;
    return cells;
}


// One interpreter wired to its own host. Inputs run on it one after another.
struct LanguageCase {
    Interpreter in;
    FuzzHost host;
    Matrix holder{};  // the return holder of inputs that designate one

    LanguageCase() {
        in.host = &host;
        host.prepare(in);
    }

    // Compiles and evaluates text (flags from the input size choose the
    // loop flag, rounding, the return holder, degrees, the graph pass and
    // whether the line gets a compiled form, as a block's does); the line's
    // value goes into result. Traps when top is not restored.
    ErrorCode run(const std::u16string& text, size_t flags, Matrix& result) {
        in.top = Interpreter::StackBase;
        in.nextBlock = -1;
        in.loopFlag = flags & 1;
        in.roundResults = flags & 2;
        in.returnHolder = (flags & 4) ? &holder : nullptr;
        Token* tokens = nullptr;
        ErrorCode error = tokenize(in, text.c_str(), &tokens);
        if (error == 0) {
            CompiledLine line;
            error = evaluate(in, tokens, (flags & 64) ? &line : nullptr, &result, flags & 8);
            int recordCount = 0;
            if (flags & 16) evaluateForGraph(in, nullptr, nullptr, &recordCount, tokens, flags & 32, false);
            releaseTokens(tokens);
        }
        if (in.top != Interpreter::StackBase) __builtin_trap();  // every entry point restores top
        return error;
    }

    // Releases large intermediate results; starts the variables afresh
    // when they grow large.
    void tidy() {
        shrinkStack(in);
        if (variableCells(in) > MaxVariableCells || in.variables.varCount > 90) resetVariables(in);
    }
};

}  // namespace fuzzcase
