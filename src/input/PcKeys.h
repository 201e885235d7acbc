// The PC keyboard as the handheld's keypad. Key names are Qt-independent
// strings as QKeySequence::toString gives them ("F8", "Return", "Esc",
// "PgUp"); the window translates its key events into these names.
//
// Besides the handheld's own keys (F8 star, F9 pound, F6/F7 volume, F10
// Record, Esc/Backspace Back, Return/Enter EXE, the arrows) there are
// friendlier aliases: Tab and Ins for pound, PgUp and PgDown for the volume
// keys, F2 for Record. Printable characters are not keys here: they go in as
// typed (Workbench::type), so typing 2*3 gives 2*3.
#pragma once
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "input/KeyCodes.h"

// The handheld key a PC key stands for; nullopt for any other key.
std::optional<HandheldKey> handheldKeyForPcKey(std::u16string_view name);

// One row of the PC key table the README and the help print.
struct PcKeyHelpRow {
    std::u16string pcKeys;    // "F8", "Backspace, Esc"
    std::u16string handheld;  // the handheld key's name
    std::u16string does;
};
// Every handheld key with its PC keys, in the order of HandheldKey.
std::vector<PcKeyHelpRow> pcKeyHelpTable();
