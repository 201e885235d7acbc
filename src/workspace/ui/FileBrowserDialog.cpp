/*
 * Shows a FileBrowserModel as a dialog and passes the user's input to it. The model holds the
 * folder, the rows, the selection and the name; the controls only mirror them. Choosing a row or
 * pressing OK asks the model for a BrowserStep, which follow() turns into a focus change or the
 * dialog's result. sync() copies the model back into the caption and the list, and has to run
 * after whatever changes the folder or its contents.
 */
#include "workspace/ui/FileBrowserDialog.h"

#include "shell/kit/Label.h"
#include "shell/kit/ListView.h"
#include "shell/kit/MenuDialog.h"
#include "shell/kit/TextField.h"
#include "workspace/ui/BrowserIcons.h"
#include "workspace/ui/FolderNameDialog.h"

namespace {

// The list fills the screen under the folder's name, less the name field's
// row where there is one.
constexpr int RowsWithoutName = 9;
constexpr int RowsWithName = 8;

const std::vector<MenuItem>& optionsMenu() {
    static const std::vector<MenuItem> items{
        {u"My Documents", browsercmd::MyDocuments},
        {u"Scripts Directory", browsercmd::ScriptsDirectory},
        {u"Create Folder...", browsercmd::CreateFolder},
        {u"Delete File...", browsercmd::DeleteFile},
    };
    return items;
}

}  // namespace

FileBrowserDialog::FileBrowserDialog(DialogHost& host, const DeviceFileSystem& files, Ui& ui, BrowserMode mode,
                                     std::u16string_view startFolder, std::u16string scriptDirectory,
                                     BackGate backGate)
    : ScreenDialog(std::u16string(browserTitle(mode))), host_(host), model_(files, ui, mode, startFolder),
      scriptDirectory_(std::move(scriptDirectory)), backGate_(std::move(backGate)) {
    caption_ = &add(std::make_unique<Label>(u""));
    const bool named = model_.showsNameField();
    list_ = &add(std::make_unique<ListView>(named ? RowsWithName : RowsWithoutName));
    std::vector<ListIcon> icons;
    // The number of icons pushed so far is the index of the next one, so these names must keep the
    // order of browserIcon(). sync() then picks an icon by the row's kind, with the same numbers.
    for (const char16_t* name : {u"file", u"folder", u"parent"})
        icons.push_back({&browserIcon(int(icons.size())), name});
    list_->setIcons(std::move(icons));
    // The model's activate() and deleteSelected() are given no row, so the list's selection has to
    // reach the model here first.
    list_->onSelect = [this] { model_.select(list_->selected()); };
    list_->onActivate = [this] {
        activate();
        return true;
    };
    if (named) {
        name_ = &add(std::make_unique<TextField>(u"", 0, MaxBrowserPathChars));
        name_->onEdit = [this] { model_.setName(name_->text()); };
        setFocus(*name_);
        // Back erases in the field (the field takes it), else goes there.
        setBackAction([this] { setFocus(*name_); });
    } else {
        setBackAction([this] { finish(-1); });
    }
    setSoftKey(0, u"OK", [this] { ok(); });
    setSoftKey(1, u"Options", [this] { options(); });
    setDefaultResult(-1);
    // The model already stands in its start folder, so this first call fills the empty caption and
    // list.
    sync();
}

void FileBrowserDialog::sync() {
    caption_->setText(model_.caption());
    std::vector<ListRow> rows;
    for (const BrowserRow& r : model_.rows()) rows.push_back({{r.text}, int(r.kind)});
    list_->setRows(std::move(rows), model_.selection());
}

// Carries out what the model decided. FocusName does nothing in the modes without a name field,
// where name_ is null; otherwise the field gets the model's name before the focus moves to it.
void FileBrowserDialog::follow(BrowserStep step) {
    switch (step) {
    case BrowserStep::Stay: break;
    case BrowserStep::FocusName:
        if (name_) {
            name_->setText(model_.name());
            setFocus(*name_);
        }
        break;
    case BrowserStep::Accept: finish(1); return;
    case BrowserStep::Cancel: finish(-1); return;
    }
}

void FileBrowserDialog::activate() {
    // A copy of the folder from before the step, to tell afterwards whether the step moved to
    // another one. Only then are the rows rebuilt; a step within the same folder leaves the list
    // alone.
    const std::u16string before = model_.folder();
    const BrowserStep step = model_.activate();
    if (model_.folder() != before) sync();
    follow(step);
}

void FileBrowserDialog::ok() {
    // The field's text is handed over once more, so the model judges exactly what the field shows
    // at this moment.
    if (name_) model_.setName(name_->text());
    const std::u16string before = model_.folder();
    const BrowserStep step = model_.ok();
    if (model_.folder() != before) sync();
    follow(step);
}

void FileBrowserDialog::options() {
    // A result of 0 runs no command, so no menu entry may have the id 0. The ids are those of
    // command(), which serves the menu and the replay alike.
    if (const int id = runMenu(host_, u"Options", optionsMenu())) command(id);
}

// Every known id ends in the changed callback, even when the folder-name dialog was cancelled and
// nothing is different. An unknown id gives false and no callback.
bool FileBrowserDialog::command(int id) {
    switch (id) {
    case browsercmd::Ok: ok(); break;
    case browsercmd::MyDocuments:
        model_.showFolder(DefaultBrowserFolder);
        sync();
        break;
    case browsercmd::ScriptsDirectory:
        model_.showFolder(scriptDirectory_);
        sync();
        break;
    case browsercmd::CreateFolder:
        // Without a name the folder and the list stay as they are.
        if (const auto name = runFolderNameDialog(host_)) {
            model_.createFolder(*name);
            sync();
        }
        break;
    case browsercmd::DeleteFile:
        model_.deleteSelected();
        sync();
        break;
    default: return false;
    }
    if (changed) changed();
    return true;
}

// The gate is asked once for each Back and for no other key: asking it also records the time of a
// Back it lets through, so a second call for the same press would be measured against the first.
void FileBrowserDialog::key(DialogKey key) {
    // A bouncing Back key would erase two characters, or cancel the browser.
    if (key == DialogKey::Back && backGate_ && !backGate_()) return;
    ScreenDialog::key(key);
}

// Cancel ends the dialog directly instead of going through the Back action, which in the modes
// with a name field would only move the focus.
bool FileBrowserDialog::answer(UiAnswer answer) {
    if (answer != UiAnswer::Cancel) return ScreenDialog::answer(answer);
    finish(-1);
    return true;
}

std::optional<std::u16string> runFileBrowser(DialogHost& host, const DeviceFileSystem& files, Ui& ui,
                                             BrowserMode mode, std::u16string_view startFolder,
                                             std::u16string scriptDirectory, BackGate backGate) {
    FileBrowserDialog dialog(host, files, ui, mode, startFolder, std::move(scriptDirectory), std::move(backGate));
    // Only result 1 has a chosen path behind it. The path is copied into the result before the
    // dialog goes out of scope.
    if (host.runModal(dialog) != 1) return std::nullopt;
    return dialog.chosenPath();
}
