// Finding and loading the Libraries at start.
//
// loadLibraries lists "*.dll" in the program directory (the user's program
// folder unioned with the executable's, so bundled Libraries are found at
// first start), in the order the device file system returns them (by name),
// and loads each file into `set`:
//  - the file named exactly "MatrixDLL.dll" (with case) is the matrix
//    library's and is skipped; "matrixdll.dll" is a Library like any other;
//  - at most 16 Libraries: once 16 have loaded the rest are left alone. A
//    file that fails does not use up a place.
//  - a file name longer than 29 units (the name slot's size) is skipped
//    rather than cut: two cut names could be the same, and the preferences
//    match Libraries by name;
//  - a file that cannot be loaded, or lacks one of the entry points the
//    program calls (MapKeyboard, LoadBMP, GetOperator, GetStrOperator,
//    doOperation, doGraph), is skipped;
//  - the name is the file name without its last four units (".dll").
// Every skipped file gets one line on `log` saying which and why. The
// current Library becomes 0. Returns the number of Libraries loaded.
#pragma once
#include <iosfwd>

#include "libraries/LibrarySet.h"

class DeviceFileSystem;

int loadLibraries(LibrarySet& set, const DeviceFileSystem& files, std::ostream& log);
// The same, logging to standard error.
int loadLibraries(LibrarySet& set, const DeviceFileSystem& files);
