/*
 * Runs the file browser on a real directory tree under a temporary root and checks the rows it
 * shows, the path it returns and what is left on disk. browse() queues a script and opens the
 * browser; QueueHost gives each dialog that opens, nested ones included, the next script, which
 * acts by keys, typed text or commands. Message boxes do not pass through the host: they collect
 * in ui.boxes, where the tests read them afterwards.
 */
#include "workspace/ui/FileBrowserDialog.h"

#include <gtest/gtest.h>

#include <deque>
#include <filesystem>

#include "platform/Text.h"
#include "shell/DialogTestHost.h"
#include "shell/kit/ListView.h"
#include "shell/kit/TextField.h"
#include "support/FakeUi.h"
#include "support/TempRoot.h"
#include "workspace/ui/FolderNameDialog.h"

namespace fs = std::filesystem;

namespace {

using K = DialogKey;
using Lines = std::vector<std::u16string>;

// Runs each dialog that opens with the next script in line (the browser,
// then its menu, the folder-name dialog, ...); a dialog with no script left
// is ended at once.
struct QueueHost : DialogHost {
    std::deque<std::function<void(ScreenDialog&)>> scripts;
    std::vector<std::u16string> titles;
    int runModal(ScreenDialog& dialog) override {
        titles.push_back(dialog.title());
        renderDialog(dialog);
        if (!scripts.empty()) {
            // The script leaves the queue before it runs, because it may open a nested dialog that
            // comes back into runModal() and must find its own script at the front.
            auto script = std::move(scripts.front());
            scripts.pop_front();
            script(dialog);
        }
        // Without a script nothing is pressed, so this is whatever result the dialog holds on
        // opening.
        return dialog.result();
    }
};

struct DialogFileBrowser : ::testing::Test {
    // Must stay above files, whose initializer calls tmp.path(): members are built in the order
    // they are declared.
    TempRoot tmp;
    DeviceFileSystem files = DeviceFileSystem::withRoot(tmp.path() / "root", tmp.path() / "bundled");
    FakeUi ui;
    QueueHost host;

    void SetUp() override {
        // The tree tells the modes apart: report exists as .suw and as .txt, notes.md belongs in
        // no list, and the names mix upper and lower case to test the sorting.
        for (const char* f : {"Work/Zeta.suw", "Work/alpha2.suw", "Work/Alpha.suw", "Work/report.txt",
                              "Work/report.suw", "Work/beta/x.suw", "Work/Archive/y.txt", "Work/notes.md"})
            tmp.write(std::string("root/My Documents/") + f, "x");
        // The root listing expects a Program Files folder, and the deletion test needs it as a
        // folder that must be refused.
        fs::create_directories(tmp.path() / "root/Program Files/Sumora");
    }
    bool there(const std::string& relative) const { return fs::exists(tmp.path() / "root" / relative); }

