/*
 * Converts between stored quick-select slots and list positions; the empty entry that heads the
 * second and third lists shifts their positions by one.
 */
#include "libraries/QuickSelectChoices.h"

#include <algorithm>

std::vector<std::u16string> quickSelectEntries(int slot, const std::vector<std::u16string>& names) {
    std::vector<std::u16string> entries;
    if (slot > 0) entries.emplace_back();
    entries.insert(entries.end(), names.begin(), names.end());
    return entries;
}

std::array<int, QuickSelectLists> openQuickSelect(const std::array<int16_t, 5>& slots, size_t libraryCount) {
    const auto loaded = [&](int slot) { return slot >= 0 && size_t(slot) < libraryCount; };
    std::array<int, QuickSelectLists> selection{};
    selection[0] = libraryCount == 0 ? -1 : loaded(slots[0]) ? slots[0] : 0;
    // With five Libraries, slot value 2 selects entry 3, while -1 or 7 selects the empty entry 0.
    for (int i = 1; i < QuickSelectLists; ++i) selection[size_t(i)] = loaded(slots[size_t(i)]) ? slots[size_t(i)] + 1 : 0;
    return selection;
}

void applyQuickSelect(const std::array<int, QuickSelectLists>& selection, std::array<int16_t, 5>& slots) {
    slots[0] = int16_t(std::max(selection[0], 0));
    // Raising to 0 before subtracting makes a selection of -1 store -1, just like the empty entry;
    // entry 3 stores 2.
    for (int i = 1; i < QuickSelectLists; ++i) slots[size_t(i)] = int16_t(std::max(selection[size_t(i)], 0) - 1);
}
