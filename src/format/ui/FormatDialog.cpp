/*
 * Edits a working copy of the current slot's choices: the widget callbacks write into choices_,
 * and the slot itself changes when OK hands that copy to applyFormatChoices. The mode decides what
 * the digits list offers, so a new mode refills that list. Leaving by any way other than OK just
 * drops the copy.
 */
#include "format/ui/FormatDialog.h"

#include "format/FormatSettings.h"
#include "shell/kit/CheckBox.h"
#include "shell/kit/OkCancel.h"
#include "shell/kit/SpinList.h"

namespace {

constexpr int LabelWidth = 50;

std::vector<std::u16string> textsOf(std::span<const FormatChoice> list) {
    std::vector<std::u16string> texts;
    for (const FormatChoice& c : list) texts.emplace_back(c.text);
    return texts;
}

}  // namespace

FormatDialog::FormatDialog(FormatSettings& settings)
    : ScreenDialog(u"Format"), settings_(settings), choices_(openFormatChoices(settings.currentSlot())) {
    mode_ = &add(std::make_unique<SpinList>(u"Mode", LabelWidth));
    digits_ = &add(std::make_unique<SpinList>(u"Digits", LabelWidth));
    rows_ = &add(std::make_unique<SpinList>(u"Answers", LabelWidth));
    polar_ = &add(std::make_unique<CheckBox>(u"Complex Polar Form", choices_.polarForm));

    // Lists are filled before the callbacks are attached, so this first filling cannot run a
    // handler.
    mode_->setEntries(textsOf(formatchoice::modes()), choices_.mode);
    rows_->setEntries(textsOf(formatchoice::answerRows()), choices_.answerRows);
    showDigits();

    mode_->onSelect = [this] { modeChosen(); };
    digits_->onSelect = [this] { choices_.digits = digits_->selected(); };
    rows_->onSelect = [this] { choices_.answerRows = rows_->selected(); };
    polar_->onToggle = [this] { choices_.polarForm = polar_->checked(); };

    setOkCancel(
        *this,
        [this] {
            applyFormatChoices(choices_, settings_.currentSlot());
            finish(1);
        },
        0);
}

// choices_ has to be updated first, because showDigits reads both content and digits from it.
void FormatDialog::modeChosen() {
    chooseFormatMode(choices_, mode_->selected());
    showDigits();
}

void FormatDialog::showDigits() {
    digits_->setEntries(textsOf(formatchoice::digits(choices_.content)), choices_.digits);
    digits_->setEnabled(choices_.content != DigitsContent::Disabled);
}

bool runFormatDialog(DialogHost& host, FormatSettings& settings) {
    FormatDialog dialog(settings);
    // OK ends the dialog with finish(1), so any other result counts as not accepted.
    return host.runModal(dialog) == 1;
}
