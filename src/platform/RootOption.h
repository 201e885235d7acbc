// The --root option shared by both programs.
#pragma once

// The folder given by "--root DIR" or "--root=DIR" (the last one wins), or
// nullptr when there is none. A "--root" without a folder is ignored.
const char* rootOption(int argc, char** argv);
