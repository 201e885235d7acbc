// The "Library Selection" dialog: the Libraries of quick-select slots 0-2,
// one list each (slots 1 and 2 may be left empty). OK writes the slots;
// the current Library is not changed. Cancel changes nothing.
#pragma once
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "libraries/QuickSelectChoices.h"
#include "shell/kit/DialogHost.h"
#include "shell/kit/ScreenDialog.h"

class SpinList;

class LibrarySelectionDialog final : public ScreenDialog {
public:
    // quickSelect must outlive the dialog; names are the Library name table.
    LibrarySelectionDialog(std::array<int16_t, 5>& quickSelect, const std::vector<std::u16string>& names);

    SpinList& slotList(int slot) const { return *lists_[size_t(slot)]; }

private:
    std::array<SpinList*, QuickSelectLists> lists_{};
};

// Runs the dialog on `host`; true when the user chose OK.
bool runLibrarySelectionDialog(DialogHost& host, std::array<int16_t, 5>& quickSelect,
                               const std::vector<std::u16string>& names);
