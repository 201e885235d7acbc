/*
 * Builds the lists behind the two dialogs and turns a typed or picked name into a global variable.
 * The variable rows come from the interpreter's live table and the function-block slots, the
 * script rows from a directory search, and both are built afresh on each call. For a new variable
 * the path is readDefvars, which splits the file through defvarsEntries, then nameFromDefvarsEntry
 * for the chosen line, checkNewVariableName for the field and newVariableIndex to find or create
 * it. Only that last step adds to the variable table.
 */
#include "workspace/VariablesPage.h"

#include <algorithm>

#include "format/ValueText.h"
#include "language/NameLookup.h"
#include "language/Variables.h"
#include "platform/Text.h"
#include "workspace/MatrixString.h"

const char16_t* const NameUsedByFunctionText =
    u"Name is already used by a function. You must choose a different name.";
const char16_t* const NameNotLettersText = u"Variables can not contain numbers or sybmols";
const char16_t* const NewVariableErrorCaption = u"Error";

namespace {

// The extension counts towards this limit, so the longest name shown has 22 - 4 = 18 characters,
// within the 19 that a workspace call keeps.
constexpr size_t ScriptNameLimit = 23;   // names of 23 characters or more are not listed
constexpr size_t ExtensionChars = 4;
constexpr size_t DefvarsLineBytes = 100;
// Narrower than the letters-only rule: a "." passes here and is left to checkNewVariableName.
constexpr std::u16string_view DefvarsRefused = u"0123456789+-*/,;=[]() |!";

// Takes the file name with its extension: "Sin.suw" gives 0x1053494E, while a one-letter "F.suw"
// reaches into the extension and gives 0x10460E53.
uint32_t scriptId(std::u16string_view name) {
    uint32_t id = 1u << 28;
    for (size_t i = 0; i < 3; ++i) id |= uint32_t(i < name.size() ? name[i] & ~0x20u & 0xFF : 0) << (16 - 8 * i);
    return id;
}

bool isLetter(char16_t c) { return (c >= u'A' && c <= u'Z') || (c >= u'a' && c <= u'z'); }

}  // namespace

std::vector<VariableRow> variableRows(Interpreter& in, const FunctionBlockTable& functions,
                                      const FormatSettings& formats) {
    std::vector<VariableRow> rows;
    for (int t = 2; t < in.variables.varCount; ++t) {
        const Matrix& v = in.variables.varValues[t];
        // The row starts as one without a value and stays so unless a branch below fills it; t
        // goes along because sorting loses the table position.
        VariableRow row{std::u16string(in.variables.varNames[t].data()), u"NaN", u"", t};
        if (v.type == MATRIX_STRING) {
            row.size = u"Str";
            row.value = matrixString(&v);
        } else if (v.type != MATRIX_EMPTY && v.re && v.rows > 0 && v.cols > 0) {
            row.size = fromUtf8(std::to_string(v.rows) + "x" + std::to_string(v.cols));
            row.value = formatNumber(formats, v.re[0], v.im ? v.im[0] : 0.0, false, formats.currentSlot().polarForm);
            if (v.rows != 1 || v.cols != 1) row.value += u" ...";
        }
        rows.push_back(std::move(row));
    }
    // Sorted before "NEW" and the function rows are added, so those keep their places at the top
    // and bottom.
    std::sort(rows.begin(), rows.end(), [](const VariableRow& a, const VariableRow& b) { return a.name < b.name; });
    rows.insert(rows.begin(), VariableRow{u"NEW", u"", u"", VariablesNewRow});
    for (int j = 0; j < FunctionBlockTable::Slots; ++j)
        if (const Block* b = functions.at(j))
            rows.push_back({b->name.value_or(u""), u"Func", b->text.value_or(u""), VariablesFunctionBase + j});
    return rows;
}

std::vector<ScriptRow> scriptRows(const DeviceFileSystem& files, std::u16string_view scriptDirectory) {
    std::vector<ScriptRow> rows;
    for (const FindEntry& e : files.find(std::u16string(scriptDirectory) + u"*.suw")) {
        const std::u16string& n = e.name;
        if (e.isFolder() || n.size() >= ScriptNameLimit || n[0] >= u'a' || n[0] < u'@') continue;
        if (std::any_of(n.begin(), n.end(), [](char16_t c) { return c >= u'0' && c <= u'9'; })) continue;
        // Relies on the search pattern having given every name its four-character extension.
        std::u16string text = n.substr(0, n.size() - ExtensionChars);
        if (!text.empty()) text[0] &= ~char16_t(0x20);
        rows.push_back({std::move(text), scriptId(n)});
    }
    // Names sharing their first three letters get equal identifiers, so the text decides between
    // them.
    std::sort(rows.begin(), rows.end(),
              [](const ScriptRow& a, const ScriptRow& b) { return a.id != b.id ? a.id < b.id : a.text < b.text; });
    return rows;
}

// For example "ab\r\n\ncd" gives "ab" and "cd". The bytes are compared as unsigned, since a signed
// char of 128 or more would be negative and end the line.
std::vector<std::u16string> defvarsEntries(std::string_view bytes) {
    std::vector<std::u16string> entries;
    size_t i = 0;
    while (i < bytes.size()) {
        while (i < bytes.size() && static_cast<unsigned char>(bytes[i]) < 32) ++i;
        const size_t start = i;
        while (i < bytes.size() && static_cast<unsigned char>(bytes[i]) >= 32) ++i;
        // By now i is past the whole line, so what exceeds the limit is dropped and does not
        // become an entry of its own.
        if (i > start) entries.push_back(fromLatin1(bytes.substr(start, std::min(i - start, DefvarsLineBytes))));
    }
    return entries;
}

std::vector<std::u16string> readDefvars(const DeviceFileSystem& files) {
    const auto bytes = files.readFile(files.programDirectory() + u"defvars.txt", DefvarsFileBytes);
    return bytes ? defvarsEntries(*bytes) : std::vector<std::u16string>{};
}

std::optional<std::u16string> nameFromDefvarsEntry(std::u16string_view entry) {
    // The whole entry is tested before the cut: "temperature" becomes "temperatur", but
    // "temperature 2" is refused although its first ten characters are letters.
    if (entry.empty() || entry.find_first_of(DefvarsRefused) != std::u16string_view::npos) return std::nullopt;
    return std::u16string(entry.substr(0, NewVariableNameChars));
}

NewVariableCheck checkNewVariableName(Interpreter& in, std::u16string_view typed) {
    const std::u16string name(typed.substr(0, NewVariableNameChars));
    if (name.empty()) return NewVariableCheck::Empty;
    // Tested before the letters, so a function name containing a digit is reported as used.
    if (lookupName(in, name.c_str()) != 0) return NewVariableCheck::UsedByFunction;
    if (!std::all_of(name.begin(), name.end(), isLetter)) return NewVariableCheck::NotLetters;
    return NewVariableCheck::Fine;
}

int newVariableIndex(Interpreter& in, std::u16string_view typed) {
    // Cut exactly as in the check, so the name looked up is the one that passed; an existing
    // variable is returned without being added again.
    std::u16string name(typed.substr(0, NewVariableNameChars));
    const int found = findGlobalVariable(in, name.c_str());
    if (found != var::NotFound) return found;
    return addVariable(in, name.data(), nullptr);
}
