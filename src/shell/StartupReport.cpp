/*
 * Builds plain text from the file system's mounts, either given or worked out from the command
 * line and environment.
 */
#include "shell/StartupReport.h"

#include <QtGlobal>

#include "platform/DeviceFileSystem.h"
#include "platform/RootOption.h"
#include "platform/Text.h"

std::string deviceFolderReport(const DeviceFileSystem& files) {
    std::string out = "Device folders:\n";
    for (const auto& m : files.mounts()) {
        out += "  " + toUtf8(m.devicePath) + " -> " + m.host.string() + "\n";
        // A mount with a read-only layer gets a second line under the same device path.
        if (!m.readOnlyLayer.empty())
            out += "  " + toUtf8(m.devicePath) + " (read only, bundled Libraries) -> " +
                   m.readOnlyLayer.string() + "\n";
    }
    return out;
}

std::string startupReport(int argc, char** argv) {
    std::string out = "Sumora " SUMORA_VERSION " (Qt ";
    out += qVersion();
    out += ")\n";
    // The temporary file system lives until the report has been appended.
    out += deviceFolderReport(DeviceFileSystem::fromEnvironment(rootOption(argc, argv)));
    return out;
}
