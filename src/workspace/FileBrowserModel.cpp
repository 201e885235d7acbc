/*
 * Holds the state of a folder browser that picks a file to load, save or export, or a folder. Each
 * move to another folder sets folder_ and calls refresh, which rebuilds the sorted rows and drops
 * the selection, so a row number is good only until the next refresh. activate acts on the
 * selected row and ok confirms; both return a step for the caller, and chosen_ is written just
 * before Accept. folder_ is kept without a closing backslash because childPath adds one.
 */
#include "workspace/FileBrowserModel.h"

#include <algorithm>
#include <tuple>

#include "platform/DevicePath.h"
#include "platform/FolderTree.h"

const char16_t* const DefaultBrowserFolder = u"\\Storage\\My Documents";
const char16_t* const DeleteCaption = u"Delete";
const char16_t* const DeleteQuestionText = u"Do you want to delete ";
const char16_t* const CantRemoveRootText = u"Can't remove the root directory";
const char16_t* const CantDeleteText =
    u"Can't delete this file.\nIt may be in use or have a file attribute which prevents deletion.";
const char16_t* const CantDeleteProtectedText =
    u"Can't delete this folder.\nThe device's documents or the program live in it.";
const char16_t* const PathTooLongText = u"The path is too long.\nA path can have at most 259 characters.";
const char16_t* const BadNameText =
    u"This name can not be used.\nA name can not be only dots or contain any of these:\n\\ / : * ? \" < > |";
const char16_t* const FolderNamePrompt = u"Folder Name";
const char16_t* const CantCreateFolderText = u"Can't create this folder.\nThe folder may be read-only, or a file has this name.";
const char16_t* const CreateFolderCaption = u"Create Folder";

namespace {

constexpr std::u16string_view ParentText = u"..                   ";
// Length of ".suw" and ".txt" with the dot. refresh cuts this many characters off a file name, so
// an extension of another length would break the row texts.
constexpr size_t ExtensionChars = 4;

struct ModeInfo {
    const char16_t* title;
    const char16_t* extension;
};

// Indexed by the value of BrowserMode, so the entries must stay in the order of that enum.
constexpr ModeInfo Modes[] = {
    {u"Load Workspace", u".suw"},
    {u"Save Workspace", u".suw"},
    {u"Export Workspace", u".txt"},
    {u"Select Folder", u""},
};

const ModeInfo& info(BrowserMode mode) { return Modes[static_cast<int>(mode)]; }

// The root "\" becomes an empty string, which caption turns back into "\".
std::u16string withoutClosingSlash(std::u16string_view path) {
    std::u16string p(path);
    if (!p.empty() && p.back() == u'\\') p.pop_back();
    return p;
}

}  // namespace

// Packs the first three characters of a folder name, or four of a file name, into one number,
// first character highest. The mask 0x5F drops the bit that separates lower from upper case, and
// missing characters count as 0: the folders "ab" and "AB" both give 0x414200.
uint32_t browserSortKey(BrowserEntry kind, std::u16string_view name) {
    if (kind == BrowserEntry::Parent) return 0;
    const size_t chars = kind == BrowserEntry::Folder ? 3 : 4;
    uint32_t key = 0;
    for (size_t i = 0; i < chars; ++i) key = key << 8 | (i < name.size() ? (name[i] & 0x5F) : 0);
    return key;
}

FileBrowserModel::FileBrowserModel(const DeviceFileSystem& files, Ui& ui, BrowserMode mode,
                                   std::u16string_view startFolder)
    : files_(files), ui_(ui), mode_(mode), folder_(withoutClosingSlash(startFolder)) {
    refresh();
}

std::u16string_view browserTitle(BrowserMode mode) { return info(mode).title; }

std::u16string_view FileBrowserModel::title() const { return browserTitle(mode_); }

std::u16string_view FileBrowserModel::extension() const { return info(mode_).extension; }

// A row outside the list becomes -1, so the other methods need only test the sign.
void FileBrowserModel::select(int row) {
    selection_ = row >= 0 && row < static_cast<int>(rows_.size()) ? row : -1;
}

// Shows the last part of the path with its backslash: "\Storage\My Documents" gives "\My
// Documents".
std::u16string FileBrowserModel::caption() const {
    const size_t slash = folder_.rfind(u'\\');
    return slash == std::u16string::npos ? std::u16string(u"\\") : folder_.substr(slash);
}

void FileBrowserModel::refresh() {
    // Catches a bad start folder as well as one that has vanished since the last refresh.
    if (!parseDevicePath(folder_) || !files_.isFolder(folder_)) folder_ = DefaultBrowserFolder;
    rows_.clear();
    rows_.push_back({std::u16string(ParentText), u"", BrowserEntry::Parent, 0});
    for (const FindEntry& e : files_.find(folder_ + u"\\*.*"))
        if (e.isFolder()) rows_.push_back({e.name, e.name, BrowserEntry::Folder, browserSortKey(BrowserEntry::Folder, e.name)});
    // The extension is empty when choosing a folder, so the pattern below would list every file.
    if (mode_ != BrowserMode::ChooseFolder) {
        for (const FindEntry& e : files_.find(folder_ + u"\\*" + std::u16string(extension()))) {
            if (e.isFolder()) continue;
            // The row shows "plan" for "plan.suw" but keeps the full name, which ok and
            // deleteSelected use to build the path.
            rows_.push_back({e.name.substr(0, e.name.size() - ExtensionChars), e.name, BrowserEntry::File,
                             browserSortKey(BrowserEntry::File, e.name)});
        }
    }
    // The negated kind puts larger enum values first. Equal keys fall back to the full name,
    // compared by character code: the folders "abcd" and "ABCE" share the key 0x414243, and "ABCE"
    // comes first.
    std::sort(rows_.begin(), rows_.end(), [](const BrowserRow& a, const BrowserRow& b) {
        return std::tuple(-static_cast<int>(a.kind), a.sortKey, std::u16string_view(a.name)) <
               std::tuple(-static_cast<int>(b.kind), b.sortKey, std::u16string_view(b.name));
    });
    selection_ = -1;
}

