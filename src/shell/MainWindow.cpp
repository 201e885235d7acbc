/*
 * Routes input and drawing between Qt, the dialogs and the Workbench. Key presses, characters and
 * screen presses go to an open dialog first, are dropped during a run, and otherwise reach the
 * Workbench; commands that cannot run yet are queued instead of dropped. A change does not draw at
 * once: it marks the screen dirty, and one queued render paints the list or graph, then the top
 * dialog, and refreshes the keypad and soft keys. The end of a run and the closing of the last
 * dialog both release the queued commands.
 */
#include "shell/MainWindow.h"

#include <QBuffer>
#include <QCloseEvent>
#include <QFile>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QKeySequence>
#include <QLayout>
#include <QMenu>
#include <QTextBrowser>
#include <QTimer>
#include <QVBoxLayout>

#include "display/ScreenGeometry.h"
#include "format/ui/FormatDialog.h"
#include "graph/GraphKeypad.h"
#include "graph/ui/GraphDialogs.h"
#include "input/KeyTable.h"
#include "input/KeyFaces.h"
#include "input/PcKeys.h"
#include "libraries/ui/LibrarySelectionDialog.h"
#include "program/CommandIds.h"
#include "program/MenuTable.h"
#include "shell/AboutDialog.h"
#include "shell/PictureNameDialog.h"
#include "shell/QtPainter.h"
#include "shell/SoftKeyMenus.h"
#include "shell/kit/MessageBoxDialog.h"
#include "workspace/ui/LoadOptionsDialog.h"
#include "workspace/ui/FileBrowserDialog.h"
#include "workspace/VariablesPage.h"
#include "workspace/ui/NewVariableDialog.h"
#include "workspace/ui/ValueViewer.h"
#include "workspace/ui/VariablesDialog.h"

namespace {

// What a handheld key does in a dialog: the direction pad moves and
// presses, Back goes back (it edits a text field), pound moves the focus
// on, the digit keys and star type; the rest do nothing there.
std::optional<DialogKey> dialogKeyFor(HandheldKey key) {
    // Keys that fall to the default are not lost: pressKey then types the character the key table
    // gives them, if there is one.
    switch (key) {
    case HandheldKey::Up: return DialogKey::Up;
    case HandheldKey::Down: return DialogKey::Down;
    case HandheldKey::Left: return DialogKey::Left;
    case HandheldKey::Right: return DialogKey::Right;
    case HandheldKey::Action: return DialogKey::Action;
    case HandheldKey::Back: return DialogKey::Back;
    case HandheldKey::Pound: return DialogKey::Tab;
    default: return std::nullopt;
    }
}

const QString SoftKeyLabels[2] = {QString::fromStdU16String(std::u16string(EqnsSoftKeyLabel)),
                                  QString::fromStdU16String(std::u16string(WorkspaceSoftKeyLabel))};

}  // namespace

