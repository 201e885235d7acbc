// The "Files" dialog over FileBrowserModel: the folder's name, the list of
// the parent entry, folders and the mode's files, the name field (saving and
// exporting only), "OK" and the "Options" menu ("My Documents", "Scripts
// Directory", "Create Folder...", "Delete File...").
//
// Keys: Up/Down move through the list (and on to the name field); Action on
// the list opens a folder or the parent, or takes a file (its name into the
// field, or chosen at once when loading); Action in the name field is "OK".
// Back cancels when loading or choosing a folder; when saving or exporting
// it erases in the name field, or moves the focus there. A Back that comes
// BrowserBackInterval ms or less after the last one (the main window's
// included) is ignored, when the caller gives the shared time. The replay's
// <CANCEL> always cancels. The menu's commands also arrive by their ids
// (command()), as <CMD:n> gives them.
#pragma once
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "platform/DeviceFileSystem.h"
#include "platform/Ui.h"
#include "shell/kit/DialogHost.h"
#include "shell/kit/ScreenDialog.h"
#include "workspace/FileBrowserModel.h"

class Label;
class ListView;
class TextField;

namespace browsercmd {
constexpr int Ok = 40143;
constexpr int MyDocuments = 40145;
constexpr int ScriptsDirectory = 40146;
constexpr int CreateFolder = 40148;
constexpr int DeleteFile = 40162;
}  // namespace browsercmd

constexpr int32_t BrowserBackInterval = 50;

// Whether a Back pressed now is acted on; when it is, its time is taken as
// the last Back's.
using BackGate = std::function<bool()>;

class FileBrowserDialog final : public ScreenDialog {
public:
    // Results: 1 with chosenPath(), -1 for Cancel. Message boxes go to `ui`,
    // the folder-name dialog and the menu to `host`; `files`, `ui` and
    // `host` must outlive the dialog. `scriptDirectory` is the folder of
    // "Scripts Directory". Without `backGate` every Back is acted on.
    FileBrowserDialog(DialogHost& host, const DeviceFileSystem& files, Ui& ui, BrowserMode mode,
                      std::u16string_view startFolder, std::u16string scriptDirectory, BackGate backGate = {});

    const FileBrowserModel& model() const { return model_; }
    ListView& list() const { return *list_; }
    TextField* nameField() const { return name_; }
    const std::u16string& chosenPath() const { return model_.chosenPath(); }

    void key(DialogKey key) override;
    bool answer(UiAnswer answer) override;
    bool command(int id) override;

private:
    void ok();
    void activate();
    void options();
    void follow(BrowserStep step);
    // The folder's name and the list as the model has them now.
    void sync();

    DialogHost& host_;
    FileBrowserModel model_;
    std::u16string scriptDirectory_;
    BackGate backGate_;
    Label* caption_;
    ListView* list_;
    TextField* name_ = nullptr;
};

// Runs the browser on `host`: the chosen device path, or nullopt for Cancel.
std::optional<std::u16string> runFileBrowser(DialogHost& host, const DeviceFileSystem& files, Ui& ui,
                                             BrowserMode mode, std::u16string_view startFolder,
                                             std::u16string scriptDirectory, BackGate backGate = {});
