// What the language asks of the layers above it: Libraries, function blocks,
// the block list's answers, workspace files and calls. The Program implements
// it; NullLanguageHost answers "nothing there" for every question.
#pragma once
#include <cstdint>
#include <optional>
#include <string>

#include "language/ErrorCode.h"
#include "language/Token.h"
#include "values/Matrix.h"

struct Interpreter;

struct FunctionBlockView {
    const Token* tokens = nullptr;  // may be null (empty block)
    Matrix* answer = nullptr;       // the block's own answer record
    int paramCount = 0;             // the block's flags word
};

class LanguageHost {
public:
    virtual ~LanguageHost() = default;

    // Libraries. Codes returned are full TokenCodes ((n<<16)|c) or 0.
    virtual TokenCode libraryChar(char16_t) { return 0; }
    virtual TokenCode libraryName(const char16_t*) { return 0; }
    // Library `library`'s doOperation; returns its raw answer (0 success).
    virtual uint16_t libraryOperation(Interpreter&, unsigned /*library*/, uint16_t /*code*/,
                                      bool /*degrees*/) { return err::UnrecognizedSymbol; }
    // Library `library`'s doGraph; non-zero when the Library drew the block.
    virtual int libraryGraph(Interpreter&, void* /*sampleContext*/, void* /*plotRecords*/,
                             int* /*plotRecordCount*/, unsigned /*library*/, uint16_t /*code*/,
                             bool /*degrees*/) { return 0; }
    // String `number` of Library `library`'s table, if it has one.
    virtual std::optional<std::u16string> libraryString(unsigned /*library*/, unsigned /*number*/) {
        return std::nullopt;
    }

    // The function block table: slot by name (-1 none, paramCount set), and
    // the block in a slot (false when the slot is empty).
    virtual int findFunctionBlock(const char16_t* /*name*/, int* /*paramCount*/) { return -1; }
    virtual bool functionBlock(int /*slot*/, FunctionBlockView&) { return false; }

    // The block list's answers, for ANS, ANS(n) and the answer-as-text token.
    virtual int ansIndex() { return -1; }
    virtual int blockCount() { return 0; }
    virtual const Matrix* blockAnswer(int) { return nullptr; }

    // Workspace files in the script directory.
    virtual bool workspaceFileExists(const char16_t* /*name*/) { return false; }
    // Calls workspace `name` with argc (at most MaxWorkspaceArguments)
    // arguments in stack slots top..top+argc-1; the result goes into holder.
    static constexpr int MaxWorkspaceArguments = 6;
    // In graph mode the OR of the graph results of the function's blocks;
    // this one says a Library drew a block of it (the graph entry's -1).
    static constexpr ErrorCode DrawnInGraphMode = 0xFFFF;
    virtual ErrorCode callWorkspace(Interpreter&, const char16_t* /*name*/, uint16_t /*top*/,
                                    int /*argc*/, Matrix* /*holder*/, bool /*graphMode*/) {
        return err::CantLoadScript;
    }
    // Number of arguments passed to the running workspace-function call (FUNC).
    virtual int functionArgumentCount() { return 0; }
    // save("name") / load("name"[, "var"]) of the variables.
    virtual ErrorCode saveVariables(const char16_t* /*name*/) { return err::CantSave; }
    virtual ErrorCode loadVariables(const char16_t* /*name*/, const char16_t* /*onlyVariable*/) {
        return err::CantOpenFile;
    }
    // Whether the graph window is showing (CONTIFGRAPHING).
    virtual bool graphShowing() { return false; }
};

// The host an Interpreter has before a Program wires one.
LanguageHost& nullLanguageHost();