    // The browser on `host`, with `script` for it: the path it chose.
    std::optional<std::u16string> browse(BrowserMode mode, std::u16string_view start,
                                         std::function<void(FileBrowserDialog&)> script) {
        // Goes to the front so that the browser, which opens first, gets it ahead of anything
        // still queued. The cast relies on that order.
        host.scripts.push_front([script](ScreenDialog& d) { script(static_cast<FileBrowserDialog&>(d)); });
        return runFileBrowser(host, files, ui, mode, start, u"\\My Documents\\Work\\");
    }
};

// Selects the row showing `text` (as the list shows it) by keys from the top.
void selectRow(FileBrowserDialog& d, std::u16string_view text) {
    const auto& rows = d.list().rows();
    int at = -1;
    // Compares the whole cell, so the parent row needs its trailing spaces in the text. If two
    // rows were equal, the last would win.
    for (size_t i = 0; i < rows.size(); ++i)
        if (rows[i].cells.at(0) == text) at = int(i);
    // A missing row fails the test but returns from this helper only; the calling script runs on.
    ASSERT_GE(at, 0) << toUtf8(text);
    d.setFocus(d.list());
    // Starting from no selection makes the count independent of earlier keys: the first Down
    // selects row 0, so row 2 takes three presses.
    d.list().select(-1);
    for (int i = 0; i <= at; ++i) d.key(K::Down);
}

TEST_F(DialogFileBrowser, ListsTheParentThenFoldersThenTheModesFiles) {
    Lines shown;
    browse(BrowserMode::Load, u"\\My Documents\\Work", [&](FileBrowserDialog& d) {
        shown = d.rows();
        saveShots(d, "file-browser-load");
    });
    EXPECT_EQ(host.titles.at(0), u"Load Workspace");
    // Title, caption, parent, two folders and four .suw files make nine; report.txt and notes.md
    // are left out. It is an ASSERT because the lines below index up to 6.
    ASSERT_EQ(shown.size(), 9u);
    // Alpha and alpha2 fold to the same key: either order.
    if (shown[5] == u"  [file] alpha2") std::swap(shown[5], shown[6]);
    EXPECT_EQ(shown, (Lines{u"Load Workspace", u"\\Work", u"  [parent] ..                   ", u"  [folder] Archive",
                            u"  [folder] beta", u"  [file] Alpha", u"  [file] alpha2", u"  [file] report",
                            u"  [file] Zeta"}));
    // The start folder ends in a backslash here and not above, yet both show the same caption.
    // Export lists the .txt file alone and adds a last row for the empty name field.
    browse(BrowserMode::Export, u"\\My Documents\\Work\\", [&](FileBrowserDialog& d) { shown = d.rows(); });
    EXPECT_EQ(shown, (Lines{u"Export Workspace", u"\\Work", u"  [parent] ..                   ",
                            u"  [folder] Archive", u"  [folder] beta", u"  [file] report", u"[]"}));
    browse(BrowserMode::ChooseFolder, u"\\My Documents\\Work", [&](FileBrowserDialog& d) { shown = d.rows(); });
    EXPECT_EQ(shown.size(), 5u);  // title, caption, parent and the two folders
}

TEST_F(DialogFileBrowser, TheParentLeadsUpToTheRootAndFoldersOpen) {
    Lines atRoot;
    std::u16string captionInBeta;
    const auto chosen = browse(BrowserMode::Load, u"\\My Documents\\Work", [&](FileBrowserDialog& d) {
        press(d, {K::Down, K::Action});  // the parent: \My Documents
        EXPECT_EQ(d.model().caption(), u"\\My Documents");
        press(d, {K::Down, K::Action});  // the root
        atRoot = d.rows();
        saveShots(d, "file-browser-root");
        d.key(K::Action);  // nothing selected after a refill: nothing happens
        // Row numbers differ from folder to folder, so the way back down goes by name: My
        // Documents, Work, beta, then the file x.
        selectRow(d, u"My Documents");
        d.key(K::Action);
        selectRow(d, u"Work");
        d.key(K::Action);
        selectRow(d, u"beta");
        d.key(K::Action);
        captionInBeta = d.model().caption();
        selectRow(d, u"x");
        d.key(K::Action);  // a file when loading: chosen at once
    });
    EXPECT_EQ(atRoot, (Lines{u"Load Workspace", u"\\", u"  [parent] ..                   ", u"  [folder] My Documents",
                             u"  [folder] Program Files", u"  [folder] Storage"}));
    // The caption is only the last folder's name behind a backslash, while the chosen path below
    // is given in full.
    EXPECT_EQ(captionInBeta, u"\\beta");
    EXPECT_EQ(chosen, u"\\My Documents\\Work\\beta\\x.suw");
}

TEST_F(DialogFileBrowser, ExportTakesAListedNameAndDeletesTheTextFileOnly) {
    const auto chosen = browse(BrowserMode::Export, u"\\My Documents\\Work", [&](FileBrowserDialog& d) {
        EXPECT_EQ(d.focused(), d.nameField());
        selectRow(d, u"report");
        d.command(browsercmd::DeleteFile);  // asks, Yes
        EXPECT_FALSE(there("My Documents/Work/report.txt"));
        EXPECT_TRUE(there("My Documents/Work/report.suw"));
        // The file of this name has just been deleted; the typed name is still accepted and gets
        // the .txt ending.
        d.nameField()->setText(u"report");
        d.setFocus(*d.nameField());
        d.key(K::Action);  // in the name field: accepted at once
    });
    ASSERT_EQ(ui.boxes.size(), 1u);
    EXPECT_EQ(ui.boxes[0].text, u"Do you want to delete report");
    EXPECT_EQ(ui.boxes[0].caption, u"Delete");
    EXPECT_EQ(chosen, u"\\My Documents\\Work\\report.txt");
}

TEST_F(DialogFileBrowser, SavingTakesATypedNameOfAtMost49Characters) {
    const std::u16string name60(60, u'N');
    struct Case {
        const char* name;
        std::function<void(FileBrowserDialog&)> script;
        std::optional<std::u16string> chosen;
    } cases[] = {
        {"typed, then OK", [](FileBrowserDialog& d) { d.typeText(u"Area"), d.softKey(0); },
         u"\\My Documents\\Work\\Area.suw"},
        {"60 characters typed", [&](FileBrowserDialog& d) { d.typeText(name60), d.softKey(0); },
         u"\\My Documents\\Work\\" + std::u16string(49, u'N') + u".suw"},
        {"a listed file's name goes into the field",
         [](FileBrowserDialog& d) {
             // The first Action copies the listed name into the field and moves the focus there;
             // the second, now in the field, accepts it.
             selectRow(d, u"Zeta");
             d.key(K::Action);
             EXPECT_EQ(d.focused(), d.nameField());
             d.key(K::Action);
         },
         u"\\My Documents\\Work\\Zeta.suw"},
        {"Back erases, then only moves to the field",
         [](FileBrowserDialog& d) {
             d.typeText(u"ab");
             // The first Back turns "ab" into "a", Up leaves the field, and the second Back only
             // returns to it, so the "a" survives and is saved as a.suw.
             press(d, {K::Back, K::Up, K::Back});
             EXPECT_EQ(d.focused(), d.nameField());
             EXPECT_FALSE(d.finished());
             d.softKey(0);
         },
         u"\\My Documents\\Work\\a.suw"},
        {"OK with an empty name", [](FileBrowserDialog& d) { d.softKey(0); }, std::nullopt},
        {"a name the file system refuses stays", [](FileBrowserDialog& d) {
             d.typeText(u"a:b");
             d.softKey(0);
             EXPECT_FALSE(d.finished());
             // The refused name leaves the browser open, so the script has to end it; cancelling
             // yields no path.
             d.answer(UiAnswer::Cancel);
         },
         std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(browse(BrowserMode::Save, u"\\My Documents\\Work", c.script), c.chosen);
    }
    // ui gathers the boxes of the whole loop, so this count covers all the cases together, not
    // just the last one.
    ASSERT_EQ(ui.boxes.size(), 1u);
    EXPECT_EQ(ui.boxes[0].caption, u"Save Workspace");
}

TEST_F(DialogFileBrowser, ChoosingAFolderClosesItsPathAndBackCancels) {
    // The dot in the folder's name shows that a folder is listed and returned whole, with nothing
    // cut off as an extension.
    tmp.write("root/Storage/Scripts.old/Area.suw", "x");
    // OK takes the selected folder without opening it first.
    auto choose = [](FileBrowserDialog& d) {
        selectRow(d, u"Scripts.old");
        d.softKey(0);
    };
    EXPECT_EQ(browse(BrowserMode::ChooseFolder, u"\\Storage", choose), u"\\Storage\\Scripts.old\\");
    EXPECT_EQ(host.titles.back(), u"Select Folder");
    EXPECT_EQ(browse(BrowserMode::ChooseFolder, u"\\Storage", [](FileBrowserDialog& d) { d.key(K::Back); }),
              std::nullopt);
    // A start folder that does not exist shows the documents.
    std::u16string caption;
    // The script leaves the browser unanswered, as only the folder it opened on is of interest.
    browse(BrowserMode::ChooseFolder, u"\\Nowhere\\", [&](FileBrowserDialog& d) { caption = d.model().caption(); });
    EXPECT_EQ(caption, u"\\My Documents");
}

TEST_F(DialogFileBrowser, TheOptionsMenuCreatesAndDeletesFoldersAndShowsItsFolders) {
    tmp.write("root/My Documents/Work/Old/locked.suw", "x");
    // Read-only on purpose: deleting the folder has to get past this file as well.
    tmp.makeReadOnly("root/My Documents/Work/Old/locked.suw");
    Lines menu, folderDialog;
    browse(BrowserMode::Load, u"\\My Documents\\Work", [&](FileBrowserDialog& d) {
        // "Create Folder..." from the soft key's menu: third item.
        host.scripts.push_front([&](ScreenDialog& m) {
            menu = m.rows();
            saveShots(m, "file-browser-options");
            // The menu opens with its first entry selected, so two Downs reach the third.
            press(m, {K::Down, K::Down, K::Action});
        });
        // The browser's own script has already been popped, so the menu's is at index 0 and this
        // one goes right behind it. That is the order in which the two dialogs open.
        host.scripts.insert(host.scripts.begin() + 1, [&](ScreenDialog& f) {
            f.typeText(u"New");
            folderDialog = f.rows();
            saveShots(f, "folder-name");
            f.softKey(0);
        });
        // Returns only after the menu and the folder-name dialog have both run, so the new folder
        // must exist on the next line.
        d.softKey(1);
        EXPECT_TRUE(there("My Documents/Work/New"));
        // A folder holding a read-only file goes whole.
        selectRow(d, u"Old");
        d.command(browsercmd::DeleteFile);
        EXPECT_FALSE(there("My Documents/Work/Old"));
        d.command(browsercmd::MyDocuments);
        EXPECT_EQ(d.model().caption(), u"\\My Documents");
        d.command(browsercmd::ScriptsDirectory);
        EXPECT_EQ(d.model().caption(), u"\\Work");
        // command() returns false for an id it does not handle.
        EXPECT_FALSE(d.command(40059));  // not the browser's
    });
    EXPECT_EQ(menu, (Lines{u"Options", u"> My Documents", u"  Scripts Directory", u"  Create Folder...",
                           u"  Delete File..."}));
    EXPECT_EQ(folderDialog, (Lines{u"", u"Folder Name", u"[New]"}));
}

TEST_F(DialogFileBrowser, DeletingRefusesTheRootAndTheMountPoints) {
    browse(BrowserMode::Load, u"\\", [&](FileBrowserDialog& d) {
        selectRow(d, u"My Documents");
        d.command(browsercmd::DeleteFile);
        // The parent row can be selected like a folder. Its deletion is asked about first and
        // refused only after the Yes, so three attempts leave four boxes.
        selectRow(d, u"..                   ");
        d.command(browsercmd::DeleteFile);
        selectRow(d, u"Program Files");
        d.command(browsercmd::DeleteFile);
    });
    std::string told;
    for (const auto& b : ui.boxes) {
        const std::string text = toUtf8(b.text);
        // Keeps the first line of each text; without a line break find() gives npos and substr()
        // takes it all.
        told += toUtf8(b.caption) + ": " + text.substr(0, text.find('\n')) + ";";
    }
    EXPECT_EQ(told, "Delete: Can't delete this folder.;Delete: Do you want to delete ..                   ;"
                    "Delete: Can't remove the root directory;Delete: Can't delete this folder.;");
    EXPECT_TRUE(there("My Documents/Work/Zeta.suw"));
}

TEST_F(DialogFileBrowser, TheFolderNameDialogCancels) {
    ScriptedHost plain;
    // Soft key 1 cancels, and the typed "x" must not come back as a name.
    plain.script = [](ScreenDialog& d) { d.typeText(u"x"), d.softKey(1); };
    EXPECT_EQ(runFolderNameDialog(plain), std::nullopt);
}

}  // namespace
