// The window's Ui on its own: the wait cursor's nesting and the end of a
// run, the tap poll's filter, the message box record and the clipboard.
#include <gtest/gtest.h>

#include <QClipboard>
#include <QCursor>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QWidget>

#include "QtApplication.h"
#include "shell/WindowUi.h"

namespace {

struct WindowUiTest : ::testing::Test {
    // Members are built in the order they are declared, and a QWidget needs the QApplication to
    // exist already, so this one must stay first.
    struct Application {
        Application() { ensureQtApplication(); }
    } application;  // before the widgets
    QWidget screen;
    WindowUi ui;
};

// Two starts need two ends: the first end leaves the run busy with runEnded not yet called, and
// the second restores the cursor and calls it once.
TEST_F(WindowUiTest, TheWaitCursorNestsAndItsEndEndsTheRun) {
    int ended = 0;
    ui.runEnded = [&] { ++ended; };
    ui.setWaitCursor(true);
    ui.setWaitCursor(true);
    ASSERT_NE(QGuiApplication::overrideCursor(), nullptr);
    EXPECT_EQ(QGuiApplication::overrideCursor()->shape(), Qt::WaitCursor);
    ui.setWaitCursor(false);
    EXPECT_TRUE(ui.busy());
    EXPECT_EQ(ended, 0);
    ui.setWaitCursor(false);
    EXPECT_FALSE(ui.busy());
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
    EXPECT_EQ(ended, 1);
    ui.setWaitCursor(false);  // one end too many changes nothing
    EXPECT_EQ(ended, 1);
}

TEST_F(WindowUiTest, APollTakesEscAsATapAndSwallowsOtherKeys) {
    struct KeyCounter final : QWidget {
        int keys = 0;
        void keyPressEvent(QKeyEvent*) override { ++keys; }
    } target;
    ui.setScreen(&screen);
    // postEvent only queues the key. The poll itself runs the queue, so it meets the key before
    // the target can.
    QCoreApplication::postEvent(&target, new QKeyEvent(QEvent::KeyPress, Qt::Key_A, Qt::NoModifier, "a"));
    EXPECT_FALSE(ui.screenTapped());
    QCoreApplication::postEvent(&target, new QKeyEvent(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier));
    EXPECT_TRUE(ui.screenTapped());
    EXPECT_FALSE(ui.screenTapped());  // a tap is taken once
    // Neither key reached its widget: the poll dropped the A and turned Esc into the tap.
    EXPECT_EQ(target.keys, 0);
    // Outside a poll keys arrive again.
    QCoreApplication::postEvent(&target, new QKeyEvent(QEvent::KeyPress, Qt::Key_A, Qt::NoModifier, "a"));
    QCoreApplication::processEvents();
    EXPECT_EQ(target.keys, 1);
}

TEST_F(WindowUiTest, MessageBoxesAreRecordedAndShownThroughTheHost) {
    // An owning string, because the view passed to showBox need not outlive the call.
    std::u16string seen;
    ui.showBox = [&](std::u16string_view text, std::u16string_view, UiIcon, UiButtons) {
        seen = text;
        return UiAnswer::No;
    };
    // The host's answer comes back to the caller unchanged, and the box is recorded as well.
    EXPECT_EQ(ui.messageBox(u"Delete?", u"Sumora", UiIcon::Question, UiButtons::YesNo), UiAnswer::No);
    EXPECT_EQ(seen, u"Delete?");
    ASSERT_EQ(ui.shown().size(), 1u);
    EXPECT_EQ(ui.shown()[0].caption, u"Sumora");
    EXPECT_EQ(ui.shown()[0].text, u"Delete?");
}

TEST_F(WindowUiTest, TheClipboardHoldsUnicodeText) {
    // Pi, U+03C0, is the two bytes CF 80 in UTF-8. It lies outside Latin-1, so a narrowing
    // conversion in either direction would show.
    ui.setClipboardText(u"2\u03C0");
    EXPECT_EQ(QGuiApplication::clipboard()->text(), QString::fromUtf8("2\xCF\x80"));
    EXPECT_EQ(ui.clipboardText(), u"2\u03C0");
}

}  // namespace
