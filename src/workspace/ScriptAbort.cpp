/*
 * Builds the abort text from fixed pieces around the quoted function name, or an unquoted word for
 * the main list, and shows it in a message box.
 */
#include "workspace/ScriptAbort.h"

#include "platform/Text.h"

const char16_t* const AbortCaption = u"Sumora";

namespace {
constexpr std::u16string_view MainRun = u"Script";
constexpr std::u16string_view OnLine = u" aborted on line ";
constexpr std::u16string_view Because = u" because the screen was tapped";
}  // namespace

std::u16string abortMessage(const char16_t* functionName, int blockIndex) {
    std::u16string text;
    if (functionName) {
        text += u'"';
        text += functionName;
        text += u'"';
    } else {
        text += MainRun;
    }
    text += OnLine;
    text += fromUtf8(std::to_string(blockIndex + 1));
    text += Because;
    return text;
}

void showAbortMessage(Ui& ui, const char16_t* functionName, int blockIndex) {
    ui.messageBox(abortMessage(functionName, blockIndex), AbortCaption, UiIcon::None, UiButtons::Ok);
}
