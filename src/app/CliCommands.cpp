#include "CliCommands.h"

#include <algorithm>
#include <cstdio>
#include <iostream>
#include <string>

#include "CliInput.h"
#include "CliReport.h"
#include "CliSignals.h"
#include "CliUi.h"
#include "platform/AtomicWrite.h"
#include "platform/DeviceFileSystem.h"
#include "platform/Text.h"
#include "program/EvalRun.h"
#include "program/Program.h"
#include "workspace/ExportText.h"
#include "workspace/PreferencesState.h"
#include "workspace/files/WorkspaceRecord.h"

namespace {

struct CliProgram {
    StderrUi ui;
    Program program;
    explicit CliProgram(const Arguments& args)
        : program(DeviceFileSystem::fromEnvironment(args.root ? args.root->c_str() : nullptr), &ui) {
        if (args.libraries) program.loadLibraries(std::cerr);
        if (args.scriptDirectory)
            program.setScriptDirectory(withFinalSeparator(fromUtf8(*args.scriptDirectory)));
        else if (auto dir = preferredScriptDirectory(program.files()))
            program.setScriptDirectory(*dir);
    }
};

void warn(const std::string& message) { std::fprintf(stderr, "sumora-cli: %s\n", message.c_str()); }

std::string blocks(int n) { return std::to_string(n) + (n == 1 ? " block" : " blocks"); }

// Why a file that was read did not load; empty when it did.
std::string refusal(const WorkspaceLoadFacts& facts) {
    if (facts.read == WorkspaceRead::LoadedVersion6)
        return "it is a version-6 workspace: its blocks are shown, but it counts as not loaded";
    if (facts.read != WorkspaceRead::Refused) return {};
    if (facts.version == 0) return "it is no workspace file (version 0)";
    return "it is a version-" + std::to_string(facts.version) +
           " workspace, newer than this program reads (versions 1 to " +
           std::to_string(wsfile::LastReadableVersion) + ")";
}

// The workspace file named on the command line, opened as "Load..." does
// (options 0: everything, the file's variables merged) and evaluated. The
// engine's error box comes first; then why it failed, or that it ended early.
bool openFile(CliProgram& cli, const std::string& file) {
    std::string error;
    const auto bytes = readInput(file, wsfile::LargestFileBytes, error);
    catchInterrupts();
    const bool loaded = cli.program.openWorkspaceBytes(bytes, 0, u"");
    const auto& facts = cli.program.lastLoad();
    if (!facts) {
        warn(error);
        return loaded;
    }
    if (const std::string why = refusal(*facts); !why.empty())
        warn("cannot open '" + file + "': " + why);
    if (facts->endedEarly && facts->read != WorkspaceRead::Refused)
        warn("'" + file + "' ends early: " + blocks(facts->blocksRead) +
             " read, the rest is missing (a save keeps only what was read)");
    return loaded;
}

// --save: the workspace as it now stands, to a host file, replaced as
// save() replaces one (a read-only file refused, a link written through).
bool saveTo(Program& program, const std::string& path) {
    const std::vector<uint8_t> bytes = program.encodeWorkspaceFile(false);
    std::string reason;
    if (replaceHostFileAsSave(path, std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()),
                              &reason))
        return true;
    warn("cannot write '" + path + "'" + (reason.empty() ? "" : ": " + reason));
    return false;
}

// The end of every command: the report finished, and the workspace saved
// when asked for and everything before went right.
int finish(const Arguments& args, Program& program, bool loaded) {
    const bool reported = finishReport();
    if (interrupted()) {
        warn(args.save ? "interrupted; '" + *args.save + "' not written" : "interrupted");
        return InterruptedStatus;
    }
    if (args.save && !loaded) {
        warn("'" + *args.save + "' not written: the workspace did not load");
        return 1;
    }
    if (args.save && !saveTo(program, *args.save)) return 1;
    return reported && loaded ? 0 : 1;
}

int runEval(const Arguments& args) {
    std::string error;
    const auto input = readInput(args.file, LargestEvalInputBytes, error);
    if (!input) return usageError(error);

    CliProgram cli(args);
    Program& program = cli.program;
    applyEvalOptions(program, args.eval);
    catchInterrupts();
    if (!args.script) {
        evaluateLines(program, args.eval, fromUtf8(*input), reportWriter(args.json), interrupted);
    } else {
        // The report waits for the run: each line's block as the script left it.
        const int lines = evaluateLines(program, args.eval, fromUtf8(*input), [](const BlockOutcome&) {},
                                        interrupted);
        if (!interrupted()) program.runFrom(0);
        reportBlocks(program, std::min(lines, program.blockList().count() - 1), reportWriter(args.json));
    }
    return finish(args, program, true);
}

int runWorkspace(const Arguments& args) {
    CliProgram cli(args);
    Program& program = cli.program;
    const bool loaded = openFile(cli, *args.file);
    if (args.formatGiven) {
        FormatSlot& slot = program.formats().currentSlot();
        slot.formatCode = args.eval.format;
        slot.polarForm = args.eval.polar;
        program.applyFormatSettings();
    }
    if (args.script && !interrupted()) program.runFrom(0);
    reportBlocks(program, -1, reportWriter(args.json));
    return finish(args, program, loaded);
}

int runExport(const Arguments& args) {
    CliProgram cli(args);
    Program& program = cli.program;
    const bool loaded = openFile(cli, *args.file);
    writeReport(exportFileBytes(program.formats(), program.blockList(), args.answers));
    return finish(args, program, loaded);
}

}  // namespace

int runCommand(const Arguments& args) {
    switch (args.command) {
    case Command::Eval: return runEval(args);
    case Command::Run: return runWorkspace(args);
    case Command::Export: return runExport(args);
    }
    return 2;
}
