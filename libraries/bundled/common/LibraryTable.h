// Everything a bundled Library answers, from one row per function: the name
// or operator character it claims, its code, how doOperation evaluates it,
// its help text and its key. GetOperator, GetStrOperator, doOperation,
// GetLibraryString, MapKeyboard and LoadBMP (EntryPoints.cpp) all answer
// from the table, so a function is added by adding its row.
#pragma once
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "Elements.h"
#include "KeyPage.h"
#include "WideText.h"
#include "sumora_library.h"

namespace bundled {

// Codes (see sumora_library.h): bits 0-3 class, 4-7 argument count, 8-15
// the code's own number.
enum CodeClass : uint16_t { Operand = 0, Additive = 1, Multiplicative = 2, Higher = 3, Postfix = 4, Call = 5 };
constexpr uint16_t functionCode(unsigned number, unsigned arguments) {
    return uint16_t(number << 8 | arguments << 4 | Call);
}
constexpr uint16_t operatorCode(unsigned number, CodeClass codeClass) { return uint16_t(number << 8 | codeClass); }

// One doOperation call.
struct Operands {
    uint16_t code;
    bool degrees;
    bool elementWise;
    Matrix* stack;
    uint16_t* top;
};
// Evaluates a function on the stack: 0, or an error code.
using Operation = uint16_t (*)(const Operands&);

// One doGraph call: the graph's sample x array and plot records.
struct GraphCall {
    const double* sampleX;
    SumoraPlotRecord* records;
    int* recordCount;
};
// A function's graph hook: non-zero when it drew the block itself.
using GraphHook = uint16_t (*)(const GraphCall&, const Operands&);
struct GraphRow {
    uint16_t code;
    GraphHook hook;
};

// A function's place on the key pages: shift level 2-4 and key ('0'-'9' or
// '.'); `label` is the legend text when it is not the name. Level 0: no key.
// The key types a function's name and "(", an operand's name, an operator's
// character; in RPN entry the bare name or character.
struct FunctionKey {
    int level = 0;
    char key = 0;
    const char* label = nullptr;
};

struct Function {
    const char16_t* name;  // claimed by GetStrOperator; null for an operator
    char16_t character;    // claimed by GetOperator; 0 for a name
    uint16_t code;
    Operation operation;
    FunctionKey key;
    const char16_t* help;  // string SUMORA_HELP_STRING(code)
};

class LibraryTable {
public:
    // The tables must outlive this object (they are static data). `keys`
    // are the keys that type more than one function's name (templates,
    // digits); `title` (at most 7 characters) shows on the pound key and
    // `name` in the Library's name picture. `graphs` are the functions that
    // draw their own plot records (doGraph); every other one is sampled.
    LibraryTable(std::span<const Function> functions, std::span<const StringEntry> errors,
                 std::span<const KeyDef> keys, const char* title, const char* name,
                 std::span<const GraphRow> graphs = {});
    LibraryTable(const LibraryTable&) = delete;
    LibraryTable& operator=(const LibraryTable&) = delete;

    // The code of the row claiming the character or name; 0 when none does.
    uint16_t claimCharacter(int ch) const;
    uint16_t claimName(const uint16_t* name) const;
    // The index-th claimed name in row order; null past the last.
    const uint16_t* claimedName(unsigned index) const;
    // The operation of the row with operands.code; 12 when no row has it.
    uint16_t operate(const Operands& operands) const;
    // The graph hook of operands.code; 0 (sample the block) when it has none.
    uint16_t graph(const GraphCall& call, const Operands& operands) const;
    // An error message by its code, or a row's help text; null when none.
    const uint16_t* string(unsigned id) const;
    // Every row's key, then the other keys.
    const KeyPage& keyPage() const { return page_; }
    const char* name() const { return name_; }

private:
    std::span<const Function> functions_;
    std::span<const StringEntry> errors_;
    std::span<const GraphRow> graphs_;
    // What the rows' keys type and show, made once from the rows.
    std::vector<std::u16string> typed_;
    std::vector<std::string> labels_;
    std::vector<KeyDef> keys_;
    KeyPage page_;
    const char* name_;
};

// The one table of this Library; each bundled Library defines it.
const LibraryTable& thisLibrary();

// Operations from element functions (Elements.h), `notNumeric` the
// Library's code for a string or empty operand.
template <Outcome (*F)(Complex, bool), uint16_t NotNumeric>
uint16_t unaryOperation(const Operands& o) {
    if (!hasValues(o.top, 1)) return NotEnoughValues;
    const bool degrees = o.degrees;
    return mapUnary(o.stack[*o.top], NotNumeric, [degrees](Complex z) { return F(z, degrees); });
}

template <Outcome (*F)(Complex, Complex), uint16_t NotNumeric>
uint16_t binaryOperation(const Operands& o) {
    if (!hasValues(o.top, 2)) return NotEnoughValues;
    const uint16_t error = mapBinary(o.stack[*o.top - 1], o.stack[*o.top], NotNumeric, F);
    if (!error) --*o.top;
    return error;
}

}  // namespace bundled
