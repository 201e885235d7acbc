/*
 * Goes from typed text to help text in three steps, each taking what the one before yields: a bare
 * name, a token code, a string. A step that finds nothing returns an empty name, 0 or nullopt.
 */
#include "input/KeyHelp.h"

#include "language/HelpTexts.h"
#include "language/LanguageHost.h"
#include "language/NameLookup.h"

namespace {

constexpr size_t TypedLimit = 98;
constexpr size_t HelpTextLimit = 255;

constexpr TokenCode ElementWisePrefixHelp = 5110;  // "V:"
constexpr TokenCode ImaginaryHelp = 768;           // "i0"
constexpr TokenCode HexHelp = 5116;                // "0x"

bool startsWith(const std::u16string& s, std::u16string_view prefix) {
    return s.size() >= prefix.size() && std::u16string_view(s).substr(0, prefix.size()) == prefix;
}

}  // namespace

std::u16string helpKeyName(std::u16string_view typed) {
    std::u16string k(typed.substr(0, TypedLimit));
    if (size_t paren = k.find(u'('); paren != std::u16string::npos) k.resize(paren);
    // The cuts build on each other: "A_b_c(" becomes "A_b_c", then "A_b", then "b". A single
    // underscore leaves the front part: "A_b" gives "A".
    if (size_t last = k.rfind(u'_'); last != std::u16string::npos) k.resize(last);
    if (size_t first = k.find(u'_'); first != std::u16string::npos) k.erase(0, first + 1);
    return k;
}

TokenCode helpCode(Interpreter& in, const std::u16string& name) {
    TokenCode code = lookupName(in, name.c_str());
    // An empty name has no first character to fall back on and ends as 0.
    if (code == 0 && !name.empty()) code = lookupChar(in, name[0]);
    if (code != 0) return code;
    if (startsWith(name, u"V:")) return ElementWisePrefixHelp;
    if (startsWith(name, u"i0")) return ImaginaryHelp;
    if (startsWith(name, u"0x")) return HexHelp;
    return 0;
}

std::optional<std::u16string> helpText(Interpreter& in, TokenCode code) {
    // Code 768 (0x300) asks for string 0x8300; the high half picks just the table.
    const unsigned id = HelpStringBase + (code & 0xFFFF);
    const unsigned library = tc::libraryNumber(code);
    std::optional<std::u16string> text;
    if (library == 0) {
        if (const char16_t* own = ownHelpText(id)) text = own;
    } else if (in.host) {
        text = in.host->libraryString(library, id);
    }
    if (text && text->size() > HelpTextLimit) text->resize(HelpTextLimit);
    return text;
}
