// What the "Library Selection" dialog offers and how its three lists map
// onto quick-select slots 0-2 (Library indexes, -1 an empty slot). Slot 0's
// list holds the Library names; the lists of slots 1 and 2 hold an empty
// entry first, then the names. Slots 3 and 4 are not shown and not changed.
#pragma once
#include <array>
#include <cstdint>
#include <string>
#include <vector>

constexpr int QuickSelectLists = 3;

// The entries of the list of `slot` (0-2) for the given Library names.
std::vector<std::u16string> quickSelectEntries(int slot, const std::vector<std::u16string>& names);

// The selected entry of each list when the dialog opens (-1: nothing, only
// for slot 0 with no Library loaded). A negative slot 0 selects the first
// Library; a slot naming no loaded Library selects the first Library (slot
// 0) or the empty entry (slots 1 and 2).
std::array<int, QuickSelectLists> openQuickSelect(const std::array<int16_t, 5>& slots, size_t libraryCount);

// OK: slot 0 = the selection of its list (0 when that list is empty, a slot
// without a Library that key handling treats as empty); slots 1 and 2 = the
// selection - 1, so the empty entry stores -1.
void applyQuickSelect(const std::array<int, QuickSelectLists>& selection, std::array<int16_t, 5>& slots);
