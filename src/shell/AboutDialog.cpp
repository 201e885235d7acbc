/*
 * Builds a box with the about text and two buttons, runs it on the host and opens the help once
 * the box is gone.
 */
#include "shell/AboutDialog.h"

#include "platform/Text.h"
#include "shell/kit/ButtonRow.h"
#include "shell/kit/ScreenDialog.h"
#include "shell/kit/TextParagraph.h"

namespace {

std::u16string aboutText() {
    return u"Sumora " + fromUtf8(SUMORA_VERSION) +
           u"\nA key-driven mathematics workbench."
           u"\n\nLicence: MIT"
           u"\n\nBuilt on Qt 6, Eigen, OpenBLAS and LAPACK; text in the DejaVu fonts.";
}

constexpr int Ok = 0;
constexpr int Help = 1;

}  // namespace

void runAboutDialog(DialogHost& host, std::function<void()> openHelp) {
    ScreenDialog box(u"About Sumora");
    box.add(std::make_unique<TextParagraph>(aboutText()));
    // The button's index is the result, so the labels must stay in the order of Ok and Help.
    box.add(std::make_unique<ButtonRow>(std::vector<std::u16string>{u"OK", u"Help"}, [&box](int i) { box.finish(i); }));
    box.setSoftKey(0, u"OK", [&box] { box.finish(Ok); });
    box.setSoftKey(1, u"Help", [&box] { box.finish(Help); });
    box.setBackAction([&box] { box.finish(Ok); });
    // finished() tells a choice of Help from a box whose loop was ended without one.
    if (host.runModal(box) == Help && box.finished() && openHelp) openHelp();
}