MainWindow::MainWindow(Program& program, WindowUi& ui, const TextMetrics& metrics,
                       std::function<uint32_t()> now)
    : program_(program), ui_(ui), now_(std::move(now)) {
    setWindowTitle(QStringLiteral("Sumora"));
    setFocusPolicy(Qt::StrongFocus);
    screen_ = new ScreenWidget(this);
    screen_->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    keypad_ = new Keypad(this);
    auto* bar = new QHBoxLayout;
    bar->setSpacing(0);
    for (int i = 0; i < 2; ++i) {
        softKeys_[i] = new QPushButton(SoftKeyLabels[i], this);
        // Without this a click on a soft key would take the keyboard focus, and keyPressEvent
        // would stop seeing the keys.
        softKeys_[i]->setFocusPolicy(Qt::NoFocus);
        connect(softKeys_[i], &QPushButton::clicked, this, [this, i] { softKeyClicked(i); });
        bar->addWidget(softKeys_[i]);
    }
    auto* left = new QVBoxLayout;
    left->setSpacing(0);
    left->addWidget(screen_, 1);
    left->addLayout(bar);
    auto* whole = new QHBoxLayout(this);
    whole->setContentsMargins(0, 0, 0, 0);
    whole->setSpacing(0);
    whole->addLayout(left, 1);
    whole->addWidget(keypad_);

    // The Workbench gets this window as its Shell while the window is still being built. Repaint
    // requests made now are harmless because they only queue a render for the event loop.
    workbench_ = std::make_unique<Workbench>(program_, *this, metrics);
    ui_.runEnded = [this] { runEnded(); };
    ui_.showBox = [this](std::u16string_view text, std::u16string_view caption, UiIcon icon, UiButtons buttons) {
        return runMessageBox(dialogs_, text, caption, icon, buttons);
    };
    dialogs_.modal = [this](bool up) { ui_.dialogShown(up); };
    // Called when the dialogs change; only when none is left open may the held commands go on.
    dialogs_.changed = [this] {
        updateSoftKeys();
        screenChanged();
        if (!dialogs_.open()) runHeldCommands();
    };
    connect(screen_, &ScreenWidget::pressed, this, &MainWindow::screenPressed);
    connect(screen_, &ScreenWidget::dragged, this, &MainWindow::screenDragged);
    connect(screen_, &ScreenWidget::released, this, &MainWindow::screenReleased);
    connect(screen_, &ScreenWidget::wheelTurned, this, &MainWindow::wheelTurned);
    connect(keypad_, &Keypad::pressed, this, &MainWindow::pressKey);
    screenChanged();
}

MainWindow::~MainWindow() {
    // The WindowUi outlives this window and the two callbacks capture this, so they are cleared
    // first. The Workbench goes next, by hand: left to member order it would be destroyed after
    // the dialogs and the command queue, which its Shell calls use.
    ui_.runEnded = nullptr;
    ui_.showBox = nullptr;
    workbench_.reset();
}

void MainWindow::setScale(int scale) {
    screen_->setPreferredScale(scale);
    keypad_->setScale(scale);
    for (QPushButton* b : softKeys_) {
        QFont f = b->font();
        // Sizes are in screen pixels times the scale: at scale 3 the label is 15 pixels high and
        // the key at least 36.
        f.setPixelSize(5 * scale);
        b->setFont(f);
        b->setMinimumHeight(12 * scale);
    }
    // The size hint follows at once (the default scale is chosen by it):
    // every layout forgets the sizes it holds.
    for (QLayout* l : findChildren<QLayout*>()) l->invalidate();
    layout()->invalidate();
}

// ---- Drawing ----

void MainWindow::screenChanged() {
    // Two flags, because screenImage may render before the queued call comes: the call then finds
    // the screen no longer dirty and does nothing. Three changes in a row queue one timer and draw
    // once.
    dirty_ = true;
    if (renderQueued_) return;
    // Drawn when the event loop comes round, once for many changes.
    renderQueued_ = true;
    QTimer::singleShot(0, this, [this] {
        renderQueued_ = false;
        // When drawing is not possible the screen stays dirty; the end of the run or a dialog
        // change calls screenChanged again.
        if (dirty_ && canRender()) render();
    });
}

bool MainWindow::canRender() const { return !busy() || dialogs_.open(); }

void MainWindow::render() {
    // Cleared before painting, so a change reported while painting marks the screen dirty again
    // and queues another render.
    dirty_ = false;
    // In a run the list is not drawn (it is mid-step): a dialog the run
    // opened covers the screen as it was.
    const bool listToo = !busy() || screen_->image().isNull();
    QImage image = listToo ? QImage(screen::Width, screen::Height, QImage::Format_RGB32) : screen_->image().copy();
    if (listToo) image.fill(Qt::white);
    const bool graph = listToo && workbench_->screen().graphVisible;
    if (graph) paintGraph(image);
    {
        // The inner scope ends the painter before the image is handed to the screen widget.
        QtPainter painter(&image);
        if (listToo && !graph) workbench_->paint(painter);
        if (ScreenDialog* d = dialogs_.top()) d->paint(painter);
    }
    screen_->setImage(image);
    updateKeypad();
    updateSoftKeys();
}

