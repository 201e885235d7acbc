// The language's state: evaluation stack, variables, scratch values, script
// state and the tokenizer's reusable buffers. One instance per Program; a
// test makes a fresh one. Everything higher up is reached through
// LanguageHost, which the Program implements.
#pragma once
#include <array>
#include <cstdint>
#include <vector>

#include "language/ErrorCode.h"
#include "language/LanguageHost.h"
#include "language/Token.h"
#include "language/VariableName.h"
#include "values/Matrix.h"

// Global variables: 100 names, 105 value records (zero-filled when made).
struct VariableTable {
    static constexpr int MaxNames = 100;
    static constexpr int ValueSlots = 105;
    std::array<VariableName, MaxNames> varNames{};
    std::array<Matrix, ValueSlots> varValues{};
    int16_t varCount = 0;  // names in use, 0..MaxNames

    // Every change to varNames or varCount bumps namesVersion, which keeps
    // the lookup cache of findVariable honest.
    uint32_t namesVersion = 0;
    struct CachedName {
        uint32_t version = UINT32_MAX;  // never a live version at first
        int16_t index = 0;
    };
    std::array<CachedName, 8> nameCache{};  // by the name's first character
};

// A workspace function's local names and, while a call runs, its values:
// slots 0-5 are x y z a b c, slot 6+k the k-th declared name.
struct LocalTable {
    std::vector<VariableName> names;
    Matrix* values = nullptr;  // 6 + names.size() records, or null between calls
    // The records of `values` the running call made (0 when it did not
    // say): what the evaluator's shortcuts may reach without a lookup.
    size_t valueCount = 0;
};

// Variable indexes carried in token operands.
namespace var {
constexpr int LocalBase = 4096;     // bit 12: local slot index - 4096
constexpr int LocalLetters = 6;     // slots 0-5: x y z a b c
constexpr int LocalNamed = LocalBase + LocalLetters;  // 4102: first declared local name
constexpr int NotFound = 8192;
}  // namespace var

// What the graph pass of a block hands on to the workspace calls it makes,
// whose blocks get the same pass: set by evaluateForGraph while it runs.
struct GraphPassContext {
    void* sampleContext = nullptr;
    void* plotRecords = nullptr;
    int* plotRecordCount = nullptr;
};

struct Interpreter {
    static constexpr int StackSlots = 90;
    static constexpr int StackBase = 4;    // top == 4: empty; first value in slot 5
    static constexpr int StackLimit = 80;  // top must stay below this

    Interpreter();
    ~Interpreter();
    Interpreter(const Interpreter&) = delete;
    Interpreter& operator=(const Interpreter&) = delete;

    // Evaluator.
    std::array<Matrix, StackSlots> stack{};
    uint16_t top = StackBase;
    bool elementWise = false;
    bool roundResults = false;  // mirrors the current format slot
    Matrix scratch{};           // results of I, zero, mat, literals, eval, extract
    Matrix ansScratch{};        // the previous answer when it is subscripted
    int evalDepth = 0;          // nested evaluations now running
    // False sends every token through its handler and every script block
    // through an evaluation, leaving out the inline shortcuts, which must
    // give the same results (tests run both roads and compare them).
    bool shortcuts = true;

    // Script state shared with the script runner.
    int16_t nextBlock = -1;
    bool loopFlag = false;
    Matrix* returnHolder = nullptr;
    // The values of workspace calls while they run, one record per nesting
    // depth, kept with their (small) cells from one call to the next.
    static constexpr int KeptCallResults = 8;
    std::array<Matrix, KeptCallResults> callResults{};
    int callResultDepth = 0;  // workspace calls now running
    GraphPassContext graphPass;  // of the running evaluateForGraph, if any

    // Variables; `locals` is the active local table, if any.
    VariableTable variables;
    LocalTable* locals = nullptr;

    // Tokenizer buffers, made once and reused by every call.
    std::array<char16_t, 220> workBuffer{};
    std::array<Token, 204> scratchTokens{};

    // Never null: a NullLanguageHost until a Program wires its own.
    LanguageHost* host;
};
