// The window program. For now it starts, reports its version and the device
// folders it uses, and exits; the window arrives with the shell.
#include <QApplication>
#include <cstdio>

#include "shell/StartupReport.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    std::fputs(startupReport(argc, argv).c_str(), stdout);
    return 0;
}
