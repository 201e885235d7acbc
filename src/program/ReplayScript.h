// The keys of a headless replay (`sumora --replay KEYS`), parsed into the
// tokens the window delivers one by one. Printable characters stand for
// themselves; a name in angle brackets stands for a handheld key, a menu
// command, an answer to the next message box or dialog, a screen tap or a
// pause. Qt-free, so the parsing is tested without a window.
#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "input/KeyCodes.h"
#include "platform/Ui.h"

struct ReplayToken {
    enum class Kind { Character, Key, Command, Answer, Tap, ScreenPress, ScreenRelease };
    Kind kind = Kind::Character;
    char16_t character = 0;              // Character
    HandheldKey key = HandheldKey::Digit0;  // Key
    int command = 0;                     // Command
    UiAnswer answer = UiAnswer::Ok;      // Answer
    // Milliseconds of the replay's virtual clock when the token is delivered:
    // tokens are 250 ms apart unless <WAIT:ms> tokens between them say otherwise.
    uint32_t at = 0;
};

struct ReplayScript {
    std::vector<ReplayToken> tokens;
    // Empty when the keys parsed; else what is wrong, naming the bad token.
    std::string error;
    bool ok() const { return error.empty(); }
};

namespace replay {
constexpr uint32_t TokenGap = 250;         // ms between two tokens
constexpr uint32_t LongestWait = 3600000;  // an hour: a longer wait is a typing slip
constexpr uint32_t HoldGap = 600;          // <HOLD>: the press held this long
// Where <PRESS>, <RELEASE> and <HOLD> press the screen: its middle.
constexpr int PressX = 88, PressY = 90;
}  // namespace replay

// keys as UTF-8 (the command line). A "<" must start one of the named
// tokens (<LT> types "<" itself); a control character is refused too.
ReplayScript parseReplayScript(std::string_view keys);

// One line per token name, for `sumora --help`.
std::string replayTokenHelp();
