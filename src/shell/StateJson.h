// The program's state as the replay writes it (`sumora --state FILE.json`):
// blocks [{text, state, flags, answer: the answer's lines as drawn}],
// active, firstVisible, edit {text, selStart, selEnd}, shift, helpMode,
// rpn {mode, active}, library (the current Library's name or null),
// formatSlot, fullScreen, and messages [{caption, text}] (every message box
// shown, in order).
#pragma once
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "program/Workbench.h"
#include "shell/WindowUi.h"

nlohmann::json stateJson(Workbench& workbench, const std::vector<WindowUi::Shown>& messages);

// Writes stateJson to a host file; false when it cannot be written.
bool writeStateJson(const std::string& path, Workbench& workbench,
                    const std::vector<WindowUi::Shown>& messages);
