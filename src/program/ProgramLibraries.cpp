// The Program's Libraries: loading them and keeping the host table they call
// back through pointed at this Program.
#include <ostream>

#include "libraries/HostApi.h"
#include "libraries/LibraryLoader.h"
#include "program/Program.h"

int Program::loadLibraries(std::ostream& log) {
    const int count = ::loadLibraries(libraries_, files_, log);
    publishHostContext();
    return count;
}

// The host table has one context for the process: only a Program with
// Libraries claims it (tests make many Programs without any).
void Program::publishHostContext() {
    if (libraries_.count()) setHostContext(&interp_, ui_, this, scriptDirectory_);
}
