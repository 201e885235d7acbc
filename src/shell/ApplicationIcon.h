// The program's icon for its windows: our own artwork (tools/make-icon.cpp),
// built into the program in the sizes the desktop entry's icon is installed
// in.
#pragma once
#include <QIcon>

// Every size of the icon there is; a null icon in a build without them.
QIcon applicationIcon();
