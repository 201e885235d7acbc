// What a keypad key's face shows at a shift level, with the current
// Library's keys of levels 2-4 included: what the key would type, learned by
// replaying it into a scratch line (as key help does), so the face and the
// key can never disagree.
#pragma once
#include <array>
#include <optional>
#include <string>

#include "input/KeyCodes.h"
#include "libraries/LibrarySet.h"

class KeyHandler;

// The key table's face, except for a character key at level 2-4: the text
// the current Library types for it (the key table's face when it types
// nothing or no Library is loaded).
std::u16string keypadFace(HandheldKey key, int level, LibrarySet& libraries);

// The faces the keypad shows in place of the key table's at `level`, one
// per key (nullopt: the table's face). In RPN entry the builder's keys of
// level 1 show the overlay's faces (change sign and swap on 2 and 3); at
// levels 2-4 the digit and star keys show what they type through `keys`,
// which commits nothing (empty: the key types nothing).
using KeypadFaces = std::array<std::optional<std::u16string>, HandheldKeyCount>;
KeypadFaces keypadFaces(KeyHandler& keys, int level, bool rpnActive);
