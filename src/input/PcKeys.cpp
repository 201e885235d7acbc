/*
 * Reads the key table both ways: from a PC key name to its handheld key, and from each handheld
 * key to a help row.
 */
#include "input/PcKeys.h"

#include "input/KeyTable.h"

std::optional<HandheldKey> handheldKeyForPcKey(std::u16string_view name) {
    if (name.empty()) return std::nullopt;
    // Names must match exactly, case included; the first row in table order wins.
    for (const KeyRow& row : keyTable())
        for (const char16_t* pc : row.pcKeys)
            if (pc && name == pc) return row.key;
    return std::nullopt;
}

namespace {

// What a key that sends a character does: it types what its faces show.
std::u16string characterKeyDoes(const KeyRow& row) {
    // Digit4 gives "types 4; after Shift: *".
    std::u16string does = u"types ";
    does += row.face[0];
    does += u"; after Shift: ";
    if (row.second == SecondFunction::Variables)
        does += u"the Variables/Scripts dialog";
    else if (row.second == SecondFunction::Exponent)
        does += u"an exponent (E)";
    else
        does += row.face[1];
    return does;
}

}  // namespace

std::vector<PcKeyHelpRow> pcKeyHelpTable() {
    std::vector<PcKeyHelpRow> rows;
    for (const KeyRow& row : keyTable()) {
        PcKeyHelpRow help;
        for (const char16_t* pc : row.pcKeys) {
            // Null ends a short list; Pound fills all three slots and has none.
            if (!pc) break;
            if (!help.pcKeys.empty()) help.pcKeys += u", ";
            help.pcKeys += pc;
        }
        help.handheld = row.name;
        // A row's own text takes precedence, so characterKeyDoes sees just the keys with a second
        // function.
        help.does = row.does ? std::u16string(row.does) : characterKeyDoes(row);
        rows.push_back(std::move(help));
    }
    return rows;
}
