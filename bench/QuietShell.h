// The window's side for benchmarks: nothing is shown and every dialog is
// cancelled; posted commands are kept, so a benchmark can run them after
// the key as the event loop would.
#pragma once
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "program/Shell.h"

class QuietShell final : public Shell {
public:
    std::vector<int> posted;
    void repaintList() override {}
    void repaintScreen() override {}
    void repaintLegend() override {}
    void postCommand(int id) override { posted.push_back(id); }
    bool formatDialog() override { return false; }
    bool librarySelectionDialog() override { return false; }
    int32_t loadOptionsDialog() override { return -1; }
    void aboutBox() override {}
    void openHelp() override {}
    void closeWindow() override {}
    std::optional<std::u16string> fileBrowser(BrowserMode, std::u16string_view) override { return std::nullopt; }
};
