// RPN entry: the blocks above the active (last) block are a stack -- T the
// block just above, S the one above that -- and the entry line is the
// entry. Operator keys combine the entry and T, or T and S, into ordinary
// algebraic text with the parentheses precedence needs, written into a
// block and evaluated like any typed block: 2 EXE 3 EXE + leaves 2+3.
//
// Every operation that needs a stack block, or two, that is missing does
// nothing. Each fills the undo record (kinds in UndoRecord.h) for
// undoLastOperation.
//
// Uses the host, which must outlive it; owns the scratch block that compiles
// an entry for its class and the hidden line a Library key types into.
#pragma once
#include <cstdint>
#include <string_view>

#include "input/KeyHost.h"
#include "workspace/Block.h"
#include "workspace/PlainEditLine.h"

class RpnBuilder {
public:
    explicit RpnBuilder(KeyHost& host) : host_(host) {}

    // applyRpnOperator: combines by the class of `op` (RpnClass.h). Class 0
    // types op at the caret; a literal's opening types it, the caret inside
    // its closing character, and suspends RPN entry until EXE or another
    // active block.
    void applyOperator(std::u16string_view op);
    // EXE: pushes the entry; an empty entry duplicates T (graph hidden).
    void exe();
    // The change-sign key: the number being typed (or its exponent after
    // "E") changes sign; with an empty entry T does.
    void changeSign();
    // swapStackTop: the entry and T, or with an empty entry T and S,
    // change places, their ANS(n) references following.
    void swap();
    // A Library key (shift level 2-4): the key types into a line holding
    // "@"; a plain name or operator goes to applyOperator, a template's "@"
    // takes the entry (then pushed) or T (rewritten in place).
    void libraryKey(uint32_t keyCode);
    // The Variables key: what the dialog inserts goes to applyOperator.
    void variablesKey();

private:
    KeyHost& host_;
    Block scratch_;
    PlainEditLine helpLine_;
};
