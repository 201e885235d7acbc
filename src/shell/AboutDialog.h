// "About...": the program's name, version and licence and what it is built
// on, with "OK" and a "Help" button that opens the help document.
#pragma once
#include <functional>

#include "shell/kit/DialogHost.h"

// Runs the box on `host`; "Help" calls openHelp and closes the box.
void runAboutDialog(DialogHost& host, std::function<void()> openHelp);
