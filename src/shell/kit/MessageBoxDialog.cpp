/*
 * Builds a message box out of an icon paragraph, a button row and one or two soft keys, all driven
 * by the list of answers the box offers. Every button, soft key and Back ends in finish() with an
 * answer cast to int, and runMessageBox casts the host's int back.
 */
#include "shell/kit/MessageBoxDialog.h"

#include <algorithm>
#include <array>

#include "shell/kit/ButtonRow.h"
#include "shell/kit/MessageIcons.h"
#include "shell/kit/TextParagraph.h"

namespace {

struct ButtonSet {
    UiButtons buttons;
    std::array<UiAnswer, 3> answers;
    int count;
};

constexpr ButtonSet Sets[] = {
    {UiButtons::Ok, {UiAnswer::Ok}, 1},
    {UiButtons::OkCancel, {UiAnswer::Ok, UiAnswer::Cancel}, 2},
    {UiButtons::YesNo, {UiAnswer::Yes, UiAnswer::No}, 2},
    {UiButtons::YesNoCancel, {UiAnswer::Yes, UiAnswer::No, UiAnswer::Cancel}, 3},
};

std::u16string labelOf(UiAnswer answer) {
    switch (answer) {
    case UiAnswer::Ok: return u"OK";
    case UiAnswer::Cancel: return u"Cancel";
    case UiAnswer::Yes: return u"Yes";
    case UiAnswer::No: return u"No";
    }
    return {};
}

}  // namespace

MessageBoxDialog::MessageBoxDialog(std::u16string_view text, std::u16string_view caption, UiIcon icon,
                                   UiButtons buttons)
    : ScreenDialog(std::u16string(caption)) {
    // A value of `buttons` missing from the table keeps this first row, so answers_ holds at least
    // one answer and front() below is valid.
    const ButtonSet* set = &Sets[0];
    for (const ButtonSet& s : Sets)
        if (s.buttons == buttons) set = &s;
    answers_.assign(set->answers.begin(), set->answers.begin() + set->count);

    std::vector<std::u16string> labels;
    for (UiAnswer a : answers_) labels.push_back(labelOf(a));
    add(std::make_unique<TextParagraph>(std::u16string(text), messageIcon(icon)));
    // The labels follow the order of answers_, so the button's index also picks its answer.
    add(std::make_unique<ButtonRow>(labels, [this](int i) { finish(int(answers_[size_t(i)])); }));

    // The loop has no break, so the last match wins: Yes No Cancel gives Cancel, Yes No gives No,
    // a lone OK gives OK.
    UiAnswer backAnswer = answers_.front();
    for (UiAnswer preferred : {UiAnswer::Ok, UiAnswer::No, UiAnswer::Cancel})
        if (std::find(answers_.begin(), answers_.end(), preferred) != answers_.end()) backAnswer = preferred;
    setDefaultResult(int(backAnswer));
    setBackAction([this, backAnswer] { finish(int(backAnswer)); });

    const UiAnswer first = answers_.front();
    setSoftKey(0, labelOf(first), [this, first] { finish(int(first)); });
    if (answers_.size() > 1) {
        // With three answers the right key is Cancel, and No stays reachable only through the
        // button row.
        const UiAnswer second = answers_.size() == 3 ? UiAnswer::Cancel : answers_[1];
        setSoftKey(1, labelOf(second), [this, second] { finish(int(second)); });
    }
}

bool MessageBoxDialog::answer(UiAnswer answer) {
    if (std::find(answers_.begin(), answers_.end(), answer) == answers_.end()) return false;
    // A finished box keeps its first result, though the call still returns true.
    if (!finished()) finish(int(answer));
    if (changed) changed();
    return true;
}

UiAnswer runMessageBox(DialogHost& host, std::u16string_view text, std::u16string_view caption, UiIcon icon,
                       UiButtons buttons) {
    MessageBoxDialog box(text, caption, icon, buttons);
    return UiAnswer(host.runModal(box));
}