std::u16string FileBrowserModel::childPath(std::u16string_view name) const {
    return folder_ + u"\\" + std::u16string(name);
}

// Reports the error itself, so callers simply stop on false.
bool FileBrowserModel::pathFits(std::u16string_view path) const {
    if (path.size() <= MaxBrowserPathChars) return true;
    error(PathTooLongText, title());
    return false;
}

void FileBrowserModel::error(std::u16string_view text, std::u16string_view caption) const {
    ui_.messageBox(text, caption, UiIcon::Error, UiButtons::Ok);
}

void FileBrowserModel::open(const std::u16string& folder) {
    // Tested before folder_ changes, so a refused path leaves the folder, rows and selection as
    // they were.
    if (!pathFits(folder)) return;
    folder_ = folder;
    refresh();
}

void FileBrowserModel::goUp() {
    const size_t slash = folder_.rfind(u'\\');
    // "\Storage\My Documents" becomes "\Storage", and that becomes the empty root.
    folder_.resize(slash == std::u16string::npos ? 0 : slash);
    refresh();
}

void FileBrowserModel::showFolder(std::u16string_view folder) {
    folder_ = withoutClosingSlash(folder);
    refresh();
}

BrowserStep FileBrowserModel::activate() {
    if (selection_ < 0) return BrowserStep::Stay;
    // A copy, because open and goUp rebuild rows_ and a reference into it would dangle.
    const BrowserRow row = rows_[selection_];
    switch (row.kind) {
    case BrowserEntry::Folder: open(childPath(row.name)); return BrowserStep::Stay;
    case BrowserEntry::Parent: goUp(); return BrowserStep::Stay;
    case BrowserEntry::File:
        name_ = row.text;
        // With a name field the picked name is only filled in for editing; without one, picking a
        // file confirms it at once.
        return showsNameField() ? BrowserStep::FocusName : ok();
    }
    return BrowserStep::Stay;
}

BrowserStep FileBrowserModel::ok() {
    const BrowserRow* row = selection_ >= 0 ? &rows_[selection_] : nullptr;
    if (mode_ == BrowserMode::ChooseFolder) {
        if (!row || row->kind == BrowserEntry::File) return BrowserStep::Stay;
        if (row->kind == BrowserEntry::Parent) {
            goUp();
            return BrowserStep::Stay;
        }
        // The closing backslash is part of the result and counts towards the length limit.
        const std::u16string path = childPath(row->name) + u"\\";
        if (!pathFits(path)) return BrowserStep::Stay;
        chosen_ = path;
        return BrowserStep::Accept;
    }
    if (mode_ == BrowserMode::Load) {
        if (row && row->kind != BrowserEntry::File) return activate();
        // Loading takes the name from the selected row alone. With no row it becomes empty, which
        // ends in Cancel below.
        name_ = row ? row->text : u"";
    }
    if (name_.empty()) return BrowserStep::Cancel;
    // A listed file is taken whole: its name cut would choose another file.
    const bool listed = row && row->kind == BrowserEntry::File && row->text == name_;
    // A typed name is cut before the extension is added, so the extension is never lost.
    const std::u16string file = listed ? row->name : name_.substr(0, MaxBrowserNameChars) + std::u16string(extension());
    // Tested before childPath, which joins the name unchecked; a backslash in it would add a
    // folder level.
    if (!isValidDeviceName(file)) {
        error(BadNameText, title());
        return BrowserStep::Stay;
    }
    const std::u16string path = childPath(file);
    if (!pathFits(path)) return BrowserStep::Stay;
    chosen_ = path;
    return BrowserStep::Accept;
}

void FileBrowserModel::createFolder(std::u16string_view typed) {
    const std::u16string name(typed.substr(0, MaxBrowserNameChars));
    if (!isValidDeviceName(name)) {
        error(BadNameText, FolderNamePrompt);
        return;
    }
    const std::u16string path = childPath(name);
    if (!pathFits(path)) return;
    // A silent failure would leave the user looking for a folder that is not there.
    if (!files_.createFolder(path) && !files_.isFolder(path)) error(CantCreateFolderText, CreateFolderCaption);
    refresh();
}

void FileBrowserModel::deleteSelected() {
    if (selection_ < 0) return;
    const BrowserRow row = rows_[selection_];
    // For the parent row the name is empty, so this is just the current folder with a backslash.
    // Its case below must return before anything is deleted.
    const std::u16string path = childPath(row.name);
    if (row.kind == BrowserEntry::Folder && isProtectedFolder(files_, path)) {
        error(CantDeleteProtectedText, DeleteCaption);
        return;
    }
    const std::u16string question = DeleteQuestionText + row.text;
    if (ui_.messageBox(question, DeleteCaption, UiIcon::Question, UiButtons::YesNo) != UiAnswer::Yes) return;
    switch (row.kind) {
    case BrowserEntry::Parent: error(CantRemoveRootText, DeleteCaption); return;
    case BrowserEntry::File:
        if (!files_.deleteFile(path)) error(CantDeleteText, DeleteCaption);
        break;
    case BrowserEntry::Folder:
        if (!deleteFolderTree(files_, path)) error(CantDeleteText, DeleteCaption);
        break;
    }
    // Runs after a failed deletion too, so the rows show what is really left.
    refresh();
}
