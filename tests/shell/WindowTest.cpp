// The window as a user drives it: PC keys, the keypad, the soft keys'
// menus, the clipboard, the help key and a hand-resized screen.
#include <cstdlib>
#include <QAction>
#include <QClipboard>
#include <QGuiApplication>
#include <QMenu>
#include <QTest>
#include <QTextBrowser>
#include <QTimer>
#include <QWheelEvent>

#include "input/KeyTable.h"
#include "program/CommandIds.h"
#include "program/MenuTable.h"
#include "shell/QtPainter.h"
#include "shell/SoftKeyMenus.h"
#include "shell/WindowFixture.h"

namespace {

using WindowTest = WindowFixture;

// How many pixels of the rectangle are darker than mid grey.
int darkPixels(const QImage& image, QRect r) {
    // QRect's right() and bottom() are the last column and row inside it, so the loops use <=.
    // AnswerRow(0, 17, 170, 13) covers columns 0 to 169 and rows 17 to 29.
    int n = 0;
    for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x)
            if (qGray(image.pixel(x, y)) < 96) ++n;
    return n;
}

// The answer row of block 0 inside its separators, left of the scroll bar.
const QRect AnswerRow(0, 17, 170, 13);

TEST_F(WindowTest, TypingAndEnterShowTheAnswerUnderTheBlock) {
    start();
    // The row must start without a dark pixel, or the count at the end could not be put down to
    // the answer.
    EXPECT_EQ(darkPixels(window().screenImage(), AnswerRow), 0);
    QTest::keyClicks(&window(), "2+3");
    EXPECT_EQ(editText(), "2+3");
    QTest::keyClick(&window(), Qt::Key_Return);
    settle();
    const nlohmann::json s = state();
    EXPECT_EQ(s["blocks"][0]["text"], "2+3");
    EXPECT_EQ(s["blocks"][0]["answer"], nlohmann::json::array({" 5.0000"}));
    // EXE closes block 0 and moves on to a new block, so the active index is 1 while the answer
    // stays with block 0.
    EXPECT_EQ(s["active"], 1);
    EXPECT_GT(darkPixels(window().screenImage(), AnswerRow), 20);
}

// Two entries leave "1" in block 0, "2*3" in block 1 and an empty block 2 active. Up therefore
// goes 2 to 1 to 0, and Down returns to 1.
TEST_F(WindowTest, PcKeysStandForTheHandheldKeys) {
    start();
    QTest::keyClicks(&window(), "1");
    QTest::keyClick(&window(), Qt::Key_Enter);  // the keypad's Enter is EXE too
    QTest::keyClicks(&window(), "2*3");
    QTest::keyClick(&window(), Qt::Key_Return);
    EXPECT_EQ(state()["blocks"][1]["text"], "2*3");
    QTest::keyClick(&window(), Qt::Key_Up);
    EXPECT_EQ(state()["active"], 1);
    EXPECT_EQ(editText(), "2*3");
    QTest::keyClick(&window(), Qt::Key_Up);
    EXPECT_EQ(state()["active"], 0);
    QTest::keyClick(&window(), Qt::Key_Down);
    EXPECT_EQ(state()["active"], 1);
    // F9 is pound: the shift level advances; Backspace (Back) sets it back.
    QTest::keyClick(&window(), Qt::Key_F9);
    EXPECT_EQ(workbench().keys().shiftLevel(), 1);
}

