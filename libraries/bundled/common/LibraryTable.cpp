/*
 * Builds the key page once from the function rows, then answers each lookup by a linear scan in
 * which the first matching row wins. The keys hold pointers into strings owned by the table, so
 * those strings must not move after construction.
 */
#include "LibraryTable.h"

namespace bundled {
namespace {

std::string ascii(const char16_t* text) {
    std::string out;
    for (; *text; ++text) out.push_back(char(*text));
    return out;
}

}  // namespace

LibraryTable::LibraryTable(std::span<const Function> functions, std::span<const StringEntry> errors,
                           std::span<const KeyDef> keys, const char* title, const char* name,
                           std::span<const GraphRow> graphs)
    : functions_(functions), errors_(errors), graphs_(graphs), name_(name) {
    // Reserved, so that the keys can point into the strings.
    typed_.reserve(2 * functions.size());
    // At most one label per row. Growth would move the string objects, and with them short texts
    // stored inside, leaving earlier keys dangling.
    labels_.reserve(functions.size());
    for (const Function& f : functions) {
        if (f.key.level == 0) continue;
        const std::u16string bare = f.name ? std::u16string(f.name) : std::u16string(1, f.character);
        // The low four bits hold the class: functionCode(3, 1) is 0x315, and 0x315 & 0xF is 5,
        // Call, so the key types "(" too.
        const bool called = (f.code & 0xF) == Call;
        typed_.push_back(called ? bare + u"(" : bare);
        const char16_t* text = typed_.back().c_str();
        typed_.push_back(bare);
        const char16_t* rpn = typed_.back().c_str();
        labels_.push_back(f.key.label ? std::string(f.key.label) : ascii(bare.c_str()));
        keys_.push_back({f.key.level, f.key.key, labels_.back().c_str(), text, rpn});
    }
    keys_.insert(keys_.end(), keys.begin(), keys.end());
    // Taken after the last insertion, since growing keys_ may move its data.
    page_ = {keys_.data(), keys_.size(), title};
}

uint16_t LibraryTable::claimCharacter(int ch) const {
    for (const Function& f : functions_)
        if (f.character && int(f.character) == ch) return f.code;
    return 0;
}

uint16_t LibraryTable::claimName(const uint16_t* name) const {
    for (const Function& f : functions_)
        if (f.name && sameName(name, f.name)) return f.code;
    return 0;
}

const uint16_t* LibraryTable::claimedName(unsigned index) const {
    // The && lets index drop only on named rows: with index 1, the first named row lowers it to 0
    // and the second is returned.
    for (const Function& f : functions_)
        if (f.name && index-- == 0) return reinterpret_cast<const uint16_t*>(f.name);
    return nullptr;
}

uint16_t LibraryTable::operate(const Operands& operands) const {
    for (const Function& f : functions_)
        if (f.code == operands.code) return f.operation(operands);
    return UnknownFunction;
}

uint16_t LibraryTable::graph(const GraphCall& call, const Operands& operands) const {
    for (const GraphRow& g : graphs_)
        if (g.code == operands.code) return g.hook(call, operands);
    return 0;
}

// Error messages are searched first, so one would hide a help text with the same id.
const uint16_t* LibraryTable::string(unsigned id) const {
    for (const StringEntry& e : errors_)
        if (e.id == id) return units(e.text);
    for (const Function& f : functions_)
        if (SUMORA_HELP_STRING(f.code) == id) return units(f.help);
    return nullptr;
}

}  // namespace bundled
