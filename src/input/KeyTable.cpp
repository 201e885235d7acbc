/*
 * Holds the keypad as one constant array and finds rows by key, by sent character and by shift
 * level. Rows are indexed directly with the key's enum value, which the compile-time checks on row
 * count and row order make valid. What the lookups return points into static storage and stays
 * valid for the whole run.
 */
#include "input/KeyTable.h"

namespace {

using SF = SecondFunction;
using K = HandheldKey;

// Rows with second function None carry a `does` text; the others leave it null and have their help
// built from the faces. `secondText` is set for Type and Pair rows alone. Unfilled `pcKeys` slots
// are null.
constexpr KeyRow Rows[] = {
    {K::Digit0, u"0", u'0', {u"0", u","}, SF::Type, u",", false, {u"0"}, nullptr},
    {K::Digit1, u"1", u'1', {u"1", u"/"}, SF::Type, u"/", true, {u"1"}, nullptr},
    {K::Digit2, u"2", u'2', {u"2", u"( )"}, SF::Pair, u"()", true, {u"2"}, nullptr},
    {K::Digit3, u"3", u'3', {u"3", u"[ ]"}, SF::Pair, u"[]", true, {u"3"}, nullptr},
    {K::Digit4, u"4", u'4', {u"4", u"*"}, SF::Type, u"*", true, {u"4"}, nullptr},
    {K::Digit5, u"5", u'5', {u"5", u"="}, SF::Type, u"=", false, {u"5"}, nullptr},
    {K::Digit6, u"6", u'6', {u"6", u"ANS"}, SF::Type, u"ANS", false, {u"6"}, nullptr},
    {K::Digit7, u"7", u'7', {u"7", u"-"}, SF::Type, u"-", true, {u"7"}, nullptr},
    {K::Digit8, u"8", u'8', {u"8", u"Vars"}, SF::Variables, nullptr, false, {u"8"}, nullptr},
    {K::Digit9, u"9", u'9', {u"9", u"EXP"}, SF::Exponent, nullptr, false, {u"9"}, nullptr},
    {K::Star, u"Star", u'.', {u".", u"+"}, SF::Type, u"+", true, {u"F8"}, nullptr},
    {K::Pound, u"Pound", 0, {u"Shift", u"Shift"}, SF::None, nullptr, false, {u"F9", u"Tab", u"Ins"},
     u"next shift level (0, 1, 2, 3, 4, then 0 again)"},
    {K::Up, u"Up", 0, {u"\u2191", u"\u2191"}, SF::None, nullptr, false, {u"Up"}, u"the block above becomes active"},
    {K::Down, u"Down", 0, {u"\u2193", u"\u2193"}, SF::None, nullptr, false, {u"Down"},
     u"the block below becomes active"},
    {K::Left, u"Left", 0, {u"\u2190", u"Lib+"}, SF::None, nullptr, false, {u"Left"},
     u"highlights the token before; after Shift, the next quick-select Library"},
    {K::Right, u"Right", 0, {u"\u2192", u"Lib-"}, SF::None, nullptr, false, {u"Right"},
     u"highlights the token after; after Shift, the previous quick-select Library"},
    {K::Action, u"Action", 13, {u"EXE", u"EXE"}, SF::None, nullptr, false, {u"Return", u"Enter"},
     u"EXE: evaluates the block; in RPN entry pushes the entry"},
    {K::Back, u"Back", 0, {u"Back", u"Back"}, SF::None, nullptr, false, {u"Backspace", u"Esc"},
     u"deletes the highlighted token; after Shift, back to level 0"},
    {K::VolumeUp, u"Vol Up", 0, {u"Help", u"Help"}, SF::None, nullptr, false, {u"F6", u"PgUp"},
     u"key help mode on or off"},
    {K::VolumeDown, u"Vol Down", 0, {u"Full", u"Full"}, SF::None, nullptr, false, {u"F7", u"PgDown"},
     u"full screen on or off"},
    {K::Record, u"Record", 0, {u"Graph", u"Graph"}, SF::None, nullptr, false, {u"F10", u"F2"}, u"the graph"},
};
static_assert(std::size(Rows) == HandheldKeyCount);

constexpr bool inKeyOrder() {
    // The count check alone would let two swapped rows through, and keyRow would then return the
    // wrong key's row.
    for (int i = 0; i < HandheldKeyCount; ++i)
        if (int(Rows[i].key) != i) return false;
    return true;
}
static_assert(inKeyOrder(), "one row per HandheldKey, in its order");

}  // namespace

std::span<const KeyRow> keyTable() { return Rows; }

const KeyRow& keyRow(HandheldKey key) { return Rows[size_t(key)]; }

const KeyRow* keyRowSending(char16_t ch) {
    // 0 marks a key that sends nothing; searched for, it would match the Pound row, the first of
    // those.
    if (ch == 0) return nullptr;
    for (const KeyRow& row : Rows)
        if (row.sends == ch) return &row;
    return nullptr;
}

std::u16string_view keyFace(HandheldKey key, int level) {
    const KeyRow& row = keyRow(key);
    // A key with a second function shows its second face at level 1 alone: Digit4 gives "4", "*",
    // "4" at levels 0, 1, 2. A key without one keeps it from level 1 up, so Left still shows
    // "Lib+" at level 3.
    if (level <= 0 || (level >= 2 && row.second != SecondFunction::None)) return row.face[0];
    return row.face[1];
}
