// libFuzzer target: arbitrary bytes, read as UTF-8 text, compiled and
// evaluated on one Interpreter reused across inputs (as the program reuses
// its own), with a host that has answers, function blocks (one naming
// itself, one recursing with a parameter), a Library operator and workspace
// calls. Variables are reset when they grow large, so memory stays bounded.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "language/Evaluator.h"
#include "language/Interpreter.h"
#include "language/LanguageHost.h"
#include "language/Tokenizer.h"
#include "language/Variables.h"
#include "platform/Text.h"

namespace {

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

size_t variableCells(const Interpreter& in) {
    size_t cells = 0;
    for (const Matrix& m : in.variables.varValues) cells += m.capacity;
    return cells;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static Interpreter* in = [] {
        auto* interpreter = new Interpreter;
        static FuzzHost host;
        interpreter->host = &host;
        host.prepare(*interpreter);
        return interpreter;
    }();
    static Matrix holder{};

    const std::u16string text = fromUtf8(std::string_view(reinterpret_cast<const char*>(data), size));
    in->top = Interpreter::StackBase;
    in->nextBlock = -1;
    in->loopFlag = size & 1;
    in->roundResults = size & 2;
    in->returnHolder = (size & 4) ? &holder : nullptr;

    Token* tokens = nullptr;
    if (tokenize(*in, text.c_str(), &tokens) == 0) {
        Matrix result{};
        evaluate(*in, tokens, &result, size & 8);
        int recordCount = 0;
        if (size & 16) evaluateForGraph(*in, nullptr, nullptr, &recordCount, tokens, size & 32, false);
        copyMatMatrix(&result, nullptr);
        releaseTokens(tokens);
    }
    if (in->top != Interpreter::StackBase) __builtin_trap();  // every entry point restores top

    shrinkStack(*in);
    if (variableCells(*in) > MaxVariableCells || in->variables.varCount > 90) resetVariables(*in);
    return 0;
}
