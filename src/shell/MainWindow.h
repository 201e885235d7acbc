// The main window: the screen (the Workbench's drawing, with an open dialog
// over it), the two soft keys under it and the keypad beside it. It turns
// Qt's events into Workbench calls and is the Workbench's Shell.
//
// Input from the keyboard, the mouse and the replay arrives through the
// same five calls (pressKey, typeCharacter, runCommand, answer, tapScreen),
// which hand it to the top dialog when one is open. While a run is in
// progress they take only a tap; the replay holds its other input until the
// run ends. A command that comes during a run or a dialog waits until
// neither is up.
//
// Uses the Program, the Ui and the text metrics, which must outlive it;
// owns the Workbench.
#pragma once
#include <QPushButton>
#include <QWidget>
#include <deque>
#include <functional>
#include <memory>

#include "program/MenuTable.h"
#include "program/Workbench.h"
#include "shell/DialogRunner.h"
#include "shell/Keypad.h"
#include "shell/ScreenWidget.h"
#include "shell/WindowUi.h"

class QTextBrowser;

class MainWindow final : public QWidget, public Shell {
    Q_OBJECT
public:
    // now: the tick clock (steady, or the replay's virtual clock).
    MainWindow(Program& program, WindowUi& ui, const TextMetrics& metrics, std::function<uint32_t()> now);
    ~MainWindow() override;

    Workbench& workbench() { return *workbench_; }
    DialogRunner& dialogs() { return dialogs_; }
    ScreenWidget& screenWidget() { return *screen_; }
    Keypad& keypad() { return *keypad_; }
    QPushButton& softKey(int index) { return *softKeys_[index]; }
    // The window's scale: the screen's size hint and the keypad's cells.
    void setScale(int scale);

    // The 176 x 180 screen as shown now (drawn afresh unless a run is in progress).
    QImage screenImage();

    // ---- Input ----
    void pressKey(HandheldKey key);
    void typeCharacter(char16_t ch);
    void runCommand(int id);
    // False when no dialog is open to take the answer.
    bool answer(UiAnswer answer);
    void tapScreen();
    // A press and release of the left button on the screen, in screen pixels.
    void pressScreen(int x, int y) { screenPressed(x, y); }
    void releaseScreen(int x, int y) { screenReleased(x, y); }
    bool busy() const { return ui_.busy(); }
    // A posted command, or one held for a run or dialog now over, is still to
    // run: what a key did is not finished until it has.
    bool commandsPending() const {
        return postedCommands_ > 0 || (!heldCommands_.empty() && !busy() && !dialogs_.open());
    }

    // Shell
    void repaintList() override { screenChanged(); }
    void repaintScreen() override { screenChanged(); }
    void repaintLegend() override { screenChanged(); }
    void postCommand(int id) override;
    bool formatDialog() override;
    bool librarySelectionDialog() override;
    int32_t loadOptionsDialog() override;
    void aboutBox() override;
    void openHelp() override;
    void closeWindow() override;
    std::optional<std::u16string> fileBrowser(BrowserMode mode, std::u16string_view startFolder) override;
    // Variables/Scripts, New Variable and the value viewer.
    int variablesDialog(std::u16string& script) override;
    int newVariableDialog() override;
    void valueViewer(const Matrix& value) override;
    // The graph window's dialogs, popup and picture.
    int graphSettingsDialog(GraphView& view) override;
    int gridSettingDialog(GraphView& view) override;
    int graphKeypadDialog(bool& keypadOnBackground) override;
    void openGraphPopup() override;
    std::optional<std::u16string> pictureNameDialog() override;
    std::string graphPicturePng() override;

    // Chooses from a soft key's menu in place of the Qt menu when set (the
    // replay, which no one watches): the command, or nullopt for none.
    std::function<std::optional<int>(const MenuEntry& menu)> chooseFromMenu;

    // The help viewer once opened (for tests).
    QTextBrowser* helpViewer() const { return help_.get(); }
    // Called once the window has closed and the Workbench shut down.
    std::function<void()> closed;

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    bool focusNextPrevChild(bool) override { return false; }

private:
    void screenChanged();
    void render();
    // The screen can be drawn: no run is in progress, or a dialog is up.
    bool canRender() const;
    // The soft keys carry the top dialog's labels, else the window's own.
    void updateSoftKeys();
    void updateKeypad();
    void afterInput();
    void softKeyClicked(int index);
    void screenPressed(int x, int y);
    void screenDragged(int x, int y);
    void screenReleased(int x, int y);
    // The graph as shown: the back buffer, rebuilt when the plot changed,
    // with the trace over it.
    void paintGraph(QImage& image);
    void wheelTurned(int steps);
    void runEnded();
    // The commands that came during a run or a dialog, once neither is up.
    void runHeldCommands();

    Program& program_;
    WindowUi& ui_;
    std::function<uint32_t()> now_;
    std::unique_ptr<Workbench> workbench_;
    DialogRunner dialogs_;
    ScreenWidget* screen_;
    Keypad* keypad_;
    QPushButton* softKeys_[2];
    std::unique_ptr<QTextBrowser> help_;
    QImage graphBuffer_;            // the plot as last drawn
    std::deque<int> heldCommands_;  // came during a run or a dialog
    int postedCommands_ = 0;        // posted and not yet run
    int keypadLevel_ = -1;          // the level and Library the keypad's faces are for
    int keypadLibrary_ = -1;
    bool keypadRpn_ = false;        // ... and whether RPN entry was in force
    bool keypadGraph_ = false;      // ... and whether they were the graph's
    bool dirty_ = true;
    bool renderQueued_ = false;
    bool draggingThumb_ = false;
    bool shutDown_ = false;
};