TEST_F(WindowTest, KeypadFacesAndClicksFollowTheShiftLevel) {
    start();
    Keypad& pad = window().keypad();
    // Each pass checks one level and ends with a click on pound, which sets up the next. The click
    // of the last pass wraps the level back to 0, as the check after the loop expects.
    for (int level = 0; level <= keycode::MaxShiftLevel; ++level) {
        SCOPED_TRACE(level);
        EXPECT_EQ(workbench().keys().shiftLevel(), level);
        // Levels 2-4 are the Library's: its keys' faces are what they type.
        for (HandheldKey key : {HandheldKey::Digit4, HandheldKey::Digit2, HandheldKey::Digit0})
            if (level < 2)
                EXPECT_EQ(pad.face(key).toStdU16String(), std::u16string(keyFace(key, level)));
            else
                EXPECT_NE(pad.face(key).toStdU16String(), std::u16string(keyFace(key, level)));
        // Pound and Action stay on the key table's face at every level, the Library's included.
        for (HandheldKey key : {HandheldKey::Pound, HandheldKey::Action})
            EXPECT_EQ(pad.face(key).toStdU16String(), std::u16string(keyFace(key, level)));
        QTest::mouseClick(&pad, Qt::LeftButton, {}, pad.keyRect(HandheldKey::Pound).center());
    }
    EXPECT_EQ(workbench().keys().shiftLevel(), 0);
    EXPECT_NE(pad.face(HandheldKey::Digit4), QString::fromStdU16String(std::u16string(keyFace(HandheldKey::Digit4, 1))));
    QTest::mouseClick(&pad, Qt::LeftButton, {}, pad.keyRect(HandheldKey::Digit7).center());
    EXPECT_EQ(editText(), "7");
    // Two clicks from level 0 reach level 2, the first of the Library's levels.
    for (int i = 0; i < 2; ++i) QTest::mouseClick(&pad, Qt::LeftButton, {}, pad.keyRect(HandheldKey::Pound).center());
    // Read the face before the click: typing a key drops the level to 0, and the face goes back to
    // "4" with it.
    const std::string face = pad.face(HandheldKey::Digit4).toStdString();
    QTest::mouseClick(&pad, Qt::LeftButton, {}, pad.keyRect(HandheldKey::Digit4).center());
    EXPECT_EQ(editText(), "7" + face);
    EXPECT_EQ(pad.face(HandheldKey::Digit4), QStringLiteral("4"));  // back at level 0
    // Another Library at the same level brings its own faces.
    for (int i = 0; i < 2; ++i) QTest::mouseClick(&pad, Qt::LeftButton, {}, pad.keyRect(HandheldKey::Pound).center());
    // At a Library level the Left key changes the current Library instead of moving the caret.
    QTest::mouseClick(&pad, Qt::LeftButton, {}, pad.keyRect(HandheldKey::Left).center());
    settle();
    // Without a real change of Library the comparison of faces below would prove nothing, so the
    // test stops here.
    ASSERT_NE(workbench().program().libraries().current(), 0);
    EXPECT_NE(pad.face(HandheldKey::Digit4).toStdString(), face);
}

// The replay turns RPN entry on and presses pound once. Of the keys checked, 2 and 3 take RPN
// faces while 4 keeps its usual level 1 face.
TEST_F(WindowTest, InRpnEntryTheKeypadShowsChangeSignAndSwapAtLevelOne) {
    start("<CMD:40094><POUND>");
    ASSERT_TRUE(workbench().rpnActive());
    Keypad& pad = window().keypad();
    EXPECT_EQ(pad.face(HandheldKey::Digit2), QStringLiteral("+/-"));
    EXPECT_EQ(pad.face(HandheldKey::Digit3), QStringLiteral("Swap"));
    EXPECT_EQ(pad.face(HandheldKey::Digit4).toStdU16String(), std::u16string(keyFace(HandheldKey::Digit4, 1)));
}

// The labels and ids of a menu as the window shows it, one "label=id" (with
// " greyed" when it cannot be chosen; or
// "label>" for a sub-menu, "-" for a separator) per entry, depth first.
void listQtMenu(const QMenu& menu, std::vector<std::string>& out) {
    // A sub-menu's label comes before its own entries and nothing marks its end. Separators are
    // tested first, as they carry no command id; an entry's id is read from the action's data.
    for (const QAction* a : menu.actions()) {
        if (a->isSeparator())
            out.push_back("-");
        else if (a->menu()) {
            out.push_back(a->text().toStdString() + ">");
            listQtMenu(*a->menu(), out);
        } else
            out.push_back(a->text().toStdString() + "=" + std::to_string(a->data().toInt()) +
                          (a->isEnabled() ? "" : " greyed"));
    }
}
// Writes the same strings as listQtMenu, but from the menu table. The two formats must change
// together, as the test compares the lists entry by entry.
void listTable(const MenuEntry& menu, std::vector<std::string>& out) {
    for (const MenuEntry& e : menu.entries) {
        if (e.kind == MenuEntryKind::Separator)
            out.push_back("-");
        else if (e.kind == MenuEntryKind::SubMenu) {
            out.push_back(toUtf8(e.label) + ">");
            listTable(e, out);
        } else
            out.push_back(toUtf8(e.label) + "=" + std::to_string(e.id) + (e.enabled ? "" : " greyed"));
    }
}

