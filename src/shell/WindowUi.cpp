/*
 * Keeps the cursor, the input filter and the modal dialogs in step while a run is in progress.
 * Nested wait requests are counted, and only the outermost pair installs and removes the filter.
 * Polling for a tap pumps the event loop through that filter, so events are handled without
 * starting other work.
 */
#include "shell/WindowUi.h"

#include <QApplication>
#include <QClipboard>
#include <QCursor>
#include <QGuiApplication>

namespace {
QString qtext(std::u16string_view text) {
    return QString(reinterpret_cast<const QChar*>(text.data()), qsizetype(text.size()));
}
}  // namespace

WindowUi::~WindowUi() {
    // A run still open at destruction would leave the application with a wait cursor and a pointer
    // to a destroyed filter.
    if (waitDepth_ > 0) {
        QGuiApplication::restoreOverrideCursor();
        qApp->removeEventFilter(&filter_);
    }
}

UiAnswer WindowUi::messageBox(std::u16string_view text, std::u16string_view caption, UiIcon icon,
                              UiButtons buttons) {
    // Recorded before the box runs, so boxes opened while this one is up are listed after it.
    shown_.push_back({std::u16string(caption), std::u16string(text)});
    if (showBox) return showBox(text, caption, icon, buttons);
    // Without a host to show the box, the affirmative answer is given: Ok where there is an Ok
    // button, otherwise Yes.
    return buttons == UiButtons::Ok || buttons == UiButtons::OkCancel ? UiAnswer::Ok : UiAnswer::Yes;
}

void WindowUi::setWaitCursor(bool on) {
    if (on) {
        if (++waitDepth_ == 1) {
            QGuiApplication::setOverrideCursor(Qt::WaitCursor);
            filter_.takeTap();  // a tap before the run is not a tap of it
            qApp->installEventFilter(&filter_);
        }
        return;
    }
    // An unmatched "off" is ignored, keeping the depth from going negative.
    if (waitDepth_ == 0) return;
    if (--waitDepth_ == 0) {
        qApp->removeEventFilter(&filter_);
        QGuiApplication::restoreOverrideCursor();
        // Called last, when busy() is already false and normal input is back.
        if (runEnded) runEnded();
    }
}

void WindowUi::dialogShown(bool up) {
    dialogDepth_ += up ? 1 : -1;
    filter_.setPassing(dialogDepth_ > 0);
    // The arrow is stacked on the wait cursor only during a run, so closing the dialog uncovers
    // the wait cursor again.
    if (waitDepth_ == 0) return;
    if (up)
        QGuiApplication::setOverrideCursor(Qt::ArrowCursor);
    else
        QGuiApplication::restoreOverrideCursor();
}

bool WindowUi::screenTapped() {
    // A poll outside a wait cursor still must not run a handler.
    const bool filtered = waitDepth_ > 0;
    if (!filtered) qApp->installEventFilter(&filter_);
    QCoreApplication::processEvents(QEventLoop::AllEvents);
    if (!filtered) qApp->removeEventFilter(&filter_);
    return filter_.takeTap();
}

void WindowUi::setClipboardText(std::u16string_view text) {
    QGuiApplication::clipboard()->setText(qtext(text));
}

std::u16string WindowUi::clipboardText() {
    return QGuiApplication::clipboard()->text().toStdU16String();
}
