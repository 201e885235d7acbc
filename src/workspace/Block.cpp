/*
 * Takes a block from its line of text to an answer. setBlockText compiles the text into tokens,
 * and evaluateBlock and the graph pass work from those tokens without reading the text again. The
 * state links the two steps: a compile error stored there stops evaluateBlock, while an evaluation
 * error does not. The decoded form in compiled belongs to one token array, so it is cleared
 * wherever the tokens are released.
 */
#include "workspace/Block.h"

#include <cstring>
#include <new>

#include "language/Evaluator.h"
#include "language/Tokenizer.h"

Block::Block() { initBlock(*this); }
Block::~Block() { freeBlock(*this); }

// State and flags keep their values here; only initBlock resets them.
void freeBlock(Block& block) {
    block.text.reset();
    block.name.reset();
    releaseTokens(block.tokens);
    block.tokens = nullptr;
    block.compiled.clear();
    delMatrix(block.answer);
    block.answer = nullptr;
}

void initBlock(Block& block) {
    freeBlock(block);
    block.answer = newMatrix(1, 1);
    block.state = 0;
    block.flags = 0;
}

Token* copyTokens(const Token* tokens) {
    if (!tokens) return nullptr;
    const size_t n = tokenCount(tokens) + 1;  // the ending token too
    Token* copy = new (std::nothrow) Token[n];
    if (!copy) return nullptr;
    // The String tokens of the copy still point at the source's texts after this, so the loop must
    // replace each pointer before the copy can be released on its own.
    std::memcpy(copy, tokens, n * sizeof(Token));
    for (size_t k = 0; k < n; ++k) {
        if (copy[k].code != tc::String) continue;
        const char16_t* source = tokens[k].operand.text;
        if (!source) continue;
        const size_t length = std::char_traits<char16_t>::length(source);
        char16_t* own = new (std::nothrow) char16_t[length + 1];
        if (!own) {
            // Detach the texts not yet duplicated so the release below
            // frees only what this copy owns.
            for (size_t j = k; j < n; ++j)
                if (copy[j].code == tc::String) copy[j].operand.text = nullptr;
            releaseTokens(copy);
            return nullptr;
        }
        std::memcpy(own, source, (length + 1) * sizeof(char16_t));
        copy[k].operand.text = own;
    }
    return copy;
}

bool copyBlock(const Block& source, Block& destination) {
    bool ok = true;
    if (!destination.answer) destination.answer = newMatrix(1, 1);
    if (!destination.answer || copyMatMatrix(destination.answer, source.answer) != 0) ok = false;
    destination.state = source.state;
    if (source.name) destination.name = source.name->substr(0, BlockNameChars - 1);
    destination.flags = source.flags;
    if (source.text) destination.text = *source.text;
    if (source.tokens) {
        releaseTokens(destination.tokens);
        destination.compiled.clear();
        destination.tokens = copyTokens(source.tokens);
        if (!destination.tokens) ok = false;
    }
    return ok;
}

ErrorCode setBlockText(Interpreter& in, Block& block, std::u16string_view text) {
    releaseTokens(block.tokens);
    block.tokens = nullptr;
    block.compiled.clear();
    if (text.size() > size_t(MaxBlockText)) {
        block.state = err::TooLong;
        return err::TooLong;
    }
    // The text is stored before compiling because the tokenizer gets a bare pointer, and a view
    // need not end in a terminator.
    block.text = std::u16string(text);
    Token* tokens = nullptr;
    const ErrorCode code = tokenize(in, block.text->c_str(), &tokens);
    // Stored even when the code reports an error, so the block owns whatever the tokenizer handed
    // out.
    block.tokens = tokens;
    block.state = code;
    return code;
}

void evaluateBlock(Interpreter& in, Block& block) {
    // Needs its own test, since 63 lies above the compile-error range checked below.
    if (block.state == CommentState) return;
    in.top = Interpreter::StackBase;
    // The old answer stays as it was. State 5 stops here, while 12, left by an earlier evaluation,
    // goes on and is tried again.
    if (block.state != 0 && block.state <= err::TooLong) return;
    if (!block.answer) block.answer = newMatrix(1, 1);
    if (!block.tokens) {
        copyValMatrix(block.answer, 0.0, 0.0);
        block.state = 0;
        return;
    }
    block.state = evaluate(in, block.tokens, &block.compiled, block.answer, blockDegrees(block));
}

int evaluateBlockForGraph(Interpreter& in, Block& block, void* sampleContext,
                          void* plotRecords, int* plotRecordCount, bool degrees) {
    // Neither the answer nor the state is passed on or written here.
    if (block.state == CommentState || !block.tokens) return 0;
    return evaluateForGraph(in, sampleContext, plotRecords, plotRecordCount, block.tokens,
                            blockColour(block) != 0, degrees);
}

int evaluateBlockForGraph(Interpreter& in, Block& block, void* sampleContext,
                          void* plotRecords, int* plotRecordCount) {
    return evaluateBlockForGraph(in, block, sampleContext, plotRecords, plotRecordCount,
                                 blockDegrees(block));
}
