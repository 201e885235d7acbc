// A Shell for tests: records every call by name, in order, and answers the
// dialogs as told (OK, load options 16 and a cancelled file browser, unless
// a test says otherwise).
// A dialog's answer function may also change what the real dialog edits.
#pragma once
#include <algorithm>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "program/Shell.h"
#include "values/Matrix.h"
#include "workspace/MatrixString.h"

class FakeShell : public Shell {
public:
    void repaintList() override { calls.push_back("repaintList"); }
    void repaintScreen() override { calls.push_back("repaintScreen"); }
    void repaintLegend() override { calls.push_back("repaintLegend"); }
    void postCommand(int id) override {
        calls.push_back("postCommand");
        posted.push_back(id);
    }
    bool formatDialog() override { return called("formatDialog"), formatAnswer(); }
    bool librarySelectionDialog() override { return called("librarySelectionDialog"), librarySelectionAnswer(); }
    int32_t loadOptionsDialog() override { return called("loadOptionsDialog"), loadOptionsAnswer(); }
    void aboutBox() override { called("aboutBox"); }
    void openHelp() override { called("openHelp"); }
    void closeWindow() override { called("closeWindow"); }
    std::optional<std::u16string> fileBrowser(BrowserMode mode, std::u16string_view startFolder) override {
        called("fileBrowser");
        browsed.push_back({mode, std::u16string(startFolder)});
        return fileBrowserAnswer(mode);
    }

    // Variables/Scripts, New Variable, value viewer: answered by the
    // functions below (Cancel unless a test says otherwise); the viewer
    // keeps a copy of what it was shown.
    int variablesDialog(std::u16string& script) override {
        called("variablesDialog");
        return variablesAnswer(script);
    }
    int newVariableDialog() override { return called("newVariableDialog"), newVariableAnswer(); }
    void valueViewer(const Matrix& value) override {
        called("valueViewer");
        viewed = value.type == MATRIX_STRING ? matrixString(&value) : u"";
        viewedSize = {value.rows, value.cols};
    }

    // ---- The graph window ----
    int graphSettingsDialog(GraphView&) override { return called("graphSettingsDialog"), 1; }
    int gridSettingDialog(GraphView&) override { return called("gridSettingDialog"), 1; }
    int graphKeypadDialog(bool& keypadOnBackground) override {
        called("graphKeypadDialog");
        return graphKeypadAnswer(keypadOnBackground);
    }
    void openGraphPopup() override { called("openGraphPopup"); }
    std::optional<std::u16string> pictureNameDialog() override { return called("pictureNameDialog"), pictureName; }
    std::string graphPicturePng() override { return called("graphPicturePng"), picturePng; }
    std::function<int(bool&)> graphKeypadAnswer = [](bool&) { return 0; };
    std::optional<std::u16string> pictureName;
    std::string picturePng = "PNG";

    int count(const std::string& name) const { return int(std::count(calls.begin(), calls.end(), name)); }

    std::vector<std::string> calls;
    std::vector<int> posted;
    std::function<bool()> formatAnswer = [] { return true; };
    std::function<bool()> librarySelectionAnswer = [] { return true; };
    std::function<int32_t()> loadOptionsAnswer = [] { return int32_t(16); };
    // The browser's answer: the chosen path, nullopt (Cancel) unless set.
    struct Browsed {
        BrowserMode mode;
        std::u16string startFolder;
    };
    std::vector<Browsed> browsed;
    std::function<std::optional<std::u16string>(BrowserMode)> fileBrowserAnswer = [](BrowserMode) {
        return std::optional<std::u16string>();
    };

    std::function<int(std::u16string&)> variablesAnswer = [](std::u16string&) { return -1000; };
    std::function<int()> newVariableAnswer = [] { return -1; };
    std::u16string viewed;
    std::pair<int, int> viewedSize{-1, -1};

private:
    void called(const char* name) { calls.push_back(name); }
};
