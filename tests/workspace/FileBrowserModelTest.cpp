/*
 * Drives the file browser's model without a window, over a small folder tree in a temporary root.
 * Tests build a model for a mode and a start folder, select rows by their text, and then activate,
 * confirm, create or delete. The returned step tells whether the browser stays, accepts, cancels
 * or moves to the name field, while FakeUi records the boxes shown. An answer has to be queued
 * before the call that asks; with none queued, the deletions here go ahead.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "platform/DeviceFileSystem.h"
#include "platform/Text.h"
#include "support/FakeUi.h"
#include "support/TempRoot.h"
#include "workspace/FileBrowserModel.h"

namespace fs = std::filesystem;

namespace {

// "text:kind" for every row, in order (P parent, D folder, F file).
std::string listing(const FileBrowserModel& b) {
    std::string out;
    for (const BrowserRow& r : b.rows()) {
        // The parent row's text is padded with blanks, so it is shortened here to keep the
        // expected lists readable.
        out += r.kind == BrowserEntry::Parent ? std::string("..") : toUtf8(r.text);
        out += r.kind == BrowserEntry::Parent ? ":P " : r.kind == BrowserEntry::Folder ? ":D " : ":F ";
    }
    return out;
}

// Gives -1 when no row has the text. Passed on to select, that means no selection, so tests that
// need the row check the selection afterwards.
int rowOf(const FileBrowserModel& b, std::u16string_view text) {
    for (size_t i = 0; i < b.rows().size(); ++i)
        if (b.rows()[i].text == text) return static_cast<int>(i);
    return -1;
}

class FileBrowser : public ::testing::Test {
protected:
    void SetUp() override {
        // The names are picked to collide: mixed case for the sorting, report with both extensions
        // to tell the modes apart, a folder with a dot that must not lose its ending, and
        // notes.md, which no mode lists.
        tmp.write("root/Storage/My Documents/Work/Zeta.suw", "z");
        tmp.write("root/Storage/My Documents/Work/alpha2.suw", "a");
        tmp.write("root/Storage/My Documents/Work/Alpha.suw", "A");
        tmp.write("root/Storage/My Documents/Work/report.txt", "r");
        tmp.write("root/Storage/My Documents/Work/report.suw", "s");
        tmp.write("root/Storage/My Documents/Work/beta/x.suw", "");
        tmp.write("root/Storage/My Documents/Work/Archive/y.txt", "");
        tmp.write("root/Storage/My Documents/Work/Scripts.old/Area.suw", "");
        tmp.write("root/Storage/My Documents/Work/notes.md", "");
        fs::create_directories(tmp.path() / "root/Program Files/Sumora");
    }
    DeviceFileSystem files() const { return DeviceFileSystem::withRoot(tmp.path() / "root", tmp.path() / "bundled"); }
    bool there(const std::string& relative) const { return fs::exists(tmp.path() / relative); }
    // Selects the row showing `text` and presses the action key.
    BrowserStep press(FileBrowserModel& b, std::u16string_view text) {
        b.select(rowOf(b, text));
        EXPECT_GE(b.selection(), 0) << toUtf8(text);
        return b.activate();
    }

    // tmp has to stay above fsys: members are initialised in this order, and files() reads tmp's
    // path. Both exist before SetUp writes the tree.
    TempRoot tmp;
    DeviceFileSystem fsys = files();
    FakeUi ui;
};

TEST_F(FileBrowser, ListsParentFoldersThenTheModesFilesWithoutCase) {
    // The start folder ends in a backslash here and has none below; folder() gives it back without
    // one.
    FileBrowserModel load(fsys, ui, BrowserMode::Load, u"\\Storage\\My Documents\\Work\\");
    EXPECT_EQ(load.folder(), u"\\Storage\\My Documents\\Work");
    EXPECT_EQ(load.caption(), u"\\Work");
    EXPECT_EQ(listing(load), "..:P Archive:D beta:D Scripts.old:D Alpha:F alpha2:F report:F Zeta:F ");
    EXPECT_EQ(load.rows()[0].text, u"..                   ");
    // The two names share one sort key, so the key alone cannot account for Alpha coming before
    // alpha2.
    EXPECT_EQ(load.rows()[rowOf(load, u"Alpha")].sortKey, load.rows()[rowOf(load, u"alpha2")].sortKey);

    // Export lists text files, so this report row stands for report.txt, while the one above
    // stands for report.suw.
    FileBrowserModel exporting(fsys, ui, BrowserMode::Export, u"\\Storage\\My Documents\\Work");
    EXPECT_EQ(listing(exporting), "..:P Archive:D beta:D Scripts.old:D report:F ");
    FileBrowserModel folders(fsys, ui, BrowserMode::ChooseFolder, u"\\Storage\\My Documents\\Work");
    EXPECT_EQ(listing(folders), "..:P Archive:D beta:D Scripts.old:D ");
}

TEST_F(FileBrowser, ModesHaveTheirTitlesAndNameFields) {
    struct Case {
        BrowserMode mode;
        const char16_t* title;
        bool nameField;
    };
    const Case cases[] = {
        {BrowserMode::Load, u"Load Workspace", false},
        {BrowserMode::Save, u"Save Workspace", true},
        {BrowserMode::Export, u"Export Workspace", true},
        {BrowserMode::ChooseFolder, u"Select Folder", false},
    };
    for (const Case& c : cases) {
        FileBrowserModel b(fsys, ui, c.mode, u"\\");
        EXPECT_EQ(b.title(), c.title);
        EXPECT_EQ(b.showsNameField(), c.nameField) << toUtf8(c.title);
    }
}

TEST_F(FileBrowser, GoesUpToTheRootAndNeverFurther) {
    FileBrowserModel b(fsys, ui, BrowserMode::Load, u"\\Storage\\My Documents\\Work");
    // Three presses climb from Work to the root; the fourth finds a parent row there too, but
    // stays where it is.
    for (const char* caption : {"\\My Documents", "\\Storage", "\\", "\\"}) {
        EXPECT_EQ(press(b, u"..                   "), BrowserStep::Stay);
        EXPECT_EQ(toUtf8(b.caption()), caption);
    }
    // The root is an empty string as a folder, though its caption is a backslash. A child's path
    // is then simply a backslash and its name, as with Storage below.
    EXPECT_EQ(b.folder(), u"");
    EXPECT_NE(rowOf(b, u"Storage"), -1);
    EXPECT_NE(rowOf(b, u"Program Files"), -1);
    EXPECT_NE(rowOf(b, u"My Documents"), -1);
    press(b, u"Storage");
    EXPECT_EQ(b.folder(), u"\\Storage");
}

TEST_F(FileBrowser, AMissingStartFolderOrAFileShowsMyDocuments) {
    // In turn: a folder that does not exist, a file, a path with a parent step in it, and one
    // without a leading backslash.
    for (const char16_t* start : {u"\\Nowhere\\", u"\\Storage\\My Documents\\Work\\Zeta.suw", u"\\a\\..\\b", u"x"}) {
        FileBrowserModel b(fsys, ui, BrowserMode::Load, start);
        EXPECT_EQ(b.folder(), DefaultBrowserFolder) << toUtf8(start);
    }
}

TEST_F(FileBrowser, LoadAcceptsTheChosenFileAndOpensFolders) {
    FileBrowserModel b(fsys, ui, BrowserMode::Load, u"\\Storage\\My Documents\\Work");
    b.select(rowOf(b, u"beta"));
    EXPECT_EQ(b.ok(), BrowserStep::Stay) << "OK on a folder opens it";
    EXPECT_EQ(b.caption(), u"\\beta");
    EXPECT_EQ(press(b, u"x"), BrowserStep::Accept);
    EXPECT_EQ(b.chosenPath(), u"\\Storage\\My Documents\\Work\\beta\\x.suw");
    // With nothing selected, OK in Load mode cancels, even though a file was accepted just before.
    b.select(-1);
    EXPECT_EQ(b.ok(), BrowserStep::Cancel);
}

TEST_F(FileBrowser, ExportShowsReportAndReturnsItsTextFile) {
    FileBrowserModel b(fsys, ui, BrowserMode::Export, u"\\Storage\\My Documents\\Work");
    // In the modes with a name field a file is not accepted at once: its name goes into the field,
    // and OK then builds the path from it with the mode's extension.
    EXPECT_EQ(press(b, u"report"), BrowserStep::FocusName);
    EXPECT_EQ(b.name(), u"report");
    EXPECT_EQ(b.ok(), BrowserStep::Accept);
    EXPECT_EQ(b.chosenPath(), u"\\Storage\\My Documents\\Work\\report.txt");

    b.select(rowOf(b, u"report"));
    b.deleteSelected();
    ASSERT_EQ(ui.boxes.size(), 1u);
    EXPECT_EQ(ui.boxes[0].text, u"Do you want to delete report");
    EXPECT_EQ(ui.boxes[0].caption, u"Delete");
    EXPECT_FALSE(there("root/Storage/My Documents/Work/report.txt"));
    // Both files show as report, so deleting must go by the row's real file and not by the name
    // with some extension added.
    EXPECT_TRUE(there("root/Storage/My Documents/Work/report.suw"));
    EXPECT_EQ(rowOf(b, u"report"), -1);
}

TEST_F(FileBrowser, SaveTakesFortyNineCharactersAndRefusesBadNamesAndLongPaths) {
    FileBrowserModel b(fsys, ui, BrowserMode::Save, u"\\Storage\\My Documents\\Work");
    const std::u16string name49(49, u'n');
    // 52 characters are typed; the last three are dropped and the extension is added after the
    // cut, so it is never lost.
    b.setName(name49 + u"cut");
    EXPECT_EQ(b.ok(), BrowserStep::Accept);
    EXPECT_EQ(b.chosenPath(), u"\\Storage\\My Documents\\Work\\" + name49 + u".suw");

    for (const char16_t* bad : {u"..\\..\\x", u"a/b", u"what?", u"<x>", u"a:b"}) {
        // Emptied for each name, so that the count below shows one box per refusal.
        ui.boxes.clear();
        b.setName(bad);
        EXPECT_EQ(b.ok(), BrowserStep::Stay) << toUtf8(bad);
        ASSERT_EQ(ui.boxes.size(), 1u) << toUtf8(bad);
        EXPECT_EQ(ui.boxes[0].text, BadNameText);
    }
    b.setName(u"");
    EXPECT_EQ(b.ok(), BrowserStep::Cancel);

    // Folders nest until the next name would pass the limit: refused, never cut.
    const std::u16string deep(45, u'd');
    ui.boxes.clear();
    // Each round makes a folder and enters it. In the refused round no such row exists, so nothing
    // is selected and the folder stays the same, and the box ends the loop.
    while (ui.boxes.empty()) {
        b.createFolder(deep);
        b.select(rowOf(b, deep));
        b.activate();
    }
    EXPECT_EQ(ui.boxes.back().text, PathTooLongText);
    // The start path has 26 characters and each level adds a backslash and 45 letters: five levels
    // give 256, and a sixth would give 302.
    EXPECT_EQ(b.folder().size(), 26u + 5 * 46);
    // The file's path is held to a limit as well: 256 characters, a backslash, 49 letters and .suw
    // make 310.
    b.setName(name49);
    ui.boxes.clear();
    EXPECT_EQ(b.ok(), BrowserStep::Stay);
    ASSERT_EQ(ui.boxes.size(), 1u);
    EXPECT_EQ(ui.boxes[0].text, PathTooLongText);
}

// Only a typed name is cut to 49 characters; a file taken from the list is
// the file, however long its name.
TEST_F(FileBrowser, AListedFileIsTakenWholeHoweverLongItsName) {
    const std::string longName(60, 'L');
    tmp.write("root/Storage/My Documents/Work/" + longName + ".suw", "l");
    // A file with the cut name exists too, so cutting the listed name would quietly load or
    // overwrite the wrong file.
    tmp.write("root/Storage/My Documents/Work/" + longName.substr(0, 49) + ".suw", "cut");
    const std::u16string whole = u"\\Storage\\My Documents\\Work\\" + std::u16string(60, u'L') + u".suw";
    for (BrowserMode mode : {BrowserMode::Load, BrowserMode::Save}) {
        FileBrowserModel b(fsys, ui, mode, u"\\Storage\\My Documents\\Work");
        // Loading takes the file at once; saving puts its name in the field.
        if (press(b, std::u16string(60, u'L')) == BrowserStep::FocusName) {
            EXPECT_EQ(b.ok(), BrowserStep::Accept);
        }
        EXPECT_EQ(b.chosenPath(), whole) << int(mode);
    }
}

TEST_F(FileBrowser, ChoosingAFolderAlwaysClosesItsPath) {
    FileBrowserModel b(fsys, ui, BrowserMode::ChooseFolder, u"\\Storage\\My Documents\\Work");
    // Unlike in Load mode, OK without a selection does not cancel here.
    b.select(-1);
    EXPECT_EQ(b.ok(), BrowserStep::Stay);
    b.select(rowOf(b, u"Scripts.old"));
    // OK takes the selected folder instead of opening it, and the path ends in a backslash.
    EXPECT_EQ(b.ok(), BrowserStep::Accept);
    EXPECT_EQ(b.chosenPath(), u"\\Storage\\My Documents\\Work\\Scripts.old\\");
    // Row 0 is the parent row. OK on it goes up a level rather than choosing that folder.
    b.select(0);
    EXPECT_EQ(b.ok(), BrowserStep::Stay);
    EXPECT_EQ(b.caption(), u"\\My Documents");
}

TEST_F(FileBrowser, CreatesFoldersAndTellsOfBadNames) {
    FileBrowserModel b(fsys, ui, BrowserMode::Save, u"\\Storage\\My Documents\\Work");
    b.createFolder(u"New");
    EXPECT_TRUE(fs::is_directory(tmp.path() / "root/Storage/My Documents/Work/New"));
    EXPECT_NE(rowOf(b, u"New"), -1);
    b.createFolder(u"New");
    EXPECT_TRUE(ui.boxes.empty()) << "an existing folder is not an error";
    // Neither name may act as a path: the first would lead out of the folder, the second into a
    // subfolder. Each gets a box, and the current folder is unchanged.
    b.createFolder(u"..");
    b.createFolder(u"a\\b");
    EXPECT_EQ(ui.boxes.size(), 2u);
    EXPECT_EQ(b.folder(), u"\\Storage\\My Documents\\Work");
}

TEST_F(FileBrowser, TellsOfAFolderThatCouldNotBeMade) {
    // A plain file already has the name, so the folder cannot be made even though the name itself
    // is valid.
    std::ofstream(tmp.path() / "root/Storage/My Documents/Work/Taken");
    FileBrowserModel b(fsys, ui, BrowserMode::Save, u"\\Storage\\My Documents\\Work");
    b.createFolder(u"Taken");
    ASSERT_EQ(ui.boxes.size(), 1u);
    EXPECT_EQ(ui.boxes[0].caption, u"Create Folder");
}

TEST_F(FileBrowser, DeletesFoldersWholeButNeverMountsOrTheProgramFolder) {
    // A read-only file inside must not stop its folder from being deleted, whereas a read-only
    // file deleted by itself is refused in the next test.
    tmp.makeReadOnly("root/Storage/My Documents/Work/Archive/y.txt");
    FileBrowserModel b(fsys, ui, BrowserMode::Load, u"\\Storage\\My Documents\\Work");
    b.select(rowOf(b, u"Archive"));
    b.deleteSelected();
    EXPECT_FALSE(there("root/Storage/My Documents/Work/Archive"));
    EXPECT_EQ(ui.boxes.size(), 1u) << "only the question";

    // The parent row is refused after the question, so its message is the second box.
    b.select(0);
    ui.boxes.clear();
    b.deleteSelected();
    ASSERT_EQ(ui.boxes.size(), 2u);
    EXPECT_EQ(ui.boxes[1].text, CantRemoveRootText);
    EXPECT_EQ(ui.boxes[1].caption, u"Delete");

    struct Case {
        const char16_t* folder;
        const char16_t* entry;
    };
    // My Documents is tried through both of its places, the root and Storage. These entries are
    // refused before any question is asked, which is why a single box is expected.
    const Case cases[] = {{u"\\", u"My Documents"}, {u"\\", u"Storage"}, {u"\\Storage", u"My Documents"},
                          {u"\\", u"Program Files"}, {u"\\Program Files", u"Sumora"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(toUtf8(c.entry));
        FileBrowserModel at(fsys, ui, BrowserMode::Load, c.folder);
        at.select(rowOf(at, c.entry));
        ASSERT_GE(at.selection(), 0);
        ui.boxes.clear();
        at.deleteSelected();
        ASSERT_EQ(ui.boxes.size(), 1u);
        EXPECT_EQ(ui.boxes[0].text, CantDeleteProtectedText);
        EXPECT_EQ(ui.boxes[0].caption, u"Delete");
    }
    // The boxes alone would not show a partial deletion, so the contents are checked as well.
    EXPECT_TRUE(there("root/Storage/My Documents/Work/Zeta.suw"));
    EXPECT_TRUE(there("root/Program Files/Sumora"));
}

TEST_F(FileBrowser, AFailedOrDeclinedDeletionKeepsTheFile) {
    tmp.makeReadOnly("root/Storage/My Documents/Work/Zeta.suw");
    FileBrowserModel b(fsys, ui, BrowserMode::Load, u"\\Storage\\My Documents\\Work");
    b.select(rowOf(b, u"Zeta"));
    b.deleteSelected();
    // The question comes first and the failure is told after the attempt.
    ASSERT_EQ(ui.boxes.size(), 2u);
    EXPECT_EQ(ui.boxes[1].text, CantDeleteText);
    EXPECT_EQ(ui.boxes[1].caption, u"Delete");
    b.select(rowOf(b, u"Alpha"));
    // Without this answer Alpha would be deleted, as nothing protects it.
    ui.answers.push_back(UiAnswer::No);
    b.deleteSelected();
    EXPECT_TRUE(there("root/Storage/My Documents/Work/Zeta.suw"));
    EXPECT_TRUE(there("root/Storage/My Documents/Work/Alpha.suw"));
}

}  // namespace
