// The data behind the Variables/Scripts and New Variable dialogs: the rows of
// the scripts page, the entries of defvars.txt, and the rules a new
// variable's name must meet.
#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "format/FormatSettings.h"
#include "language/Interpreter.h"
#include "platform/DeviceFileSystem.h"
#include "workspace/FunctionBlocks.h"

// One row of the variables page: the three columns and the row's identifier
// (VariablesNewRow, a global index t >= 2, or VariablesFunctionBase + slot).
struct VariableRow {
    std::u16string name;
    std::u16string size;   // "Str", "RxC", "NaN" (no value) or "Func"
    std::u16string value;  // the string, the first element (" ..." when more), or a function's text
    int id;
};

constexpr int VariablesNewRow = 1000;
constexpr int VariablesFunctionBase = 100;
// The Variables/Scripts dialog's other results: a script row, and Cancel.
constexpr int VariablesScriptChosen = 5000;
constexpr int VariablesCancelled = -1000;

// "NEW", the global variables from index 2 on ("sX" and "sY" are not listed)
// sorted by name in code-unit order, then the occupied function-block slots.
// Numbers use the display format in radians with the current polar form.
std::vector<VariableRow> variableRows(Interpreter& in, const FunctionBlockTable& functions,
                                      const FormatSettings& formats);

// One row of the scripts page: the callable name shown and its identifier
// (bit 28 set, the first three characters with bit 5 cleared in bits 16-23,
// 8-15 and 0-7), by which the page is sorted.
struct ScriptRow {
    std::u16string text;
    uint32_t id;
};

// The workspaces of `scriptDirectory` (ending in "\") that can be called:
// name with extension shorter than 23 characters, no digit, not starting at
// or above "a". Shown without ".suw", first character upper-cased; sorted by
// identifier, equal ones by name. A name starting below "@" is not listed
// either: upper-casing would turn its first character into a control
// character, and no such name can be called.
std::vector<ScriptRow> scriptRows(const DeviceFileSystem& files, std::u16string_view scriptDirectory);

// The most characters of a new variable's name (the variable table's own limit).
constexpr size_t NewVariableNameChars = 10;

// The entries of defvars.txt, read as Latin-1: every byte below 32 ends a
// line, runs of them are skipped, a line keeps at most 100 bytes.
std::vector<std::u16string> defvarsEntries(std::string_view bytes);

// The entries of defvars.txt in the program directory; none when the file
// is missing, unreadable or larger than DefvarsFileBytes.
constexpr size_t DefvarsFileBytes = 256 * 1024;
std::vector<std::u16string> readDefvars(const DeviceFileSystem& files);

// What choosing a defvars entry puts into the name field: its first
// NewVariableNameChars characters; nullopt for an empty entry or one holding
// any of "0123456789+-*/,;=[]() |!".
std::optional<std::u16string> nameFromDefvarsEntry(std::u16string_view entry);

enum class NewVariableCheck { Empty, UsedByFunction, NotLetters, Fine };

extern const char16_t* const NameUsedByFunctionText;
extern const char16_t* const NameNotLettersText;
extern const char16_t* const NewVariableErrorCaption;  // "Error"

// Checks the name typed (at most NewVariableNameChars taken): a keyword,
// built-in, function block, Library name or workspace function is used; any
// character outside A-Z and a-z is refused.
NewVariableCheck checkNewVariableName(Interpreter& in, std::u16string_view typed);

// The global variable of a name that passed the check, created when there is
// none. var::NotFound when it cannot be made.
int newVariableIndex(Interpreter& in, std::u16string_view typed);
