// The "Format" dialog: the display mode, the digits (or fraction precision,
// disabled for Hexadecimal), the answer lines and "Complex Polar Form" of
// the current format slot. OK writes the slot; the caller then applies the
// format. Cancel changes nothing.
#pragma once
#include "format/FormatChoices.h"
#include "shell/kit/DialogHost.h"
#include "shell/kit/ScreenDialog.h"

class CheckBox;
class SpinList;
struct FormatSettings;

class FormatDialog final : public ScreenDialog {
public:
    // Edits settings.currentSlot() on OK; settings must outlive the dialog.
    explicit FormatDialog(FormatSettings& settings);

    SpinList& modeList() const { return *mode_; }
    SpinList& digitsList() const { return *digits_; }
    SpinList& rowsList() const { return *rows_; }
    CheckBox& polarBox() const { return *polar_; }

private:
    void modeChosen();
    void showDigits();

    FormatSettings& settings_;
    FormatChoices choices_;
    SpinList* mode_;
    SpinList* digits_;
    SpinList* rows_;
    CheckBox* polar_;
};

// Runs the dialog on `host`; true when the user chose OK.
bool runFormatDialog(DialogHost& host, FormatSettings& settings);
