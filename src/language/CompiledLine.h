// A line's tokens sorted once into a shape the evaluator can run whole,
// kept beside the tokens by their owner (a block) and handed to evaluate.
//
// The shapes are the lines a script's loops are made of:
//   Value   e                     Assign  name=e
//   Branch  IF(e), WHILE(e)       Loop    FOR("name",p,q,r)
//   Jump    END or ELSE alone
// where e is one operand or two joined by + - * /, and an operand (also p,
// q, r) a literal, i or a variable. Any other line is left to the token
// walk (Tokens). The operands are still read from the tokens when the line
// runs, so the jump targets and variable indexes written into them later
// hold; and a line whose values are not plain numbers when it runs goes to
// the token walk before anything has changed.
//
// A Loop line also remembers where it found its loop variable: that index
// stands while the global names and the active local table are the ones it
// was found with.
#pragma once
#include <cstddef>
#include <cstdint>

#include "language/Interpreter.h"
#include "language/Token.h"

struct CompiledLine {
    enum class Shape : uint8_t { Tokens, Value, Assign, Branch, Loop, Jump };

    const Token* source = nullptr;  // the tokens sorted; null: nothing yet
    Shape shape = Shape::Tokens;
    uint8_t operands = 0;      // of e: 1 (token 0) or 2 (tokens 0 and 1, the operator token 2)
    uint8_t statement = 0;     // the token after e: Assign's count, IF or WHILE

    // Where the operands (e's, or FOR's p q r) and an Assign's target are
    // read from, worked out from their tokens while the global names are
    // those of namesVersion (renaming rewrites the tokens and the version).
    enum class Source : uint8_t { Literal, Imaginary, Global, Local, Nothing };
    struct Place {
        Source source = Source::Nothing;
        uint16_t slot = 0;  // of the global or the local table
    };
    Place places[4];  // operands 0-2, target 3
    uint32_t placesVersion = 0;
    bool targetIsFirst = false;  // an Assign's target is its first operand's variable (s=s+k)

    // What runs the line whole (set by the evaluator with the shape).
    using Runner = bool (*)(Interpreter&, CompiledLine&, const Token*, Matrix*);
    Runner run = nullptr;

    // The last lookup of a Loop line's variable.
    struct LoopVariable {
        uint32_t namesVersion = 0;
        const LocalTable* locals = nullptr;
        size_t localNames = 0;
        bool found = false;
        Place place;
    } loop;

    // Forgets everything (the owner's tokens changed or went).
    void clear() { *this = CompiledLine(); }
    bool sorts(const Token* tokens) const { return tokens && source == tokens; }
};

// Sorts `tokens` (not null) into `line`, replacing what it held.
void compileLine(const Token* tokens, CompiledLine& line);
