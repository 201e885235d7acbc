// The "Files" browser behind "Load...", "Save...", "Export as Text..." and
// "Set Script Directory...": the listing of one device folder (parent entry,
// folders, then the mode's files), moving through the folder tree, creating
// folders and deleting files and folders, and the path it finally chooses.
// Qt-free: a dialog shows rows(), caption() and the name field, and forwards
// the keys and menu commands to the operations here.
//
// Paths are device paths (platform/DevicePath.h). The folder shown is kept
// without a closing "\"; the root is the empty path. Nothing here can leave
// the device tree: names are device names, a path never grows beyond
// MaxBrowserPathChars (refused with a message), and mount points, the folders
// above them and the program folder are never deleted.
#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/DeviceFileSystem.h"
#include "platform/Ui.h"

enum class BrowserMode { Load = 0, Save = 1, Export = 2, ChooseFolder = 3 };

// The kind of a row; also the index of its icon in the start-up image list.
enum class BrowserEntry { File = 0, Folder = 1, Parent = 2 };

struct BrowserRow {
    std::u16string text;   // what the list shows: a file without its extension
    std::u16string name;   // the entry's name in the folder (empty for the parent)
    BrowserEntry kind;
    uint32_t sortKey;      // folded leading characters, as the list sorts them
};

// What the dialog does after an operation.
enum class BrowserStep {
    Stay,       // keep showing (the rows may have changed)
    FocusName,  // a file's name went into the name field: move the focus there
    Accept,     // close with chosenPath()
    Cancel,     // close, nothing chosen
};

// The longest path the browser hands out or shows (the handheld's 260-character
// buffer less its terminator).
constexpr size_t MaxBrowserPathChars = 259;
// The most characters a name field or folder name gives.
constexpr size_t MaxBrowserNameChars = 49;

// Where the browser goes when its start folder does not exist.
extern const char16_t* const DefaultBrowserFolder;  // "\Storage\My Documents"

extern const char16_t* const DeleteCaption;               // "Delete"
extern const char16_t* const DeleteQuestionText;          // followed by the entry's name
extern const char16_t* const CantRemoveRootText;
extern const char16_t* const CantDeleteText;
extern const char16_t* const CantDeleteProtectedText;
extern const char16_t* const PathTooLongText;
extern const char16_t* const BadNameText;
extern const char16_t* const FolderNamePrompt;            // "Folder Name"

// The dialog's title in `mode`: "Load Workspace", "Save Workspace",
// "Export Workspace", "Select Folder".
std::u16string_view browserTitle(BrowserMode mode);

// The sort key of a row (the list sorts parent, folders, files; within a
// group by key; equal keys by name).
uint32_t browserSortKey(BrowserEntry kind, std::u16string_view name);

class FileBrowserModel {
public:
    // Lists `startFolder` (with or without its closing "\"), or
    // DefaultBrowserFolder when that names no folder. Keeps references to
    // `files` and `ui`, which must outlive it.
    FileBrowserModel(const DeviceFileSystem& files, Ui& ui, BrowserMode mode, std::u16string_view startFolder);

    BrowserMode mode() const { return mode_; }
    std::u16string_view title() const;
    bool showsNameField() const { return mode_ == BrowserMode::Save || mode_ == BrowserMode::Export; }
    // ".suw", ".txt", or empty when choosing a folder.
    std::u16string_view extension() const;

    const std::vector<BrowserRow>& rows() const { return rows_; }
    // The selected row, -1 for none (after every refill).
    int selection() const { return selection_; }
    void select(int row);

    // The folder shown, without its closing "\" ("" for the root).
    const std::u16string& folder() const { return folder_; }
    // The caption over the list: the folder from its last "\" on, "\" for the root.
    std::u16string caption() const;

    const std::u16string& name() const { return name_; }
    void setName(std::u16string_view name) { name_ = std::u16string(name); }

    // The action key on the selected row: opens a folder or the parent; a
    // file's name goes into the name field (FocusName), or is accepted at
    // once when the field is hidden.
    BrowserStep activate();
    // "OK". Load/Save/Export: folder + "\" + the name (at most
    // MaxBrowserNameChars, but a listed file's whole name when the name is
    // the selected file's) + the extension; an empty name cancels, a name the
    // file system refuses or a path too long is told and stays. A folder or
    // parent selected when loading is opened instead. Choosing a folder: the
    // selected folder + "\" + its name + "\" (always closed, so a folder
    // named like a file is still a folder); the parent moves up.
    BrowserStep ok();
    // The path chosen by the last Accept.
    const std::u16string& chosenPath() const { return chosen_; }

    // "My Documents" and "Scripts Directory": shows that folder.
    void showFolder(std::u16string_view folder);
    // "Create Folder..." with the name typed (at most MaxBrowserNameChars
    // taken). A name the file system refuses, or a path too long, is told;
    // a folder that exists already is not, one that could not be made is.
    // The folder shown stays.
    void createFolder(std::u16string_view name);
    // "Delete File...": asks, then deletes the selected file (its listed
    // extension) or folder with all it holds. The parent, mount points and
    // the folders above them are refused with a message; a failure is told.
    void deleteSelected();

    // Lists the folder again.
    void refresh();

private:
    std::u16string childPath(std::u16string_view name) const;
    bool pathFits(std::u16string_view path) const;
    void goUp();
    void open(const std::u16string& folder);
    void error(std::u16string_view text, std::u16string_view caption) const;

    const DeviceFileSystem& files_;
    Ui& ui_;
    BrowserMode mode_;
    std::u16string folder_;
    std::vector<BrowserRow> rows_;
    int selection_ = -1;
    std::u16string name_;
    std::u16string chosen_;
};
