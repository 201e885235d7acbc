/*
 * Turns an error code into display text and shows it in a message box. The low byte of the code
 * picks the source: the fixed table here for numbers below 100, otherwise the string table of the
 * Library numbered in the high byte. Texts that are found pass through the length limit, and a
 * number without one gets a fixed fallback.
 */
#include "language/Errors.h"

#include "language/StringTable.h"

namespace {

// The program's string table of messages; blanks at the ends are part of
// the texts.
constexpr StringEntry Messages[] = {
    {1, u"Unrecognized symbol "},
    {2, u"Missing end of quote"},
    {3, u"Invalid equation number"},
    {4, u"Syntax error "},
    {5, u"Missing parenthesis"},
    {6, u"Wrong # of parameters"},
    {7, u"Eqn too long. "},
    {8, u"Requires a string parameter"},
    {9, u"Incompatible data types"},
    {10, u"Divide by zero"},
    {11, u"Not enough parameters"},
    {12, u"Invalid function reference"},
    {13, u"Stack over flow"},
    {14, u"Invalid parameter value"},
    {15, u"Missing WHILE, IF, ELSE, or END"},
    {16, u"Overflow"},
    {51, u"Incompatible matrices"},
    {52, u"Division by zero"},
    {53, u"Matrix singular or near sing."},
    {54, u"LU decomposition failed"},
    {55, u"Not supported on data type"},
    {56, u"Value out of bounds"},
    {57, u"Can't load script file"},
    {58, u"Can't  import the data."},
    {59, u"Can't open the file"},
    {62, u"Matrix too big"},
    {63, u"Lines starting with \"*\" ignored"},
    {64, u"Can't save workspace. "},
};

constexpr unsigned FirstLibraryMessage = 100;
constexpr size_t MessageLimit = 50;

std::u16string limited(std::u16string text) {
    // The size test matters because resize would pad a shorter text with null characters.
    if (text.size() > MessageLimit) text.resize(MessageLimit);
    return text;
}

}  // namespace

const char16_t* ownMessage(unsigned number) { return findString(Messages, number); }

std::u16string errorMessage(LanguageHost& host, ErrorCode code) {
    // Code 0x0365, for example, splits into message 101 and Library 3.
    unsigned m = err::messageNumber(code);
    if (m < FirstLibraryMessage) {
        const char16_t* text = ownMessage(m);
        // Code 0 has no row in the table either, so it too would read "Unknown error".
        return text ? limited(text) : u"Unknown error";
    }
    if (auto text = host.libraryString(err::libraryOf(code), m)) return limited(*text);
    return u"Unknown library error";
}

void showError(Ui& ui, LanguageHost& host, ErrorCode code) {
    ui.messageBox(errorMessage(host, code), u"Error", UiIcon::Exclamation, UiButtons::Ok);
}