void MainWindow::paintGraph(QImage& image) {
    GraphWindow& graph = workbench_->graph();
    // The plot is redrawn only when there is no buffer yet or the view asks for it. What moves
    // over the plot is painted on the caller's image, never into the buffer, so moving it costs no
    // new plot.
    if (graphBuffer_.isNull() || graph.view().needsRedraw) {
        graphBuffer_ = QImage(screen::Width, screen::Height, QImage::Format_RGB32);
        graphBuffer_.fill(Qt::white);
        QtPainter painter(&graphBuffer_);
        graph.paintPlot(painter);
    }
    {
        QPainter copy(&image);
        copy.drawImage(0, 0, graphBuffer_);
    }
    QtPainter painter(&image);
    graph.paintOverTheTop(painter);
}

void MainWindow::updateKeypad() {
    // Not inside a run, which the Library may be part of: no key changes
    // the level then.
    if (busy()) return;
    const int level = workbench_->keys().shiftLevel();
    const int library = program_.libraries().current();
    // The Library is asked once per level, Library and entry mode, not at
    // every drawing: a key of its own that repaints must not ask again.
    const bool rpn = workbench_->rpnActive();
    // While the graph shows (and no dialog of its own takes the digits) the
    // keys are the graph keypad, where no shift level applies.
    const bool graph = workbench_->screen().graphVisible && !dialogs_.open();
    if (level == keypadLevel_ && library == keypadLibrary_ && rpn == keypadRpn_ && graph == keypadGraph_) return;
    // Stored before the faces are fetched: if fetching them leads back here, the comparison above
    // already matches and returns.
    keypadLevel_ = level;
    keypadLibrary_ = library;
    keypadRpn_ = rpn;
    keypadGraph_ = graph;
    Keypad::Faces typed;
    const KeypadFaces faces = graph ? graphkeypad::faces() : keypadFaces(workbench_->keys(), level, rpn);
    for (size_t i = 0; i < faces.size(); ++i)
        if (faces[i]) typed[i] = QString::fromStdU16String(*faces[i]);
    // Keys left empty in typed keep the key table's face. The graph passes level 0 whatever the
    // real shift level is.
    keypad_->setShiftLevel(graph ? 0 : level, typed);
}

void MainWindow::updateSoftKeys() {
    const ScreenDialog* d = dialogs_.top();
    for (int i = 0; i < 2; ++i)
        softKeys_[i]->setText(d ? QString::fromStdU16String(d->softKeyLabel(i)) : SoftKeyLabels[i]);
    // Only the left key changes with the graph; the right one still opens the Workspace menu.
    if (!d && workbench_->screen().graphVisible)
        softKeys_[0]->setText(QString::fromStdU16String(std::u16string(GraphSoftKeyLabel)));
}

QImage MainWindow::screenImage() {
    // Draws now instead of waiting for the queued render, so a caller sees the effect of the input
    // it just gave. In a run without a dialog it returns the last image drawn.
    if (dirty_ && canRender()) render();
    return screen_->image();
}

// ---- Input ----

void MainWindow::afterInput() {
    // The keypad's faces follow the shift level at once.
    updateKeypad();
    screenChanged();
}

void MainWindow::pressKey(HandheldKey key) {
    // A dialog that a run opened takes input; the run itself takes none.
    if (dialogs_.open()) {
        // The dialog meaning is tried first, so pound moves the focus even if its table row sends
        // a character. A key with neither meaning does nothing.
        const KeyRow& row = keyRow(key);
        if (auto k = dialogKeyFor(key))
            dialogs_.key(*k);
        else if (row.sends)
            dialogs_.typeText(std::u16string(1, row.sends));
        return;
    }
    if (busy()) return;
    workbench_->press(key, now_());
    afterInput();
}

void MainWindow::typeCharacter(char16_t ch) {
    if (dialogs_.open()) {
        dialogs_.typeText(std::u16string(1, ch));
        return;
    }
    if (busy()) return;
    workbench_->type(ch, now_());
    afterInput();
}

void MainWindow::runCommand(int id) {
    // The open dialog's own menu commands (the file browser's options).
    if (dialogs_.open() && dialogs_.command(id)) {
        screenChanged();
        return;
    }
    // Held in order of arrival. A command the open dialog did not recognise ends up here too, and
    // runs once the dialog is gone.
    if (busy() || dialogs_.open()) {
        heldCommands_.push_back(id);
        return;
    }
    workbench_->handleCommand(0, id);
    afterInput();
}