TEST_F(WindowTest, SoftKeyMenusHoldTheTablesEntries) {
    const std::vector<std::u16string> names = {u"alpha", u"beta"};
    for (const MenuEntry& table : {workspaceMenu(names), blockPopup()}) {
        SCOPED_TRACE(toUtf8(table.label));
        std::vector<std::string> shown, expected;
        listQtMenu(*buildMenu(table), shown);
        listTable(table, expected);
        EXPECT_EQ(shown, expected);
        // Two empty lists would be equal as well, so a minimum size shows that the comparison
        // covered real entries.
        EXPECT_GT(shown.size(), 5u);
    }
    std::vector<std::string> shown;
    listQtMenu(*buildMenu(workspaceMenu(names)), shown);
    // Gives the position in the list, or the list's size when the string is absent. A missing Beta
    // entry thus gets the largest value and fails the "less than" below.
    auto at = [&](const std::string& s) { return std::find(shown.begin(), shown.end(), s) - shown.begin(); };
    // Ids follow the order of the names, alpha taking LibraryFirst and beta the next, yet the menu
    // lists them last name first and with a capital initial.
    EXPECT_LT(at("Beta=" + std::to_string(cmd::LibraryFirst + 1)), at("Alpha=" + std::to_string(cmd::LibraryFirst)));
}

TEST_F(WindowTest, AChoiceFromTheWorkspaceSoftKeysMenuRunsItsCommand) {
    start();
    // Once the menu is up, choose "Full Screen (Vol Down)" in it.
    QString shown;
    // Set before the click, so that it can fire from whichever event loop runs while the menu is
    // up. Set afterwards, it could come too late to choose anything.
    QTimer::singleShot(0, [&] {
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        // With no menu up, the title stays empty and the check of it after the click fails, rather
        // than this lambda using a null pointer.
        if (!menu) return;
        shown = menu->title();
        // The entry is found by its command id, not its label or position. Return then triggers
        // whichever action is active.
        for (QAction* a : menu->actions())
            if (a->data().toInt() == cmd::FullScreen) menu->setActiveAction(a);
        QTest::keyClick(menu, Qt::Key_Return);
    });
    QTimer::singleShot(3000, [] {  // should the menu be left up
        if (QWidget* popup = QApplication::activePopupWidget()) popup->close();
    });
    QTest::mouseClick(&window().softKey(1), Qt::LeftButton);
    settle();
    EXPECT_EQ(shown.toStdU16String(), WorkspaceSoftKeyLabel);
    EXPECT_EQ(state()["fullScreen"], true);
}

TEST_F(WindowTest, TheBlockPopupOpensCentredOverTheScreen) {
    start();
    QRect popup;
    QTimer::singleShot(0, [&] {
        if (QWidget* menu = QApplication::activePopupWidget()) {
            // The geometry is taken before the close, while the menu is still where it opened.
            popup = menu->geometry();
            menu->close();
        }
    });
    QTest::mouseClick(&window().softKey(0), Qt::LeftButton);
    settle();
    // The rectangle is still empty if no popup came up, and its centre would then mean nothing.
    ASSERT_FALSE(popup.isEmpty());
    const ScreenWidget& screen = window().screenWidget();
    // A popup's geometry is in global coordinates, so the screen's middle column goes from
    // handheld to widget to global coordinates before the two are compared.
    const int centre = screen.mapToGlobal(screen.widgetPoint(screen::Width / 2, 0)).x();
    // QRect::center() rounds to whole pixels: a width of 100 from 0 gives 49, not 50. Hence the
    // tolerance of one.
    EXPECT_NEAR(popup.center().x(), centre, 1);
}

TEST_F(WindowTest, SoftKeysAreLabelledAsTheMenuTableSays) {
    start();
    EXPECT_EQ(window().softKey(0).text().toStdU16String(), EqnsSoftKeyLabel);
    EXPECT_EQ(window().softKey(1).text().toStdU16String(), WorkspaceSoftKeyLabel);
}

TEST_F(WindowTest, ControlVPastesOneLineAndControlCCopiesTheAnswer) {
    start();
    QGuiApplication::clipboard()->setText(QStringLiteral("1+\r\n2"));
    QTest::keyClick(&window(), Qt::Key_V, Qt::ControlModifier);
    settle();
    // The line break is dropped, not turned into a space or taken as EXE: "1+\r\n2" arrives as
    // "1+2" in the same entry.
    EXPECT_EQ(editText(), "1+2");
    QTest::keyClick(&window(), Qt::Key_Return);
    // After Return the new empty block is active. Up goes back to block 0, whose answer is the one
    // to copy.
    QTest::keyClick(&window(), Qt::Key_Up);
    QTest::keyClick(&window(), Qt::Key_C, Qt::ControlModifier);
    settle();
    // Answers can carry a leading space, as " 5.0000" does above, so the text is trimmed before it
    // is compared.
    EXPECT_EQ(QGuiApplication::clipboard()->text().trimmed(), QStringLiteral("3.0000"));
}

