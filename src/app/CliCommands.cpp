/*
 * Carries out a parsed command and yields its exit status. Eval feeds lines to a new program,
 * while run and export open a file in one; all three write their report and end in finish(), which
 * settles the interrupt, the save and the status in that order. The session command is handed on
 * to runRepl().
 */
#include "CliCommands.h"

#include <algorithm>
#include <string>

#include "CliInput.h"
#include "CliProgram.h"
#include "CliRepl.h"
#include "CliReport.h"
#include "CliSignals.h"
#include "platform/Text.h"
#include "program/EvalRun.h"
#include "workspace/ExportText.h"

namespace {

ReportStyle style(const Arguments& args) {
    return args.json ? ReportStyle::Json : args.plain ? ReportStyle::Plain : ReportStyle::Text;
}

// The end of every command: the report finished, and the workspace saved
// when asked for and everything before went right. With --plain a block in
// error fails the command.
int finish(const Arguments& args, Program& program, bool loaded, int blocksInError = 0) {
    // Called before any early return, so the report is finished even after an interrupt or a
    // failed load.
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
    // The save has already happened, so with --plain a block in error gives status 1 but the file
    // is still written.
    return reported && loaded && !(args.plain && blocksInError) ? 0 : 1;
}

// The lines eval commits: each -e expression, else FILE or standard input.
std::optional<std::string> evalInput(const Arguments& args, std::string& error) {
    if (args.expressions.empty()) return readInput(args.file, LargestEvalInputBytes, error);
    std::string lines;
    // The newline keeps expressions apart: "1+1" and "2" become two lines, not "1+12".
    for (const std::string& e : args.expressions) lines += e + "\n";
    return lines;
}

int runEval(const Arguments& args) {
    std::string error;
    // Read before the program is built, so unreadable input ends with status 2 and nothing
    // evaluated.
    const auto input = evalInput(args, error);
    if (!input) return usageError(error);

    CliProgram cli(args);
    Program& program = cli.program;
    applyEvalOptions(program, args.eval);
    catchInterrupts();
    int errors = 0;
    if (!args.script) {
        evaluateLines(program, args.eval, fromUtf8(*input), reportWriter(style(args), &errors), interrupted);
    } else {
        // The report waits for the run: each line's block as the script left it.
        const int lines = evaluateLines(program, args.eval, fromUtf8(*input), [](const BlockOutcome&) {},
                                        interrupted);
        if (!interrupted()) program.runFrom(0);
        // The bound is capped at one less than the block count: 3 lines with 3 blocks give 2.
        reportBlocks(program, std::min(lines, program.blockList().count() - 1), reportWriter(style(args), &errors));
    }
    return finish(args, program, true, errors);
}

int runWorkspace(const Arguments& args) {
    CliProgram cli(args);
    Program& program = cli.program;
    // A failed load does not stop the command: the report is still written, and finish() then
    // refuses the save and returns 1.
    const bool loaded = openFile(cli, *args.file);
    // Either --format or --polar sets this flag, and both fields are then taken from args.eval.
    if (args.formatGiven) {
        FormatSlot& slot = program.formats().currentSlot();
        slot.formatCode = args.eval.format;
        slot.polarForm = args.eval.polar;
        program.applyFormatSettings();
    }
    // Comes after the format change, so the run starts with the new settings in place.
    if (args.script && !interrupted()) program.runFrom(0);
    int errors = 0;
    reportBlocks(program, -1, reportWriter(style(args), &errors));
    return finish(args, program, loaded, errors);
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
    case Command::Repl: return runRepl(args);
    }
    return 2;
}