void MainWindow::runHeldCommands() {
    if (heldCommands_.empty()) return;
    // Deferred to the event loop, so the run or dialog that is just ending can return to its
    // caller first.
    QTimer::singleShot(0, this, [this] {
        // The state is checked again before each command, since the one before may have started a
        // run or opened a dialog; the rest then wait for the next release.
        while (!heldCommands_.empty() && !busy() && !dialogs_.open()) {
            const int id = heldCommands_.front();
            // Removed before it runs. If the command opens a dialog with its own event loop, this
            // function can be entered again from there, and a command still in the queue would run
            // twice.
            heldCommands_.pop_front();
            runCommand(id);
        }
    });
}

bool MainWindow::answer(UiAnswer a) { return dialogs_.answer(a); }

// Passed on without a busy check: a tap is the input that a run does take.
void MainWindow::tapScreen() { ui_.tap(); }

void MainWindow::runEnded() {
    screenChanged();
    runHeldCommands();
}

void MainWindow::screenPressed(int x, int y) {
    if (dialogs_.open()) {
        dialogs_.click(x, y);
        return;
    }
    if (busy()) return;
    Workbench& w = *workbench_;
    if (w.screen().graphVisible) {
        // A press on the graph only counts when it is held.
        w.graph().screenPressed(now_());
        // Looks at the graph again 10 ms after the hold time, when a press that is still down
        // counts as held. The state is checked afresh then, as a run or dialog may have come up
        // meanwhile.
        QTimer::singleShot(int(graphwin::HoldMs) + 10, this, [this] {
            if (busy() || dialogs_.open()) return;
            workbench_->graph().tick(now_());
        });
        return;
    }
    const ScrollBarRect bar = w.scrollBarRect();
    // The right and bottom edges are outside: a bar at x 10 and 8 wide takes x from 10 to 17.
    if (x >= bar.x && x < bar.x + bar.width && y >= bar.y && y < bar.y + bar.height) {
        const ScrollBarState state = w.display().scrollBar();
        const ScrollRequest request = scrollBarHit(state, bar, y);
        // Only a press on the thumb starts a drag; a press elsewhere on the bar scrolls once, and
        // later moves are ignored.
        draggingThumb_ = request == ScrollRequest::ThumbPosition;
        w.scroll(request, thumbPositionAt(state, bar, y));
        screenChanged();
        return;
    }
    draggingThumb_ = false;
    EntryLine& line = w.entryLine();
    const int top = w.screen().activeTop;
    // A negative top means there is no entry area to hit. The area is at least one line high, even
    // when the line count is 0.
    if (line.visible() && top >= 0 && y >= top && y < top + screen::LineHeight * std::max(1, w.screen().entryLineCount)) {
        const int at = line.positionAt(x, y);
        // Both ends are equal, so the press places the cursor and selects nothing.
        line.setSelection(at, at);
        screenChanged();
    }
}

void MainWindow::screenDragged(int, int y) {
    // The horizontal position is not used, so a drag goes on when the pointer slides off the bar
    // sideways.
    if (!draggingThumb_ || busy() || dialogs_.open() || workbench_->screen().graphVisible) return;
    Workbench& w = *workbench_;
    w.scroll(ScrollRequest::ThumbPosition, thumbPositionAt(w.display().scrollBar(), w.scrollBarRect(), y));
    screenChanged();
}

void MainWindow::screenReleased(int, int) {
    // Cleared before the checks below, so that a release during a run or a dialog still ends the
    // drag.
    draggingThumb_ = false;
    if (busy() || dialogs_.open()) return;
    workbench_->graph().screenReleased(now_());
}

void MainWindow::wheelTurned(int steps) {
    // The graph covers the list: the wheel has nothing to scroll.
    if (busy() || dialogs_.open() || workbench_->screen().graphVisible) return;
    // Each step scrolls one line: 3 gives three lines up, -2 gives two lines down.
    const ScrollRequest request = steps > 0 ? ScrollRequest::LineUp : ScrollRequest::LineDown;
    for (int i = 0; i < std::abs(steps); ++i) workbench_->scroll(request, 0);
    screenChanged();
}

