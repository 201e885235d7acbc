#include "language/Errors.h"

const char16_t* ownMessage(unsigned) { return nullptr; }
std::u16string errorMessage(LanguageHost&, ErrorCode) { return u"Unknown error"; }
void showError(Ui& ui, LanguageHost& host, ErrorCode code) {
    ui.messageBox(errorMessage(host, code), u"Error", UiIcon::Exclamation, UiButtons::Ok);
}
