// The program's state as the replay writes it (`sumora --state FILE.json`):
// blocks [{text, state, flags, answer: the answer's lines as drawn}],
// active, firstVisible, edit {text, selStart, selEnd}, shift, helpMode,
// rpn {mode, active}, library (the current Library's name or null),
// formatSlot, fullScreen, and messages [{caption, text}] (every message box
// shown, in order), and dialog: the dialog on top while one is open
// {title, rows: its rows() after the title, softKeys: [left, right]}, else null.
#pragma once
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "program/Workbench.h"
#include "shell/WindowUi.h"
#include "shell/kit/ScreenDialog.h"

nlohmann::json stateJson(Workbench& workbench, const std::vector<WindowUi::Shown>& messages,
                         const ScreenDialog* dialog = nullptr);

// Writes stateJson to a host file; false when it cannot be written.
bool writeStateJson(const std::string& path, Workbench& workbench,
                    const std::vector<WindowUi::Shown>& messages, const ScreenDialog* dialog = nullptr);
