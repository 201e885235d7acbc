// One row per key of the handheld's keypad: what it sends, what its face
// shows at shift levels 0 and 1, its second function and the PC keys that
// stand for it. The legend artwork, the keypad faces the window draws and
// the PC key map are all read from this table, so they cannot disagree.
#pragma once
#include <array>
#include <span>
#include <string_view>

#include "input/KeyCodes.h"

// What a character key does at shift level 1.
enum class SecondFunction {
    None,
    Type,       // types `secondText`
    Pair,       // inserts `secondText` (two characters), the caret between them
    Exponent,   // "E", after a "1" unless a number is before the caret
    Variables,  // the Variables/Scripts dialog
};

struct KeyRow {
    HandheldKey key;
    const char16_t* name;     // as the help and README name it: "7", "Star", "Vol Up"
    char16_t sends;           // the character the key sends; 0 for the other keys
    const char16_t* face[2];  // at shift level 0 and at levels 1-4
    SecondFunction second;
    const char16_t* secondText;
    bool rpnBuilder;          // in RPN entry level 1 goes to the expression builder
    std::array<const char16_t*, 3> pcKeys;  // names as QKeySequence::toString gives them; null ends
    const char16_t* does;     // for the other keys: what pressing it does (help table)
};

// Every handheld key, in the order of HandheldKey.
std::span<const KeyRow> keyTable();
const KeyRow& keyRow(HandheldKey key);
// The row of the key that sends ch ('0'-'9', '.'), or null.
const KeyRow* keyRowSending(char16_t ch);

// What the key's face shows at the shift level (0-4). At levels 2-4 the
// digit and star keys belong to the current Library, whose own legend says
// what they type; their faces show the key itself.
std::u16string_view keyFace(HandheldKey key, int level);

// The keypad's keys as the legend lays them out: 4 rows of 3.
constexpr int LegendColumns = 3;
constexpr int LegendRows = 4;
constexpr std::array<HandheldKey, LegendColumns * LegendRows> LegendLayout = {
    HandheldKey::Digit1, HandheldKey::Digit2, HandheldKey::Digit3,
    HandheldKey::Digit4, HandheldKey::Digit5, HandheldKey::Digit6,
    HandheldKey::Digit7, HandheldKey::Digit8, HandheldKey::Digit9,
    HandheldKey::Star,   HandheldKey::Digit0, HandheldKey::Pound,
};
