// The headless replay: tokens go through the event loop on a virtual clock,
// so the same keys give the same screen and state on every machine.
#include <QCursor>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QTimer>
#include <QMouseEvent>
#include <QWindow>

#include "program/CommandIds.h"
#include "program/MenuTable.h"
#include "shell/kit/DialogStyle.h"
#include "shell/WindowFixture.h"

namespace {

using ReplayTest = WindowFixture;

TEST_F(ReplayTest, TypesKeysAndShowsTheAnswer) {
    start("2+3<EXE>");
    const nlohmann::json s = state();
    ASSERT_EQ(s["blocks"].size(), 2u);
    EXPECT_EQ(s["blocks"][0], nlohmann::json({{"text", "2+3"}, {"state", 0}, {"flags", 0}, {"answer", {" 5.0000"}}}));
    EXPECT_EQ(s["active"], 1);
    EXPECT_EQ(s["edit"], nlohmann::json({{"text", ""}, {"selStart", 0}, {"selEnd", 0}}));
    const QImage shot = window().screenImage();
    EXPECT_EQ(shot.size(), QSize(176, 180));
    // " 5.0000" in the answer font, inside block 0's answer row.
    int dark = 0;
    for (int y = 17; y < 30; ++y)
        for (int x = 0; x < 170; ++x) dark += qGray(shot.pixel(x, y)) < 64;
    EXPECT_GT(dark, 20);
}

TEST_F(ReplayTest, StateHasEveryKey) {
    start("");
    const nlohmann::json all = state();
    std::vector<std::string> keys;
    for (auto& [key, value] : all.items()) keys.push_back(key);
    EXPECT_EQ(keys, (std::vector<std::string>{"active", "blocks", "dialog", "edit", "firstVisible", "formatSlot",
                                               "fullScreen", "graph", "helpMode", "library", "messages", "rpn",
                                               "shift"}));
    EXPECT_EQ(state()["rpn"],
              nlohmann::json({{"mode", false}, {"active", false}, {"stack", nlohmann::json::array()}, {"undo", 0}}));
}

TEST_F(ReplayTest, UpAndDownMoveTheActiveBlock) {
    struct Case {
        const char* keys;
        int active;
        const char* edit;
    };
    const Case cases[] = {
        {"1<EXE>2<EXE><UP>", 1, "2"},
        {"1<EXE>2<EXE><UP><UP><UP>", 0, "1"},
        {"1<EXE>2<EXE><UP><UP><DOWN>", 1, "2"},
        {"1<EXE>2<EXE><DOWN>", 2, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.keys);
        start(c.keys);
        EXPECT_EQ(state()["active"], c.active);
        EXPECT_EQ(editText(), c.edit);
        session.reset();
    }
}

TEST_F(ReplayTest, TheVirtualClockDecidesTheHotKeyDebounce) {
    struct Case {
        const char* keys;
        const char* edit;
    };
    const Case cases[] = {
        {"123<BACK><BACK>", "1"},             // 250 ms apart: both taken
        {"123<BACK><WAIT:150><BACK>", "12"},  // within 200 ms: the second is dropped
        {"123<BACK><WAIT:201><BACK>", "1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.keys);
        start(c.keys);
        EXPECT_EQ(editText(), c.edit);
        session.reset();
    }
}

TEST_F(ReplayTest, MessageBoxesAreRecordedInOrder) {
    start(std::string(100, '1') + "<OK>");
    const nlohmann::json messages = state()["messages"];
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0]["text"], "Eqn too long. ");
    EXPECT_EQ(editText(), std::string(99, '1'));
}

TEST_F(ReplayTest, DialogsTakeTheKeysAndAnswersThatComeWhileTheyAreUp) {
    struct Case {
        const char* keys;
        const char* answer;
    };
    // Format: Down to the digits, Right one more digit.
    const Case cases[] = {
        {"2<EXE><CMD:40102><DOWN><RIGHT><OK>", " 2.00000"},
        {"2<EXE><CMD:40102><DOWN><RIGHT><CANCEL>", " 2.0000"},
        {"2<EXE><CMD:40102><DOWN><RIGHT><BACK>", " 2.0000"},  // Back cancels a dialog
        // An answer ahead of its dialog answers it as it opens; the keys after
        // it go to the list then.
        {"2<EXE><OK><CMD:40102><DOWN><RIGHT><UP>", " 2.0000"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.keys);
        start(c.keys);
        EXPECT_EQ(state()["blocks"][0]["answer"], nlohmann::json::array({c.answer}));
        EXPECT_FALSE(window().dialogs().open());
        session.reset();
    }
}

TEST_F(ReplayTest, ACommandDuringADialogRunsOnceItHasClosed) {
    bool fullScreenInDialog = true;
    atEnd = [&] { fullScreenInDialog = state()["fullScreen"]; };
    start("<CMD:40102><CMD:40175>");  // Full Screen while Format is up
    EXPECT_FALSE(fullScreenInDialog);
    settle();
    EXPECT_EQ(state()["fullScreen"], true);
}