TEST_F(WindowTest, F1OpensTheHelpDocument) {
    start();
    // The viewer does not exist until help is first asked for, so callers of helpViewer() must
    // expect null.
    EXPECT_EQ(window().helpViewer(), nullptr);
    QTest::keyClick(&window(), Qt::Key_F1);
    ASSERT_NE(window().helpViewer(), nullptr);
    EXPECT_TRUE(window().helpViewer()->isVisible());
    EXPECT_EQ(window().helpViewer()->source(), QUrl(QStringLiteral("qrc:/help/sumora.html")));
    EXPECT_TRUE(window().helpViewer()->toPlainText().contains(QStringLiteral("Sumora")));
}

TEST_F(WindowTest, APressOnTheScreenPlacesTheCaretOrScrollsTheList) {
    start("1<EXE>2<EXE>3<EXE>4<EXE>12345");
    EntryLine& line = workbench().entryLine();
    ScreenWidget& screen = window().screenWidget();
    const int top = workbench().screen().activeTop;
    // The click's y is worked out from this value, so a negative one would put the click off the
    // screen.
    ASSERT_GE(top, 0);
    // The point lies just after "12", measured in the entry line's own font, so the caret should
    // land between 2 and 3 of "12345", at index 2.
    const int x = 3 + QtPainter().textWidth(FontId::Entry, u"12");
    QTest::mouseClick(&screen, Qt::LeftButton, {}, screen.widgetPoint(x, top + 5));
    // Starting at -1 shows that selection() really writes both values. Equal ends mean a bare
    // caret with nothing selected.
    int start = -1, end = -1;
    line.selection(start, end);
    EXPECT_EQ(start, 2);
    EXPECT_EQ(end, 2);
    // The scroll bar's top arrow: one block up.
    const int first = state()["firstVisible"];
    // The list must already be scrolled down, or the arrow would have no block to go up to.
    ASSERT_GT(first, 0);
    const ScrollBarRect bar = workbench().scrollBarRect();
    QTest::mouseClick(&screen, Qt::LeftButton, {}, screen.widgetPoint(bar.x + 2, bar.y + 1));
    EXPECT_EQ(state()["firstVisible"], first - 1);
}

TEST_F(WindowTest, TheWheelAndTheThumbScrollTheList) {
    std::string keys;
    // Twelve entries overflow the screen, so the list ends up scrolled and has room to move up.
    for (int i = 0; i < 12; ++i) keys += std::to_string(i) + "<EXE>";
    start(keys);
    ScreenWidget& screen = window().screenWidget();
    const int last = state()["firstVisible"];
    ASSERT_GT(last, 3);
    // One notch away from the user: a block up.
    QWheelEvent up(QPointF(screen.widgetPoint(80, 30)), screen.mapToGlobal(QPointF(screen.widgetPoint(80, 30))),
                   QPoint(), QPoint(0, 120), Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
    QCoreApplication::sendEvent(&screen, &up);
    EXPECT_EQ(state()["firstVisible"], last - 1);
    // The thumb dragged to the top of the track.
    const ScrollBarRect bar = workbench().scrollBarRect();
    // Taken after the wheel has moved the list, so that the search below looks for the thumb where
    // it is now.
    const ScrollBarState s = workbench().display().scrollBar();
    // Walks down from the top of the bar to the first row that counts as the thumb. If there is
    // none, the walk ends at the bar's bottom edge and the assertion stops the test.
    int thumbY = bar.y;
    while (thumbY < bar.y + bar.height && scrollBarHit(s, bar, thumbY) != ScrollRequest::ThumbPosition) ++thumbY;
    ASSERT_LT(thumbY, bar.y + bar.height);
    QTest::mousePress(&screen, Qt::LeftButton, {}, screen.widgetPoint(bar.x + 2, thumbY));
    // As Qt reports a drag, the move names no button of its own but lists the left one as held.
    QMouseEvent drag(QEvent::MouseMove, QPointF(screen.widgetPoint(bar.x + 2, bar.y)),
                     screen.mapToGlobal(QPointF(screen.widgetPoint(bar.x + 2, bar.y))), Qt::NoButton, Qt::LeftButton,
                     Qt::NoModifier);
    QCoreApplication::sendEvent(&screen, &drag);
    QTest::mouseRelease(&screen, Qt::LeftButton, {}, screen.widgetPoint(bar.x + 2, bar.y));
    EXPECT_EQ(state()["firstVisible"], 0);
}

TEST_F(WindowTest, TheDefaultScaleIsTheLargestWholeFactorThatFitsUpToFour) {
    start();
    // Changes the window's scale as a side effect, then returns the room needed at that scale,
    // with 32 pixels added to the height. defaultScale must count the same extra: exactly this
    // size gives 3, one pixel less 2.
    auto sizeAt = [&](int scale) {
        window().setScale(scale);
        return window().sizeHint() + QSize(0, 32);
    };
    const QSize two = sizeAt(2), three = sizeAt(3), four = sizeAt(4);
    struct Case {
        QSize available;
        int scale;
    };
    // The cases pin both limits: twice the room for 4 still gives 4, and 100x100, too small even
    // for scale 1, gives 1. A shortfall in width or height alone is enough to lower the scale.
    const Case cases[] = {
        {three, 3}, {three - QSize(1, 0), 2}, {three - QSize(0, 1), 2}, {four * 2, 4},
        {two - QSize(1, 1), 1}, {QSize(100, 100), 1}, {QSize(1920, 1040), 4}, {QSize(800, 600), 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.available.width()) + "x" + std::to_string(c.available.height()));
        EXPECT_EQ(defaultScale(window(), c.available), c.scale);
        // defaultScale also leaves the window set to the scale it returns.
        EXPECT_EQ(window().screenWidget().preferredScale(), c.scale);
    }
}

