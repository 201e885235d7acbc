#include "CliUi.h"

#include <cstdio>
#include <string>

#include "CliSignals.h"
#include "platform/Text.h"

UiAnswer StderrUi::messageBox(std::u16string_view text, std::u16string_view caption, UiIcon,
                              UiButtons buttons) {
    const std::string line = toUtf8(caption) + ": " + toUtf8(text) + "\n";
    std::fflush(stdout);
    std::fwrite(line.data(), 1, line.size(), stderr);
    return buttons == UiButtons::Ok || buttons == UiButtons::OkCancel ? UiAnswer::Ok : UiAnswer::Yes;
}

// Once interrupted, every poll sees the tap: each enclosing run stops too.
bool StderrUi::screenTapped() { return interrupted(); }
