// The graph window's three dialogs. Each runs modally on `host` and edits
// the view (or the flag) only on OK.
#pragma once
#include "graph/GraphView.h"
#include "shell/kit/DialogHost.h"

// "Graph Settings": the visible ranges, the pen width, and with "Default"
// the default ranges too. Returns 1 for OK and for Cancel (the window
// rebuilds the plot either way). OK with "Default" ticked and a default
// range that is empty, inverted or not finite shows an error box and
// keeps the dialog open.
int runGraphSettingsDialog(DialogHost& host, GraphView& view);

// "Grid Setting": no, automatic or fixed grid with its spacings, and square
// aspect. Returns 1 for OK and for Cancel.
int runGridSettingDialog(DialogHost& host, GraphView& view);

// "Graph Keypad": the keypad picture and "Show on background". OK sets
// keypadOnBackground from the box and returns 1; Cancel returns 0.
int runGraphKeypadDialog(DialogHost& host, bool& keypadOnBackground);