void MainWindow::softKeyClicked(int index) {
    if (dialogs_.open()) {
        dialogs_.softKey(index);
        return;
    }
    if (busy()) return;
    // While the graph shows, the left key opens the graph popup, whose
    // commands are the graph's.
    const MenuEntry entries = index == 1                              ? workspaceMenu(program_.libraryNames())
                              : workbench_->screen().graphVisible ? graphPopup()
                                                                    : blockPopup();
    // When set, this replaces the Qt menu altogether, and its nullopt means that nothing was
    // chosen.
    if (chooseFromMenu) {
        if (std::optional<int> id = chooseFromMenu(entries)) runCommand(*id);
        return;
    }
    std::unique_ptr<QMenu> menu = buildMenu(entries, this);
    // The popups rise centred over the screen, the Workspace menu from its key.
    std::optional<int> centre;
    if (index == 0) centre = screen_->mapToGlobal(screen_->widgetPoint(screen::Width / 2, 0)).x();
    // The popup has its own event loop, so a run or dialog may have begun by the time it returns;
    // runCommand checks for that itself.
    if (std::optional<int> id = popUpAbove(*menu, *softKeys_[index], centre)) runCommand(*id);
}

void MainWindow::keyPressEvent(QKeyEvent* event) {
    // Shift and the number pad flag are masked out, so a shifted letter still counts as plain
    // typing, and Ctrl+Shift+S saves just as Ctrl+S does.
    const Qt::KeyboardModifiers mods = event->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier);
    if (event->key() == Qt::Key_F1) {
        openHelp();
        return;
    }
    if (mods == Qt::ControlModifier && event->key() == Qt::Key_S) {
        runCommand(cmd::SaveCurrent);
        return;
    }
    // Copy and paste reach the hidden block and entry line: not while the
    // graph shows.
    const bool graphShows = !dialogs_.open() && workbench_->screen().graphVisible;
    if (mods == Qt::ControlModifier && (event->key() == Qt::Key_C || event->key() == Qt::Key_V)) {
        if (!graphShows) runCommand(event->key() == Qt::Key_C ? cmd::CopyAnswer : cmd::PasteClipboard);
        // Returns even when the graph blocks the command, so the key press is not tried as
        // anything else.
        return;
    }
    // Shift+Tab arrives from Qt as its own key, Backtab, and means something only to a dialog.
    if (dialogs_.open() && event->key() == Qt::Key_Backtab) {
        dialogs_.key(DialogKey::BackTab);
        return;
    }
    const QString text = event->text();
    // Enter and Backspace carry control characters as text, which are not printable, so they go on
    // to the lookup by name below.
    if (!mods && text.size() == 1 && text[0].isPrint()) {
        typeCharacter(text[0].unicode());
        return;
    }
    const QString name = QKeySequence(event->key()).toString();
    if (auto key = handheldKeyForPcKey(name.toStdU16String())) {
        pressKey(*key);
        return;
    }
    QWidget::keyPressEvent(event);
}

// ---- Shell ----

void MainWindow::postCommand(int id) {
    ++postedCommands_;
    QMetaObject::invokeMethod(
        this,
        [this, id] {
            // Counted down before the command runs, not after. The command may open a dialog and
            // stay inside its loop; a count still at 1 would keep the replay waiting for it, and
            // the dialog would never get its input.
            --postedCommands_;
            runCommand(id);
        },
        Qt::QueuedConnection);
}

bool MainWindow::formatDialog() { return runFormatDialog(dialogs_, program_.formats()); }

bool MainWindow::librarySelectionDialog() {
    return runLibrarySelectionDialog(dialogs_, program_.quickSelect(), program_.libraryNames());
}

int32_t MainWindow::loadOptionsDialog() { return runLoadOptionsDialog(dialogs_); }

std::optional<std::u16string> MainWindow::fileBrowser(BrowserMode mode, std::u16string_view startFolder) {
    // Back in the browser shares the key handler's last hot-key time.
    BackGate backGate = [this] { return workbench_->keys().hotKeyDebounce().accept(now_(), BrowserBackInterval); };
    return runFileBrowser(dialogs_, program_.files(), ui_, mode, startFolder, program_.scriptDirectory(),
                          std::move(backGate));
}

