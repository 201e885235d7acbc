/*
 * Builds three texts by walking the tables behind cliCommands() and cliOptions(): the help text, a
 * man page in roff and a bash completion script. The functions keep no state between calls, so
 * their order does not matter. For the help text, table entries go through wrapped() and then
 * indented(), which hangs them behind a label; for the man page they go through roff(); the
 * completion script takes its option lists from words(). A new option row therefore reaches all
 * three outputs without a change here.
 */
#include "CliManual.h"

#include <string_view>

#include "CliOptions.h"

namespace {

// Column where the option help starts in usageText(), which leaves LineWidth - HelpColumn = 60
// characters for each line of it.
constexpr size_t HelpColumn = 20;
constexpr size_t LineWidth = 80;

// A paragraph broken at spaces into lines of at most `width` characters,
// each ending "\n".
std::string wrapped(std::string_view text, size_t width) {
    std::string out, line;
    size_t start = 0;
    while (start < text.size()) {
        size_t end = text.find(' ', start);
        if (end == std::string_view::npos) end = text.size();
        const std::string_view word = text.substr(start, end - start);
        // The 1 counts the space that would join the word to the line. A word longer than the
        // width is not split: it ends up alone on a line of its own.
        if (!line.empty() && line.size() + 1 + word.size() > width) {
            out += line + "\n";
            line.clear();
        }
        line += (line.empty() ? "" : " ") + std::string(word);
        start = end + 1;
    }
    if (!line.empty()) out += line + "\n";
    return out;
}

std::string optionLabel(const OptionInfo& o) {
    std::string label = o.shortName ? std::string(o.shortName) + ", " + o.name : std::string(o.name);
    if (o.value) label += std::string(" ") + o.value;
    return label;
}

// The help text's lines, each prefixed.
std::string indented(std::string_view text, std::string_view first, std::string_view rest) {
    std::string out;
    bool atStart = true;
    for (char c : text) {
        // The prefix waits for the first character of a line, so a final newline leaves no
        // trailing indent behind it, and an empty text gives an empty string without even its
        // label.
        if (atStart) out += out.empty() ? first : rest;
        out += c;
        atStart = c == '\n';
    }
    return out;
}

// Roff text: a backslash doubled, a line starting with "." or "'" escaped.
std::string roff(std::string_view text) {
    std::string out;
    bool atStart = true;
    for (char c : text) {
        // At a line start roff takes these two characters for the beginning of a request; the
        // zero-width \& in front makes them plain text. The start of the string counts as a line
        // start too, since callers put it right after a newline.
        if (atStart && (c == '.' || c == '\'')) out += "\\&";
        if (c == '\\') out += "\\e";
        else if (c == '-') out += "\\-";
        else out += c;
        atStart = c == '\n';
    }
    return out;
}

// Space-separated names of the options that at least one command in `bits` takes, either those
// with a value or the flags. For OfEval with values the result begins "--expression -e --format".
std::string words(unsigned bits, bool withValue) {
    std::string out;
    for (const OptionInfo& o : cliOptions()) {
        if (!(o.commands & bits) || (o.value != nullptr) != withValue) continue;
        out += out.empty() ? "" : " ";
        out += o.name;
        if (o.shortName) out += std::string(" ") + o.shortName;
    }
    return out;
}

}  // namespace

std::string usageText() {
    std::string out;
    bool first = true;
    for (const CommandInfo& c : cliCommands()) {
        out += std::string(first ? "usage: " : "       ") + "sumora-cli " + c.name + " " + c.synopsis + "\n";
        first = false;
    }
    for (const CommandInfo& c : cliCommands()) {
        const std::string head = std::string(c.name) + ":";
        // The label is padded to 8 columns to match the indent of the lines below: "eval:" gets 3
        // spaces, "export:" gets 1. A command name may have at most 7 characters, because 8 -
        // head.size() is unsigned and would wrap round.
        out += indented(wrapped(c.help, LineWidth - 8), head + std::string(8 - head.size(), ' '), "        ");
    }
    out += CliNotes;
    out += "\noptions (each with the commands that take it, unless all do):\n";
    for (const OptionInfo& o : cliOptions()) {
        std::string label = "  " + optionLabel(o);
        // At least two spaces must separate label and help. "  --script-dir DIR" has 18 characters
        // and just fits; "  --bash-completion" has 19, so its help starts on the next line.
        label += label.size() + 1 < HelpColumn ? std::string(HelpColumn - label.size(), ' ') : "\n" + std::string(HelpColumn, ' ');
        std::string help = o.help;
        // Added before wrapping, so that the list of commands is broken into lines together with
        // the help.
        if (o.commands != OfAll) help += " (" + commandList(o.commands) + ")";
        out += indented(wrapped(help, LineWidth - HelpColumn), label, std::string(HelpColumn, ' '));
    }
    return out;
}

