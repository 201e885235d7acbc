// One expression block of a workspace: its line of text, a name (workspace
// files and function blocks only), the compiled tokens, the last answer, the
// state code of the last compile or evaluation, and the flags word.
//
// state: 0 fine; 1-7 a compile error (never evaluated until the text is set
// again); 63 a comment line (never evaluated nor graphed); anything else the
// error of the last evaluation (evaluated again whenever asked).
//
// A Block owns text, name, tokens (released with releaseTokens) and answer
// (released with delMatrix). It is made ready by its constructor (initBlock)
// and released by its destructor (freeBlock); it cannot be copied implicitly,
// use copyBlock.
#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "language/CompiledLine.h"
#include "language/ErrorCode.h"
#include "language/Interpreter.h"
#include "language/Token.h"
#include "values/Matrix.h"

namespace blockflag {
constexpr uint32_t ColourMask = 0x07;  // graph colour 0 (not graphed) .. 5
constexpr uint32_t Skip = 0x08;        // left out when later blocks are re-evaluated
constexpr uint32_t Degrees = 0x10;     // angles in degrees (clear: radians)
constexpr uint32_t CutShort = 0x20;    // set by the display when ".." was drawn
}  // namespace blockflag

constexpr int MaxBlockText = 99;     // characters of a block's text
constexpr int BlockNameChars = 30;   // buffer of a block name, terminator included
constexpr uint16_t CommentState = err::Comment;

struct Block {
    std::optional<std::u16string> text;  // null until first set; at most 99 characters
    std::optional<std::u16string> name;  // at most 29 characters
    Token* tokens = nullptr;             // owned, ended by a 0 code; null when nothing compiled
    CompiledLine compiled;               // the tokens decoded for the evaluator; cleared with them
    Matrix* answer = nullptr;            // owned; a 1x1 zero when made
    uint16_t state = 0;
    uint32_t flags = 0;  // blockflag bits; for a function block its parameter count

    Block();
    ~Block();
    Block(const Block&) = delete;
    Block& operator=(const Block&) = delete;
};

inline bool blockDegrees(const Block& b) { return (b.flags & blockflag::Degrees) != 0; }
inline unsigned blockColour(const Block& b) { return b.flags & blockflag::ColourMask; }
// True for a block with a non-empty text.
inline bool blockHasText(const Block& b) { return b.text && !b.text->empty(); }

// Releases whatever the block holds and makes it fresh: no text, name or
// tokens, answer a new 1x1 zero, state 0, flags 0.
void initBlock(Block& block);
// Releases text, name, tokens and answer (all become null). Safe to repeat.
void freeBlock(Block& block);
// Deep copy of source into destination (answer by value, state, name, flags,
// text, tokens with their own string-literal texts). Returns false (the
// destination then holds what could be copied, never shared storage) when
// storage could not be had.
bool copyBlock(const Block& source, Block& destination);

// Replaces the tokens and, for text of at most 99 characters, the text, and
// compiles it. Over 99 characters the old text stays and 7 is returned. The
// tokenizer's code becomes the state and is returned.
ErrorCode setBlockText(Interpreter& in, Block& block, std::u16string_view text);

// Evaluates the block's tokens into its answer with its degrees bit, after
// putting the evaluator's stack position back to its base. Comments (63) are
// left alone, compile-error states (1-7) are not evaluated; an empty block
// (no tokens) evaluates to 0. The outcome is the block's state.
void evaluateBlock(Interpreter& in, Block& block);

// The graph pass of a block (see evaluateForGraph): 0 for a comment or a
// block without tokens. The graphed flag is true when the block has a colour;
// the first form uses the block's degrees bit, the second the caller's.
int evaluateBlockForGraph(Interpreter& in, Block& block, void* sampleContext,
                          void* plotRecords, int* plotRecordCount);
int evaluateBlockForGraph(Interpreter& in, Block& block, void* sampleContext,
                          void* plotRecords, int* plotRecordCount, bool degrees);

// A deep copy of a token array, string literals given their own text (the
// shared names of workspace calls stay shared). Released with releaseTokens.
// Null for null; null also when storage cannot be had.
Token* copyTokens(const Token* tokens);
