/*
 * Derives a function's name from a device path and warns the user when the file name holds
 * characters that prevent a call.
 */
#include "workspace/WorkspaceFunctionNaming.h"

const char16_t* const NotCallableWarning =
    u"The workspace name contains digits or symbols and so can not be called as a function";
const char16_t* const NotCallableCaption = u"Warning";

namespace {

constexpr std::u16string_view Blocking = u"0123456789+,;=[]";
constexpr size_t ExtensionChars = 4;  // ".suw"

std::u16string_view fileName(std::u16string_view path) {
    const size_t slash = path.rfind(u'\\');
    return slash == std::u16string_view::npos ? path : path.substr(slash + 1);
}

}  // namespace

std::u16string functionNameOfPath(std::u16string_view path) {
    const std::u16string_view name = fileName(path);
    // "\Docs\Foo.suw" gives "Foo"; a file name of four characters or fewer gives an empty name.
    return std::u16string(name.substr(0, name.size() > ExtensionChars ? name.size() - ExtensionChars : 0));
}

bool nameBlocksCalls(std::u16string_view path) {
    // The extension is searched too, which is harmless for ".suw" as it holds none of these
    // characters.
    return fileName(path).find_first_of(Blocking) != std::u16string_view::npos;
}

bool warnIfNotCallable(Ui& ui, std::u16string_view path) {
    if (!nameBlocksCalls(path)) return false;
    ui.messageBox(NotCallableWarning, NotCallableCaption, UiIcon::Exclamation, UiButtons::Ok);
    return true;
}