TEST_F(ReplayTest, ACommandAKeyPostsRunsBeforeTheNextTokenAndTheOutputs) {
    struct Case {
        const char* keys;
        bool fullScreen;
        bool legend;
    };
    // Vol Down posts "Full Screen"; the pound key then shows the legend over it.
    const Case cases[] = {
        {"<VOLDOWN>", true, false},
        {"<VOLDOWN><POUND>", true, true},
        {"<VOLDOWN><VOLDOWN>", false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.keys);
        bool fullScreen = !c.fullScreen, legend = !c.legend;
        atEnd = [&] {
            fullScreen = state()["fullScreen"];
            legend = workbench().screen().legendVisible;
        };
        start(c.keys);
        EXPECT_EQ(fullScreen, c.fullScreen);
        EXPECT_EQ(legend, c.legend);
        session.reset();
    }
}

TEST_F(ReplayTest, AnOpenDialogLabelsTheSoftKeysAndIsInTheScreenshot) {
    QString left, right;
    QImage shot;
    atEnd = [&] {
        left = window().softKey(0).text();
        right = window().softKey(1).text();
        shot = window().screenImage();
    };
    start("<CMD:40102>");
    EXPECT_EQ(left, QStringLiteral("OK"));
    EXPECT_EQ(right, QStringLiteral("Cancel"));
    EXPECT_EQ(shot.pixel(150, 5) & 0xFFFFFF, dialogstyle::TitleBar);
    // Closed, the soft keys are the window's again.
    EXPECT_EQ(window().softKey(0).text().toStdU16String(), EqnsSoftKeyLabel);
}

TEST_F(ReplayTest, EscIsBackInADialogAndNeverClosesTheWindow) {
    start("");
    QCoreApplication::postEvent(&window(), new QKeyEvent(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier));
    window().runCommand(cmd::Format);  // returns once Esc has cancelled it
    EXPECT_FALSE(window().dialogs().open());
    EXPECT_TRUE(window().isVisible());
}

TEST_F(ReplayTest, AMessageBoxARunShowsTakesTheKeys) {
    start("");
    WindowUi& ui = session->ui();
    ui.setWaitCursor(true);  // as a run does
    QCoreApplication::postEvent(window().windowHandle(),
                                new QKeyEvent(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, "\r"));
    // Should Return not reach the box, it is let go after a while.
    QTimer::singleShot(3000, &window(), [this] { window().dialogs().abandonAll(); });
    QElapsedTimer timer;
    timer.start();
    EXPECT_EQ(ui.messageBox(u"Went wrong", u"Sumora", UiIcon::Error, UiButtons::Ok), UiAnswer::Ok);
    EXPECT_LT(timer.elapsed(), 2000);
    EXPECT_EQ(QGuiApplication::overrideCursor()->shape(), Qt::WaitCursor);  // the run's again
    ui.setWaitCursor(false);
}

// A loop long enough that only a tap ends it.
const std::string LongLoop = "FOR(\"k\",1,1,1000000)<EXE>x=k<EXE>END<EXE><UP><UP><UP>";
const char* const TapAbort = "Script aborted on line 1 because the screen was tapped";

TEST_F(ReplayTest, ATapStopsARunAndTheMessageNamesTheLine) {
    // The run polls before its 22nd block: block 0 again, line 1.
    QImage shot;
    atEnd = [&] { shot = window().screenImage(); };
    start(LongLoop + "<CMD:40084><TAP>");
    // The box is up when the keys end, and in the screenshot: its title bar
    // runs along the top.
    ASSERT_EQ(shot.size(), QSize(176, 180));
    EXPECT_EQ(shot.pixel(150, 5) & 0xFFFFFF, dialogstyle::TitleBar);
    const nlohmann::json messages = state()["messages"];
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0], nlohmann::json({{"caption", "Sumora"}, {"text", TapAbort}}));
    EXPECT_FALSE(window().busy());
}

TEST_F(ReplayTest, DuringARunEscIsATapAndOtherInputIsSwallowed) {
    for (bool mouse : {false, true}) {
        SCOPED_TRACE(mouse ? "mouse" : "Esc");
        start(LongLoop);
        const std::string before = editText();
        // Waiting when the run starts, so its first poll finds them.
        QCoreApplication::postEvent(window().windowHandle(),
                                    new QKeyEvent(QEvent::KeyPress, Qt::Key_5, Qt::NoModifier, "5"));
        // As the platform delivers them: to the window, which hands them on.
        QWindow* handle = window().windowHandle();
        ASSERT_NE(handle, nullptr);
        if (mouse) {
            ScreenWidget& screen = window().screenWidget();
            const QPointF at(screen.mapTo(&window(), screen.widgetPoint(80, 90)));
            QCoreApplication::postEvent(handle, new QMouseEvent(QEvent::MouseButtonPress, at, handle->mapToGlobal(at),
                                                                Qt::LeftButton, Qt::LeftButton, Qt::NoModifier));
        } else {
            QCoreApplication::postEvent(handle, new QKeyEvent(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier));
        }
        answerDialogs(UiAnswer::Ok);
        window().runCommand(cmd::RunFromHere);
        settle();
        ASSERT_EQ(session->ui().shown().size(), 1u);
        EXPECT_EQ(toUtf8(session->ui().shown()[0].text), TapAbort);
        EXPECT_EQ(editText(), before);
        session.reset();
    }
}

}  // namespace
