// What a keypad key's face shows at a shift level, with the current
// Library's keys of levels 2-4 included: what the key would type, learned by
// replaying it into a scratch line (as key help does), so the face and the
// key can never disagree.
#pragma once
#include <string>

#include "input/KeyCodes.h"
#include "libraries/LibrarySet.h"

// The key table's face, except for a character key at level 2-4: the text
// the current Library types for it (the key table's face when it types
// nothing or no Library is loaded).
std::u16string keypadFace(HandheldKey key, int level, LibrarySet& libraries);
