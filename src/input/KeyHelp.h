// The parts of key help that read text: what name a key's typed text is
// asked about, and the help text of a token code.
#pragma once
#include <optional>
#include <string>
#include <string_view>

#include "language/Interpreter.h"
#include "language/Token.h"

// K of what a key typed into the help line (at most 98 characters): cut at
// the first "(", then at the last "_"; with a "_" still in it, the text
// after the first "_".
std::u16string helpKeyName(std::u16string_view typed);

// The code key help looks up for K: its name's code, else its first
// character's; then 0 becomes 5110 for "V:...", 768 for "i0...", 5116 for
// "0x...".
TokenCode helpCode(Interpreter& in, const std::u16string& name);

// The help text of a code: string 0x8000 plus its low 16 bits, from the
// program's table or, when its high half names a Library, from that
// Library's (at most 255 characters); nullopt when there is none.
std::optional<std::u16string> helpText(Interpreter& in, TokenCode code);
