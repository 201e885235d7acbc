/*
 * Lets the user edit the quick-select slots through three spin lists. The constructor fills them
 * from the slots and the Library names; the OK action reads them back, writes the caller's array
 * and finishes with 1, which runLibrarySelectionDialog turns into true.
 */
#include "libraries/ui/LibrarySelectionDialog.h"

#include "shell/kit/OkCancel.h"
#include "shell/kit/SpinList.h"
#include "shell/kit/TextParagraph.h"

namespace {
constexpr int LabelWidth = 40;
constexpr const char16_t* SlotLabels[QuickSelectLists] = {u"Slot 1", u"Slot 2", u"Slot 3"};
}  // namespace

LibrarySelectionDialog::LibrarySelectionDialog(std::array<int16_t, 5>& quickSelect,
                                               const std::vector<std::u16string>& names)
    : ScreenDialog(u"Library Selection") {
    add(std::make_unique<TextParagraph>(u"Left and Right at a shift level step through these Libraries."));
    const std::array<int, QuickSelectLists> selection = openQuickSelect(quickSelect, names.size());
    for (int slot = 0; slot < QuickSelectLists; ++slot) {
        // The unique_ptr hands the list over to the dialog; lists_ keeps a plain pointer for
        // reading the selection later.
        lists_[size_t(slot)] = &add(std::make_unique<SpinList>(SlotLabels[slot], LabelWidth));
        lists_[size_t(slot)]->setEntries(quickSelectEntries(slot, names), selection[size_t(slot)]);
    }
    setOkCancel(
        *this,
        [this, &quickSelect] {
            // quickSelect is captured by reference, so the caller's array must outlive the dialog.
            // It is written only here, after all three selections have been read.
            std::array<int, QuickSelectLists> chosen{};
            for (int slot = 0; slot < QuickSelectLists; ++slot) chosen[size_t(slot)] = lists_[size_t(slot)]->selected();
            applyQuickSelect(chosen, quickSelect);
            finish(1);
        },
        0);
}

bool runLibrarySelectionDialog(DialogHost& host, std::array<int16_t, 5>& quickSelect,
                               const std::vector<std::u16string>& names) {
    LibrarySelectionDialog dialog(quickSelect, names);
    return host.runModal(dialog) == 1;
}
