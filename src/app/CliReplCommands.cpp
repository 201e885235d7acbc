/*
 * Implements the session commands typed after a colon. runColonCommand() splits the line into a
 * word and an argument, finds the word in the Commands table and calls its handler with the
 * session. Handlers change the Program, the session's options or both; those options are what
 * later lines are evaluated with. The same table feeds the :help listing and colonCommandNames()
 * for Tab completion.
 */
#include "CliReplCommands.h"

#include <cstdio>

#include "CliReport.h"
#include "input/KeyHelp.h"
#include "platform/Text.h"
#include "workspace/ScriptDirectory.h"

namespace {

void say(const std::string& text) { std::fputs((text + "\n").c_str(), stdout); }

std::string hex(unsigned code) {
    // Room for "0x", four digits and the terminating null, 7 in all. This suits codes up to
    // 0xFFFF; 261 becomes "0x0105".
    char text[8];
    std::snprintf(text, sizeof text, "0x%04X", code);
    return text;
}

// Format code and polar form come from the Program's current slot, the angle unit from the
// session's options, since that is where the handlers below keep them.
void sayFormat(ReplSession& s) {
    const FormatSlot& slot = s.cli.program.formats().currentSlot();
    say("format " + hex(slot.formatCode) + (slot.polarForm ? ", polar" : "") +
        (s.options.degrees ? ", degrees" : ", radians"));
}

// Without an argument this only shows the current settings. A bad code returns before anything is
// changed.
void format(ReplSession& s, const std::string& argument) {
    if (!argument.empty()) {
        const auto code = parseFormatCode(argument);
        if (!code) {
            warn("bad format code '" + argument + "' (decimal or 0x-hex, up to 0xFFFF)");
            return;
        }
        // The code goes to two places: the options used for the lines still to come, and the
        // Program's current slot, which applyFormatSettings() then puts into effect.
        s.options.format = *code;
        s.cli.program.formats().currentSlot().formatCode = *code;
        s.cli.program.applyFormatSettings();
    }
    sayFormat(s);
}

void degrees(ReplSession& s, const std::string&) {
    s.options.degrees = true;
    sayFormat(s);
}

void radians(ReplSession& s, const std::string&) {
    s.options.degrees = false;
    sayFormat(s);
}

void polar(ReplSession& s, const std::string&) {
    FormatSlot& slot = s.cli.program.formats().currentSlot();
    // A toggle: the slot holds the current state, and the options are set from it so that the two
    // agree.
    slot.polarForm = !slot.polarForm;
    s.options.polar = slot.polarForm;
    s.cli.program.applyFormatSettings();
    sayFormat(s);
}

// Declared ahead because the Commands table points to help(), while help() itself loops over that
// table.
void help(ReplSession& s, const std::string& name);

void blocks(ReplSession& s, const std::string&) {
    Program& program = s.cli.program;
    // The last block is the empty one the next line goes into.
    reportBlocks(program, program.blockList().count() - 1, reportWriter(ReportStyle::Text));
    finishReport();
}

void save(ReplSession& s, const std::string& file) {
    if (file.empty()) return warn(":save needs a file name");
    // No message is needed on failure, as saveTo() has already given the reason.
    if (saveTo(s.cli.program, file)) say("saved " + file);
}

void load(ReplSession& s, const std::string& file) {
    if (file.empty()) return warn(":load needs a file name");
    Program& program = s.cli.program;
    if (!openFile(s.cli, file)) return;
    // The next line goes after the loaded blocks, into an empty last block.
    BlockList& list = program.blockList();
    list.activeIndex = int16_t(list.count() - 1);
    // A last block with text is committed once more through the edit line, which leaves an empty
    // block after it. The index is then taken again because the count has changed: with 3 filled
    // blocks it goes from 2 to 3, and the message below says 3 blocks.
    if (const Block* last = list.active(); last && last->text && !last->text->empty()) {
        program.editLine().setText(*last->text);
        program.commitEditLine(CommitExecute);
        list.activeIndex = int16_t(list.count() - 1);
    }
    say("loaded " + file + ": " + std::to_string(list.count() - 1) + " blocks (:blocks lists them)");
}

// Only sets the flag; the loop in runRepl() sees it after this line is done.
void quit(ReplSession& s, const std::string&) { s.quit = true; }

struct ColonCommand {
    const char* name;
    // Placeholder for the :help listing, null when there is nothing to show. It is not enforced:
    // the handler receives the argument either way and decides what an empty one means.
    const char* argument;
    const char* help;
    void (*run)(ReplSession&, const std::string&);
};

// Rows appear in :help in this order. A new command needs a handler above and a row here.
constexpr ColonCommand Commands[] = {
    {"format", "CODE", "the display format code (decimal or 0x-hex: 5, 0x0105, 0x0502 ...)", format},
    {"deg", nullptr, "angles of the lines from now on in degrees", degrees},
    {"rad", nullptr, "angles of the lines from now on in radians", radians},
    {"polar", nullptr, "complex numbers as magnitude and angle, or again as re+im*i", polar},
    {"help", "NAME", "this text; with NAME a function's help or a workspace's description", help},
    {"blocks", nullptr, "every block of the list with its answer", blocks},
    {"save", "FILE.suw", "write the workspace to FILE.suw", save},
    {"load", "FILE.suw", "load FILE.suw (its blocks and variables) and evaluate it", load},
    {"quit", nullptr, "end the session (as Ctrl-D does)", quit},
};

constexpr const char* SessionHelp =
    "Each line is one block, evaluated as EXE evaluates it; its answer is shown\n"
    "below it. Variables, ANS, ANS(n), function blocks and workspace calls work\n"
    "as in the window. The list keeps 101 blocks: after 101 lines the first one\n"
    "is dropped, and ANS(n) counts only the blocks still there.\n"
    "Tab completes names, Up and Down go through the lines typed before (kept\n"
    "in $XDG_STATE_HOME/sumora/history), Ctrl-C stops a running script or drops\n"
    "the line being typed, Ctrl-D ends the session.\n"
    "Commands:\n";

void help(ReplSession& s, const std::string& name) {
    if (name.empty()) {
        std::string text = SessionHelp;
        for (const ColonCommand& c : Commands) {
            std::string head = std::string("  :") + c.name + (c.argument ? std::string(" ") + c.argument : "");
            // Pads to 18 columns but keeps at least two spaces before the help: "  :save FILE.suw"
            // has 16 characters and just fills the column.
            head.resize(std::max<size_t>(head.size() + 2, 18), ' ');
            text += head + c.help + "\n";
        }
        std::fputs(text.c_str(), stdout);
        return;
    }
    Program& program = s.cli.program;
    Interpreter& in = program.interpreter();
    const std::u16string key = fromUtf8(name);
    // Function help is tried first, so a name that is both a function and a workspace shows the
    // function's text.
    if (auto text = helpText(in, helpCode(in, key))) return say(toUtf8(*text));
    if (isScriptFileName(key))
        if (auto text = readDescription(program.files(), scriptFilePath(program.scriptDirectory(), key)))
            return say(text->empty() ? name + ": a workspace without a description" : toUtf8(*text));
    say("no help for '" + name + "'");
}

// Spaces inside the text are kept, so a file name such as "my file.suw" works without quotes. Text
// made of blanks alone counts as no argument.
std::string trimmedText(std::string_view text) {
    const size_t first = text.find_first_not_of(" \t");
    if (first == std::string_view::npos) return {};
    const size_t last = text.find_last_not_of(" \t");
    return std::string(text.substr(first, last - first + 1));
}

}  // namespace

// The line must start with the colon, which runRepl() checks; it is removed here without a test.
void runColonCommand(ReplSession& session, std::string_view line) {
    line.remove_prefix(1);
    const size_t space = line.find_first_of(" \t");
    const std::string word(line.substr(0, space));
    const std::string argument = space == std::string_view::npos ? std::string() : trimmedText(line.substr(space));
    // The word must match a name in full, including case. For ": help" the word is empty, so it is
    // reported as unknown.
    for (const ColonCommand& c : Commands)
        if (word == c.name) return c.run(session, argument);
    warn("unknown command ':" + word + "' (:help lists them)");
}

// Names come without the colon, because the completer replaces just the word after it.
std::vector<std::string> colonCommandNames() {
    std::vector<std::string> names;
    for (const ColonCommand& c : Commands) names.push_back(c.name);
    return names;
}
