/*
 * Runs the interactive loop: read a line, remember it, hand it to runColonCommand() or evaluate(),
 * then clear any interrupt before the next prompt. One Program and one ReplSession last for the
 * whole loop, so settings changed by a colon command apply to the lines after it.
 */
#include "CliRepl.h"

#include <clocale>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <system_error>

#include "CliAnswerText.h"
#include "CliLineEditor.h"
#include "CliReplCommands.h"
#include "CliReplCompletion.h"
#include "CliReport.h"
#include "CliSignals.h"
#include "platform/Text.h"

namespace fs = std::filesystem;

namespace {

// $XDG_STATE_HOME/sumora/history, else ~/.local/state/sumora/history; the
// folder is made when missing. Empty when there is no home to keep it in.
std::string historyFile() {
    fs::path state;
    // A relative or empty value is passed over, and HOME is tried instead.
    if (const char* x = std::getenv("XDG_STATE_HOME"); x && x[0] == '/')
        state = x;
    else if (const char* home = std::getenv("HOME"); home && home[0] == '/')
        state = fs::path(home) / ".local" / "state";
    else
        return {};
    // The error is dropped on purpose: without the folder the history is simply not kept.
    std::error_code error;
    fs::create_directories(state / "sumora", error);
    return (state / "sumora" / "history").string();
}

void evaluate(ReplSession& session, const std::string& line) {
    evaluateLines(session.cli.program, session.options, fromUtf8(line),
                  [](const BlockOutcome& o) { writeReport(gridAnswer(o)); });
}

}  // namespace

int runRepl(const Arguments& args) {
    // Only the character type follows the user's locale; number formatting stays in the "C"
    // locale.
    std::setlocale(LC_CTYPE, "");
    CliProgram cli(args);
    ReplSession session{cli, args.eval};
    applyEvalOptions(cli.program, args.eval);
    catchInterrupts(false);
    LineEditor editor("sumora-cli", historyFile(), [&cli](std::string_view before, std::string_view) {
        if (before == ":") return colonCommandNames();
        return completionNames(cli.program);
    });
    while (!session.quit) {
        const auto line = editor.read("> ");
        if (!line) {
            writeReport("\n");  // the prompt's line ends before the shell's
            break;
        }
        // Blank lines stay out of the history and the workspace. The check also guarantees that
        // the line has a first character for the test below.
        if (line->find_first_not_of(" \t") == std::string::npos) continue;
        editor.remember(*line);
        if ((*line)[0] == ':')
            runColonCommand(session, *line);
        else
            evaluate(session, *line);
        // Both the signal flag and the Program's abort flag are reset, so that a Ctrl-C meant for
        // this line does not carry over to the next.
        if (interrupted()) {
            clearInterrupt();
            cli.program.setScriptAborted(false);
            writeReport("interrupted\n");
        }
        std::fflush(stdout);
    }
    return finishReport() ? 0 : 1;
}
