/*
 * Answers message boxes and taps from what a test has set up: queued answers go first, and a poll
 * that hits tapAt returns true without using up tapsPending.
 */
#include "support/FakeUi.h"

UiAnswer FakeUi::messageBox(std::u16string_view text, std::u16string_view caption, UiIcon icon,
                            UiButtons buttons) {
    boxes.push_back(Box{std::u16string(text), std::u16string(caption), icon, buttons});
    if (!answers.empty()) {
        const UiAnswer a = answers.front();
        answers.pop_front();
        return a;
    }
    return buttons == UiButtons::Ok || buttons == UiButtons::OkCancel ? UiAnswer::Ok
                                                                     : UiAnswer::Yes;
}

bool FakeUi::screenTapped() {
    // Counted before the comparison, so tapAt = 1 means the very first poll.
    ++polls;
    depthsAtPolls.push_back(waitDepth);
    if (tapAt > 0 && polls == tapAt) return true;
    if (tapsPending <= 0) return false;
    --tapsPending;
    return true;
}