TEST_F(WindowTest, AResizedWindowDrawsAtTheLargestWholeScaleThatFits) {
    start();
    ScreenWidget& screen = window().screenWidget();
    struct Case {
        int width, height, scale;
    };
    // The tighter side decides. 600x1000 fits 3 times across (600/176) and 5 times down
    // (1000/180), so 3; 1000x370 fits 5 times across but twice down, so 2.
    for (const Case& c : {Case{176, 180, 1}, Case{400, 400, 2}, Case{600, 1000, 3}, Case{1000, 370, 2}}) {
        SCOPED_TRACE(std::to_string(c.width) + "x" + std::to_string(c.height));
        screen.resize(c.width, c.height);
        EXPECT_EQ(screen.scale(), c.scale);
        // Centred: the screen's top-left corner.
        EXPECT_EQ(screen.widgetPoint(0, 0), QPoint((c.width - 176 * c.scale) / 2, (c.height - 180 * c.scale) / 2));
        int x = -1, y = -1;
        // Adding scale - 1 reaches the bottom right widget pixel of the last handheld pixel's
        // square. It must still map to (175, 179) and not fall outside the screen.
        ASSERT_TRUE(screen.screenPoint(screen.widgetPoint(175, 179) + QPoint(c.scale - 1, c.scale - 1), x, y));
        EXPECT_EQ(QPoint(x, y), QPoint(175, 179));
    }
}

}  // namespace

namespace {

TEST_F(WindowFixture, TheWindowShowsTheScreenScaledCrisplyWithSoftKeysAndKeypad) {
    WindowArguments args;
    args.scale = 3;
    start("7*6<EXE>", args);
    const QImage shot = window().screenImage();
    const QImage grab = window().grab().toImage();
    // To look at the whole window: SUMORA_WINDOW_PNG=file.png.
    if (const char* file = std::getenv("SUMORA_WINDOW_PNG")) grab.save(QString::fromLocal8Bit(file));
    ScreenWidget& screen = window().screenWidget();
    // The loops below divide by a fixed 3, so any other scale must stop the test here.
    ASSERT_EQ(screen.scale(), 3);
    const QPoint origin = screen.mapTo(&window(), screen.widgetPoint(0, 0));
    // Every window pixel of the screen is its handheld pixel: nearest
    // neighbour, no smoothing.
    int wrong = 0;
    // The window's pixel (4, 7) from the origin must equal handheld pixel (4/3, 7/3) = (1, 2).
    // Each mismatch adds 1, so a single check reports the total instead of up to 285120 failures.
    for (int y = 0; y < 180 * 3; ++y)
        for (int x = 0; x < 176 * 3; ++x)
            wrong += grab.pixel(origin + QPoint(x, y)) != shot.pixel(x / 3, y / 3);
    EXPECT_EQ(wrong, 0);
    // The soft keys under the screen, the keypad beside it.
    const QRect screenArea(origin, QSize(176 * 3, 180 * 3));
    const QRect left = window().softKey(0).geometry(), keypad = window().keypad().geometry();
    EXPECT_GE(left.top(), screenArea.bottom());
    EXPECT_GE(keypad.left(), screenArea.right());
    EXPECT_GE(keypad.height(), 180 * 3 - 20);
}

}  // namespace
