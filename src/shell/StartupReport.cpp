#include "shell/StartupReport.h"

#include <QtGlobal>

std::string startupReport(int, char**) {
    std::string out = "Sumora " SUMORA_VERSION " (Qt ";
    out += qVersion();
    out += ")\n";
    return out;
}