// ---- The graph window ----

int MainWindow::graphSettingsDialog(GraphView& view) { return runGraphSettingsDialog(dialogs_, view); }

int MainWindow::gridSettingDialog(GraphView& view) { return runGridSettingDialog(dialogs_, view); }

int MainWindow::graphKeypadDialog(bool& keypadOnBackground) {
    return runGraphKeypadDialog(dialogs_, keypadOnBackground);
}

void MainWindow::openGraphPopup() {
    // After the press that held: the popup's own loop must not run inside it.
    QMetaObject::invokeMethod(
        this,
        [this] {
            // Checked when the call is delivered, not when it was posted: if the graph has gone by
            // then, key 0 would open the block popup instead.
            if (workbench_->screen().graphVisible && !dialogs_.open() && !busy()) softKeyClicked(0);
        },
        Qt::QueuedConnection);
}

std::optional<std::u16string> MainWindow::pictureNameDialog() {
    return runPictureNameDialog(dialogs_, program_.scriptDirectory());
}

std::string MainWindow::graphPicturePng() {
    QImage image(screen::Width, screen::Height, QImage::Format_RGB32);
    // The new image has no defined contents; the plot buffer, of the same size, covers all of it.
    paintGraph(image);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    if (!buffer.open(QIODevice::WriteOnly) || !image.save(&buffer, "PNG")) return {};
    // Built with an explicit length because PNG data contains zero bytes. A failed save gives an
    // empty string.
    return std::string(bytes.constData(), size_t(bytes.size()));
}

void MainWindow::aboutBox() { runAboutDialog(dialogs_, [this] { openHelp(); }); }

void MainWindow::openHelp() {
    // Made on first use and kept, so closing the viewer only hides it and a later call shows the
    // same one. It has no parent and is therefore a window of its own.
    if (!help_) {
        help_ = std::make_unique<QTextBrowser>();
        help_->setWindowTitle(QStringLiteral("Sumora Help"));
        help_->setOpenExternalLinks(true);
        help_->resize(640, 720);
        if (QFile::exists(QStringLiteral(":/help/sumora.html")))
            help_->setSource(QUrl(QStringLiteral("qrc:/help/sumora.html")));
        else
            help_->setPlainText(QStringLiteral("The help document is not part of this build."));
    }
    help_->show();
    help_->raise();
    help_->activateWindow();
}

void MainWindow::closeWindow() {
    // Queued, so a command or dialog that asks for the close returns before the shutdown begins.
    QMetaObject::invokeMethod(this, [this] { close(); }, Qt::QueuedConnection);
}

void MainWindow::closeEvent(QCloseEvent* event) {
    // A run ends by a tap first; an open dialog is left as it stands.
    if (busy()) {
        event->ignore();
        return;
    }
    if (dialogs_.open()) {
        // The dialogs' callers must return before the Workbench can shut down, so this close is
        // refused and another is posted. That one goes through all the checks again.
        dialogs_.abandonAll();
        event->ignore();
        closeWindow();
        return;
    }
    // A second close event must not shut the Workbench down twice.
    if (!shutDown_) {
        shutDown_ = true;
        workbench_->shutDown();
        if (help_) help_->close();
    }
    event->accept();
    if (closed) closed();
}

// ---- Variables/Scripts, New Variable and the value viewer ----

int MainWindow::variablesDialog(std::u16string& script) {
    // Made without an image, this painter only measures text for the dialog's layout.
    const QtPainter metrics;
    return runVariablesDialog(dialogs_,
                              {program_.interpreter(), program_.functionBlocks(), program_.formats(), program_.files(),
                               program_.scriptDirectory()},
                              metrics, script);
}

int MainWindow::newVariableDialog() {
    // The defvars are read from the files again at every opening, so the dialog does not work from
    // an old copy.
    return runNewVariableDialog(dialogs_, program_.interpreter(), ui_, readDefvars(program_.files()));
}

void MainWindow::valueViewer(const Matrix& value) { runValueViewer(dialogs_, value, program_.formats()); }
