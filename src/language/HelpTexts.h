// The program's help texts: string-table entries 0x8000 plus the code of a
// key or operator, shown by key help. (A Library's help texts are in its
// own string table under the same numbers.)
#pragma once

constexpr unsigned HelpStringBase = 0x8000;

// The program's own help text for string id (0x8000 + code), or null.
const char16_t* ownHelpText(unsigned id);
