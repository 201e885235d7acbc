/*
 * Sets up the Program the commands work on and moves workspaces between it and host files.
 * Failures are reported through warn() and returned as false, so callers need not print a reason
 * again.
 */
#include "CliProgram.h"

#include <cstdio>
#include <iostream>

#include "CliInput.h"
#include "CliSignals.h"
#include "platform/AtomicWrite.h"
#include "platform/DeviceFileSystem.h"
#include "platform/Text.h"
#include "workspace/PreferencesState.h"
#include "workspace/files/WorkspaceRecord.h"

// `ui` is declared before `program` in the struct, so it is already constructed when its address
// is passed here, and it is destroyed later.
CliProgram::CliProgram(const Arguments& args)
    : program(DeviceFileSystem::fromEnvironment(args.root ? args.root->c_str() : nullptr), &ui) {
    if (args.libraries) program.loadLibraries(std::cerr);
    // An explicit folder wins over the one from the preferences; with neither, the Program keeps
    // the directory it has.
    if (args.scriptDirectory)
        program.setScriptDirectory(withFinalSeparator(fromUtf8(*args.scriptDirectory)));
    else if (auto dir = preferredScriptDirectory(program.files()))
        program.setScriptDirectory(*dir);
}

void warn(const std::string& message) { std::fprintf(stderr, "sumora-cli: %s\n", message.c_str()); }

namespace {

std::string blocks(int n) { return std::to_string(n) + (n == 1 ? " block" : " blocks"); }

// Why a file that was read did not load; empty when it did.
std::string refusal(const WorkspaceLoadFacts& facts) {
    if (facts.read == WorkspaceRead::LoadedVersion6)
        return "it is a version-6 workspace: its blocks are shown, but it counts as not loaded";
    // Past this point the file was refused, and the version tells why.
    if (facts.read != WorkspaceRead::Refused) return {};
    if (facts.version == 0) return "it is no workspace file (version 0)";
    return "it is a version-" + std::to_string(facts.version) +
           " workspace, newer than this program reads (versions 1 to " +
           std::to_string(wsfile::LastReadableVersion) + ")";
}

}  // namespace

bool openFile(CliProgram& cli, const std::string& file) {
    std::string error;
    const auto bytes = readInput(file, wsfile::LargestFileBytes, error);
    catchInterrupts();
    const bool loaded = cli.program.openWorkspaceBytes(bytes, 0, u"");
    const auto& facts = cli.program.lastLoad();
    // Without load facts there is no refusal to explain, so the message is the one readInput()
    // left. It is held back until now so that the engine's own report comes first.
    if (!facts) {
        warn(error);
        return loaded;
    }
    if (const std::string why = refusal(*facts); !why.empty())
        warn("cannot open '" + file + "': " + why);
    // A refused file already has its reason above, so it gets no second warning.
    if (facts->endedEarly && facts->read != WorkspaceRead::Refused)
        warn("'" + file + "' ends early: " + blocks(facts->blocksRead) +
             " read, the rest is missing (a save keeps only what was read)");
    return loaded;
}

bool saveTo(Program& program, const std::string& path) {
    const std::vector<uint8_t> bytes = program.encodeWorkspaceFile(false);
    std::string reason;
    if (replaceHostFileAsSave(path, std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()),
                              &reason))
        return true;
    warn("cannot write '" + path + "'" + (reason.empty() ? "" : ": " + reason));
    return false;
}