std::string manualPage() {
    std::string out = ".TH SUMORA-CLI 1 \"\" \"sumora-cli " SUMORA_VERSION "\" \"User Commands\"\n"
                      ".SH NAME\nsumora\\-cli \\- the Sumora mathematics workbench in a terminal\n"
                      ".SH SYNOPSIS\n";
    for (const CommandInfo& c : cliCommands())
        out += ".B sumora\\-cli " + roff(c.name) + "\n" + roff(c.synopsis) + "\n.br\n";
    out += ".SH DESCRIPTION\n";
    for (const CommandInfo& c : cliCommands()) out += ".TP\n.B " + roff(c.name) + "\n" + roff(c.help) + "\n";
    // CliNotes has to end with a newline, or the .SH request would land in the middle of a text
    // line and be printed as text.
    out += ".PP\n" + roff(CliNotes) + ".SH OPTIONS\n";
    for (const OptionInfo& o : cliOptions()) {
        out += ".TP\n.BR " + roff(o.shortName ? std::string(o.shortName) + ", " + o.name : o.name);
        // .BR joins its arguments without spaces, hence the quoted space before the placeholder:
        // --format gives "--format CODE" with CODE in italics.
        out += o.value ? " \" \" \\fI" + roff(o.value) + "\\fR\n" : "\n";
        out += roff(o.help) + "\n";
        if (o.commands != OfAll) out += "(" + roff(commandList(o.commands)) + ")\n";
    }
    // Written straight into the page without roff(), so special characters here need escaping by
    // hand. The path has to agree with historyFile() in CliRepl.cpp.
    out += ".SH FILES\n.TP\n.I $XDG_STATE_HOME/sumora/history\n"
           "the lines typed in repl (default ~/.local/state/sumora/history)\n";
    return out;
}

std::string bashCompletion() {
    std::string commands;
    for (const CommandInfo& c : cliCommands()) commands += (commands.empty() ? "" : " ") + std::string(c.name);
    std::string out =
        "# bash completion for sumora-cli\n"
        "_sumora_cli() {\n"
        "    local cur=\"${COMP_WORDS[COMP_CWORD]}\" prev=\"${COMP_WORDS[COMP_CWORD-1]}\"\n"
        "    local command=\"${COMP_WORDS[1]}\" flags values\n"
        "    if [ \"$COMP_CWORD\" -eq 1 ] && [[ \"$cur\" != -* ]]; then\n"
        "        COMPREPLY=($(compgen -W \"" + commands + "\" -- \"$cur\"))\n"
        "        return\n"
        "    fi\n"
        "    case \"$command\" in\n";
    for (const CommandInfo& c : cliCommands())
        out += "    " + std::string(c.name) + ") flags=\"" + words(c.bit, false) + "\" values=\"" +
               words(c.bit, true) + "\" ;;\n";
    // Reached when the first word is no command, as in "sumora-cli --format". The program then
    // runs repl or eval, so the options of both are offered. The spaces around $values and $prev
    // below make the match a whole-word one: "--script" does not match inside "--script-dir".
    out += "    *) flags=\"" + words(OfRepl | OfEval, false) + "\" values=\"" + words(OfRepl | OfEval, true) +
           "\" ;;\n"
           "    esac\n"
           "    case \" $values \" in *\" $prev \"*)\n"
           "        case \"$prev\" in\n"
           "        --root) COMPREPLY=($(compgen -d -- \"$cur\")) ;;\n"
           "        --save) COMPREPLY=($(compgen -f -- \"$cur\")) ;;\n"
           "        *) COMPREPLY=() ;;\n"
           "        esac\n"
           "        return ;;\n"
           "    esac\n"
           "    if [[ \"$cur\" == -* ]]; then\n"
           "        COMPREPLY=($(compgen -W \"$flags $values\" -- \"$cur\"))\n"
           "    else\n"
           "        COMPREPLY=($(compgen -f -- \"$cur\"))\n"
           "    fi\n"
           "}\n"
           "complete -o filenames -F _sumora_cli sumora-cli\n";
    return out;
}
